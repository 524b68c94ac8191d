/*
 * Sorts a raw claim reply into one outcome by a row of early returns, each ruling out one case
 * before the next looks deeper. A default-built result already means Unusable, which is why the
 * first exits return empty braces.
 */
#include "core/models/ScratchClaimReply.h"

#include <ruvo/platform/json/Members.h>
#include <ruvo/platform/json/Parse.h>

namespace ruvo {

ScratchClaimReply ScratchClaimReply::read(bool arrived, const std::string& data)
{
    if (!arrived || data.empty())
        return {};
    const auto reply = json::parse(data);
    const bool* success = reply ? json::booleanMember(*reply, "success") : nullptr;
    if (!success)
        return {};
    if (!*success) {
        const auto* message = json::stringMember(*reply, "message");
        return { Outcome::Refused, {}, message ? std::optional(*message) : std::nullopt };
    }
    // A missing "user_offer" ends as NotScratched, just like one whose "is_scratched" is false or
    // absent.
    const auto* userOffer = json::objectMember(*reply, "user_offer");
    const bool* scratched = userOffer ? json::booleanMember(*userOffer, "is_scratched") : nullptr;
    if (!scratched || !*scratched)
        return { Outcome::NotScratched };
    const auto* rewardType = json::stringMember(*userOffer, "reward_type");
    // The offer is copied out, since userOffer points into the local reply. A missing
    // "reward_type" counts as Reward.
    return { rewardType && *rewardType == "Vouchers" ? Outcome::Voucher : Outcome::Reward, *userOffer };
}

} // namespace ruvo
