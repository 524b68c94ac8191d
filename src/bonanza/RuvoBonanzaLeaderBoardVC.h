#pragma once

#include "platform/ui/ViewController.h"

#include <cstdint>
#include <optional>

namespace ruvo {

// The bonanza leaderboard. Holds what its opener hands it; the screen itself is not built yet.
class RuvoBonanzaLeaderBoardVC : public ui::ViewController {
public:
    std::optional<std::int64_t> bonanzaId;
};

} // namespace ruvo
