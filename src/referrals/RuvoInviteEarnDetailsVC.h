#pragma once

#include "platform/ui/ViewController.h"

#include <cstdint>

namespace ruvo {

// The invite-details screen. Holds what its openers hand it; the screen itself is not built yet.
class RuvoInviteEarnDetailsVC : public ui::ViewController {
public:
    std::int64_t offerId = 0;
};

} // namespace ruvo
