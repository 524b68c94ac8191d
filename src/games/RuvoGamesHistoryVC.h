#pragma once

#include "platform/ui/ViewController.h"

#include <string>

namespace ruvo {

// The games history screen. Holds what its openers hand it; the screen itself is not built yet.
class RuvoGamesHistoryVC : public ui::ViewController {
public:
    // Sent as the prize type of the history request.
    std::string prizeType;
};

} // namespace ruvo
