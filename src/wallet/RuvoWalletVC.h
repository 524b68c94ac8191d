#pragma once

#include "platform/ui/ViewController.h"

namespace ruvo {

// The wallet screen. Registered for its openers; the screen itself is not built yet.
class RuvoWalletVC : public ui::ViewController {
};

} // namespace ruvo
