#pragma once

#include "platform/ui/ViewController.h"

#include <cstdint>
#include <string>

namespace ruvo {

// The custom invite-and-earn screen. Holds what its openers hand it; the screen itself is not built yet.
class RuvoCustomInviteAndEarnVC : public ui::ViewController {
public:
    // The header colour, a hex text.
    std::string colorForRewardEarn;
    std::int64_t offerId = 0;
};

} // namespace ruvo
