#pragma once

#include "platform/ui/ViewController.h"

namespace ruvo {

// The gift-card screen. Registered for its openers; the screen itself is not built yet.
class GiftCardVC : public ui::ViewController {
};

} // namespace ruvo
