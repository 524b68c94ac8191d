#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

namespace json {
template <class T>
class Fields;
}

// The user offer of a scratch-notification reply: the reward a foreground
// push announced. Only the two flags are required.
struct RuvoScratchUserOffer {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> value;
    std::optional<std::string> message;
    std::optional<std::string> ref;
    std::optional<std::string> reward_type;
    std::optional<std::string> offer_title;
    std::optional<std::string> reward_title;
    std::optional<std::string> created_at;
    bool is_scratched = false;
    bool is_available_now = false;
    std::optional<std::string> reward_logo;

    static void fields(json::Fields<RuvoScratchUserOffer>& f);
};

} // namespace ruvo
