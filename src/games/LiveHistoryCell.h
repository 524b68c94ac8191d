#pragma once

#include "games/TournamentHistoryCell.h"

namespace ruvo {

// A live tournament of the games history, marked by a band in the primary colour.
class LiveHistoryCell : public TournamentHistoryCell {
public:
    std::shared_ptr<ui::View> bgView;

    // Builds the outlets, as the interface file would; the band takes the
    // primary colour as it is now, and a later theme change leaves the cell
    // as it woke.
    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
