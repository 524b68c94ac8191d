#pragma once

#include "platform/ui/ViewController.h"

#include <cstdint>
#include <string>

namespace ruvo {

// The tournament detail screen. Holds what its openers hand it; the screen itself is not built yet.
class RuvoGameDetailVC : public ui::ViewController {
public:
    std::string gameName;
    std::int64_t gameId = 0;
    std::int64_t tournamentId = 0;
};

} // namespace ruvo
