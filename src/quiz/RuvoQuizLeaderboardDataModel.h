/*
 * Decodes one leaderboard row from JSON: fields ties each member to its key, and every key is
 * required, so a missing one is not quietly replaced by the member's default. Equality is
 * defaulted and therefore compares all five members.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <string>

namespace ruvo {

// One entry of a quiz leaderboard; the prize is the server's text.
struct RuvoQuizLeaderboardDataModel {
    std::int64_t userId = 0;
    std::int64_t rank = 0;
    std::int64_t score = 0;
    std::string prize;
    std::string userName;

    static void fields(json::Fields<RuvoQuizLeaderboardDataModel>& f)
    {
        f.required("user_id", &RuvoQuizLeaderboardDataModel::userId);
        f.required("rank", &RuvoQuizLeaderboardDataModel::rank);
        f.required("score", &RuvoQuizLeaderboardDataModel::score);
        f.required("user_name", &RuvoQuizLeaderboardDataModel::userName);
        f.required("prize", &RuvoQuizLeaderboardDataModel::prize);
    }

    bool operator==(const RuvoQuizLeaderboardDataModel&) const = default;
};

} // namespace ruvo
