#pragma once

#include "platform/ui/ViewController.h"

namespace ruvo {

// The quiz list screen. Registered for its openers; the screen itself is not built yet.
class RuvoQuizListViewController : public ui::ViewController {
};

} // namespace ruvo
