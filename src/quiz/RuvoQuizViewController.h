#pragma once

#include "platform/ui/ViewController.h"

namespace ruvo {

// The quiz home screen. Registered for its openers; the screen itself is not built yet.
class RuvoQuizViewController : public ui::ViewController {
};

} // namespace ruvo
