#pragma once

#include "quiz/RuvoQuizPrizeDataModel.h"

#include <ruvo/platform/json/Decoder.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The "game" of a quiz game reply, as the server sends it. The optional texts
// are kept as raw values: the quiz home takes each only when it is a string.
// The live-state keys are checked by QuizHomeReplies, since which of them
// must be there depends on "is_live".
struct QuizGameData {
    std::string banner_url;
    std::int64_t prize = 0;
    std::optional<nlohmann::json> rules;
    std::optional<nlohmann::json> rules_image;
    std::optional<nlohmann::json> other_image;
    std::optional<nlohmann::json> rules_image_deeplink;
    std::optional<nlohmann::json> other_image_deeplink;
    std::optional<nlohmann::json> share_message;
    std::string show_theme;
    std::int64_t rules_priority = 0;
    std::int64_t prizes_priority = 0;
    std::int64_t other_image_priority = 0;
    bool notified = false;
    bool is_live = false;
    std::optional<bool> has_played;
    std::optional<std::string> ends_at;
    std::optional<std::string> starts_at;
    std::vector<RuvoQuizPrizeDataModel> prizes;

    static void fields(json::Fields<QuizGameData>& f)
    {
        f.required("banner_url", &QuizGameData::banner_url);
        f.required("prize", &QuizGameData::prize);
        f.optional("rules", &QuizGameData::rules);
        f.optional("rules_image", &QuizGameData::rules_image);
        f.optional("other_image", &QuizGameData::other_image);
        f.optional("rules_image_deeplink", &QuizGameData::rules_image_deeplink);
        f.optional("other_image_deeplink", &QuizGameData::other_image_deeplink);
        f.optional("share_message", &QuizGameData::share_message);
        f.required("show_theme", &QuizGameData::show_theme);
        f.required("rules_priority", &QuizGameData::rules_priority);
        f.required("prizes_priority", &QuizGameData::prizes_priority);
        f.required("other_image_priority", &QuizGameData::other_image_priority);
        f.required("notified", &QuizGameData::notified);
        f.required("is_live", &QuizGameData::is_live);
        f.optional("has_played", &QuizGameData::has_played);
        f.optional("ends_at", &QuizGameData::ends_at);
        f.optional("starts_at", &QuizGameData::starts_at);
        f.required("prizes", &QuizGameData::prizes);
    }
};

} // namespace ruvo
