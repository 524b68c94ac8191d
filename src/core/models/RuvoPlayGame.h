#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The reply to a request to play a tournament: whether the user may play
// and, if so, which game page to open, for how long and in which orientation.
struct RuvoPlayGame {
    bool success = false;
    std::optional<std::string> partner {};
    std::optional<std::string> share_text {};
    // As the server sends it; the game page gives -100 and values below 11 a meaning of their own.
    std::optional<std::int64_t> sec_remaining {};
    std::optional<bool> is_landscape {};
    std::optional<std::string> full_url_to_open {};
    std::optional<std::int64_t> total_user_points {};
    // Why the play was refused.
    std::optional<std::string> message {};

    bool operator==(const RuvoPlayGame&) const = default;

    static void fields(json::Fields<RuvoPlayGame>& f)
    {
        f.required("success", &RuvoPlayGame::success);
        f.optional("partner", &RuvoPlayGame::partner);
        f.optional("share_text", &RuvoPlayGame::share_text);
        f.optional("sec_remaining", &RuvoPlayGame::sec_remaining);
        f.optional("is_landscape", &RuvoPlayGame::is_landscape);
        f.optional("full_url_to_open", &RuvoPlayGame::full_url_to_open);
        f.optional("total_user_points", &RuvoPlayGame::total_user_points);
        f.optional("message", &RuvoPlayGame::message);
    }
};

} // namespace ruvo
