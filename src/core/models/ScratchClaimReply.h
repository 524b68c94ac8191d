#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace ruvo {

// The reply of PUT scratch_user_offer/{ref}, read as plain JSON:
// {"success": Bool, "message": String, "user_offer": {"is_scratched": Bool,
// "reward_type": String, …}}. Each screen that claims a card decides what an
// outcome does. Any thread.
struct ScratchClaimReply {
    enum class Outcome {
        // No reply, an empty or unreadable one, or no Boolean "success".
        Unusable,
        // "success" false; `message` when the reply has one as a string.
        Refused,
        // "success" true, but "user_offer" is not marked scratched.
        NotScratched,
        // Scratched: `userOffer` holds the revealed reward, or a voucher
        // ("reward_type" "Vouchers").
        Reward,
        Voucher,
    };

    Outcome outcome = Outcome::Unusable;
    nlohmann::json userOffer {};
    std::optional<std::string> message {};

    // `arrived` and `data` as RuvoNetworkCalls hands them over.
    static ScratchClaimReply read(bool arrived, const std::string& data);
};

} // namespace ruvo
