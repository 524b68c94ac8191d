#pragma once

#include <string_view>

namespace ruvo {

// The values of an offer's "offer_type_code" that pick its list cell and the
// screen a tap opens. Codes are compared whole and case-sensitively; any other
// value, or none, is no known type.
struct RuvoOfferTypeCode {
    static constexpr std::string_view CHECKIN { "checkin" };
    static constexpr std::string_view DAILY_OFFER { "daily_offer" };
    static constexpr std::string_view VOUCHER { "voucher" };
    static constexpr std::string_view QUIZ { "quiz" };
    static constexpr std::string_view GAME { "game" };
    static constexpr std::string_view BONANZA { "bonanza" };
    static constexpr std::string_view INVITE_EARN { "invite_earn" };
    static constexpr std::string_view INVITE_EARN_GAMIFICATION { "invite_earn_gamification" };
    // Stamp campaigns are dropped from the offers list when a reply arrives.
    static constexpr std::string_view STAMP_CAMPAIGN { "stamp_campaign" };
};

} // namespace ruvo
