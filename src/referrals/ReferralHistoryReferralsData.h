#pragma once

#include "referrals/ReferralsOfferEventsData.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// One referred friend: what the user won through them and the events of
// their referral offer.
struct ReferralHistoryReferralsData {
    std::optional<std::int64_t> offer_id;
    std::optional<std::int64_t> user_id;
    std::optional<std::string> user_name;
    std::optional<std::int64_t> total_amount_won;
    std::optional<std::string> currency_label;
    std::optional<std::string> currency_icon_url;
    // Required, though the remind button follows the events instead.
    bool remind_user = false;
    std::optional<std::vector<ReferralsOfferEventsData>> offer_events;

    static void fields(json::Fields<ReferralHistoryReferralsData>& f)
    {
        f.optional("offer_id", &ReferralHistoryReferralsData::offer_id);
        f.optional("user_id", &ReferralHistoryReferralsData::user_id);
        f.optional("user_name", &ReferralHistoryReferralsData::user_name);
        f.optional("total_amount_won", &ReferralHistoryReferralsData::total_amount_won);
        f.optional("currency_label", &ReferralHistoryReferralsData::currency_label);
        f.optional("currency_icon_url", &ReferralHistoryReferralsData::currency_icon_url);
        f.required("remind_user", &ReferralHistoryReferralsData::remind_user);
        f.optional("offer_events", &ReferralHistoryReferralsData::offer_events);
    }
};

} // namespace ruvo
