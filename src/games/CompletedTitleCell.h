#pragma once

#include "games/HistoryHeadingCell.h"

namespace ruvo {

// The heading above the games history's completed tournaments; nothing to fill.
class CompletedTitleCell : public HistoryHeadingCell {
public:
    // Builds what the interface file shows.
    void awakeFromNib() override;
};

} // namespace ruvo
