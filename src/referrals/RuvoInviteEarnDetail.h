#pragma once

#include "core/models/RuvoAppInfo.h"
#include "platform/ui/ViewController.h"

#include <cstdint>
#include <optional>

namespace ruvo {

// The invite-and-earn detail screen. Holds what its openers hand it; the screen itself is not built yet.
class RuvoInviteEarnDetail : public ui::ViewController {
public:
    // The app-info reply and the index of the offer in its info.offers; without a reply the screen loads the
    // offer of offerId.
    std::optional<RuvoAppInfo> jsonData;
    std::int64_t getindex = 0;
    std::int64_t offerId = 0;
};

} // namespace ruvo
