#pragma once

#include "platform/ui/ViewController.h"

namespace ruvo {

// The offers list, the SDK's main screen. Registered for its openers; the screen itself is not built yet.
class RuvoOffersVC : public ui::ViewController {
};

} // namespace ruvo
