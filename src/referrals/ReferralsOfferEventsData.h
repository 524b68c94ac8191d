#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One event of a referred friend's offer: what it pays while it is pending,
// what it paid once the friend completed it, and the ids a reminder names.
struct ReferralsOfferEventsData {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> event_id;
    std::optional<std::int64_t> offer_id;
    std::optional<std::int64_t> min_reward_referrer;
    std::optional<std::int64_t> max_reward_referrer;
    std::optional<std::string> name;
    bool is_completed = false;
    std::optional<std::int64_t> reward_value;
    std::optional<std::string> message;

    static void fields(json::Fields<ReferralsOfferEventsData>& f)
    {
        f.optional("id", &ReferralsOfferEventsData::id);
        f.optional("event_id", &ReferralsOfferEventsData::event_id);
        f.optional("offer_id", &ReferralsOfferEventsData::offer_id);
        f.optional("min_reward_referrer", &ReferralsOfferEventsData::min_reward_referrer);
        f.optional("max_reward_referrer", &ReferralsOfferEventsData::max_reward_referrer);
        f.optional("name", &ReferralsOfferEventsData::name);
        f.required("is_completed", &ReferralsOfferEventsData::is_completed);
        f.optional("reward_value", &ReferralsOfferEventsData::reward_value);
        f.optional("message", &ReferralsOfferEventsData::message);
    }
};

} // namespace ruvo
