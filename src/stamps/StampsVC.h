#pragma once

#include "platform/ui/ViewController.h"

namespace ruvo {

// The stamps screen. Registered for its openers; the screen itself is not built yet.
class StampsVC : public ui::ViewController {
};

} // namespace ruvo
