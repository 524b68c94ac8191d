#pragma once

#include "offers/RuvoAppInfo.h"
#include "platform/ui/ViewController.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The daily-offer detail screen. Holds what its openers hand it; the screen itself is not built yet.
class RuvoDailyOffersDetailVC : public ui::ViewController {
public:
    // The offer's id; it forms the paths of the challenge-details and accept-terms requests.
    std::int64_t offerId = 0;
    // The terms text the offers list kept while it built its cells.
    std::string tncData;
    // The opener's app-info reply and the index of the offer in its info.offers; without a reply the screen
    // loads the app info itself.
    std::optional<RuvoAppInfo> jsonInfoData;
    std::int64_t getIndex = 0;
};

} // namespace ruvo
