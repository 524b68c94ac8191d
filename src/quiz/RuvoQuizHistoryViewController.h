#pragma once

#include "platform/ui/ViewController.h"

namespace ruvo {

// The quiz history screen. Registered for its openers; the screen itself is not built yet.
class RuvoQuizHistoryViewController : public ui::ViewController {
};

} // namespace ruvo
