#pragma once

#include "core/models/RuvoAppInfo.h"
#include "platform/ui/ViewController.h"

#include <cstdint>
#include <optional>

namespace ruvo {

// The gamified referral-offer detail screen. Holds what its openers hand it; the screen itself is not built
// yet.
class RuvoInviteGamificationDetail : public ui::ViewController {
public:
    // The app-info reply and the index of the offer in its info.offers.
    std::optional<RuvoAppInfo> jsonData;
    std::int64_t getindex = 0;
};

} // namespace ruvo
