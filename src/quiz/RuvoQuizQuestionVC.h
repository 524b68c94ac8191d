#pragma once

#include "platform/ui/ViewController.h"

namespace ruvo {

// The quiz question screen. Registered for its openers; the screen itself is not built yet.
class RuvoQuizQuestionVC : public ui::ViewController {
};

} // namespace ruvo
