#pragma once

#include "games/TournamentHistoryCell.h"

namespace ruvo {

// A completed tournament of the games history, with what the user won.
class CompletedHistoryCell : public TournamentHistoryCell {
public:
    // The shared outlets, then tokens, as the interface file would.
    void awakeFromNib() override;

    std::shared_ptr<ui::Label> tokens;
};

} // namespace ruvo
