#pragma once

#include "platform/ui/ViewController.h"

#include <string>

namespace ruvo {

// The games list screen; its title is the view controller's title. Holds what its openers hand it; the screen
// itself is not built yet.
class RuvoGamesListVC : public ui::ViewController {
public:
    // The plain text of the tapped offer's title.
    std::string offersTitle;
};

} // namespace ruvo
