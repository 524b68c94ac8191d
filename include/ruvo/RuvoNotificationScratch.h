#pragma once

#include <ruvo/RuvoScratchUserOffer.h>

#include <optional>
#include <string>

namespace ruvo {

// The reply of GET v2/user_offers/{ref}: the record of a scratchable reward
// a foreground push announced. The facade keeps the last one that decoded.
struct RuvoNotificationScratch {
    bool success = false;
    std::optional<std::string> button_text;
    std::optional<std::string> deeplink;
    std::optional<RuvoScratchUserOffer> user_offer;

    static void fields(json::Fields<RuvoNotificationScratch>& f);
};

} // namespace ruvo
