/*
 * Maps a scratch offer's JSON keys onto the members of the same names, most of them optional, so
 * an offer may come without a title, message or logo.
 */
#include <ruvo/RuvoScratchUserOffer.h>
#include <ruvo/platform/json/Decoder.h>

namespace ruvo {

void RuvoScratchUserOffer::fields(json::Fields<RuvoScratchUserOffer>& f)
{
    f.optional("id", &RuvoScratchUserOffer::id);
    f.optional("value", &RuvoScratchUserOffer::value);
    f.optional("message", &RuvoScratchUserOffer::message);
    f.optional("ref", &RuvoScratchUserOffer::ref);
    f.optional("reward_type", &RuvoScratchUserOffer::reward_type);
    f.optional("offer_title", &RuvoScratchUserOffer::offer_title);
    f.optional("reward_title", &RuvoScratchUserOffer::reward_title);
    f.optional("created_at", &RuvoScratchUserOffer::created_at);
    // These two flags are required: an offer must say whether it is scratched and available.
    f.required("is_scratched", &RuvoScratchUserOffer::is_scratched);
    f.required("is_available_now", &RuvoScratchUserOffer::is_available_now);
    f.optional("reward_logo", &RuvoScratchUserOffer::reward_logo);
}

} // namespace ruvo
