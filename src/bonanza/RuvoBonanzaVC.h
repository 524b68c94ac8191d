#pragma once

#include "platform/ui/ViewController.h"

namespace ruvo {

// The bonanza contest screen. Registered for its openers; the screen itself is not built yet.
class RuvoBonanzaVC : public ui::ViewController {
};

} // namespace ruvo
