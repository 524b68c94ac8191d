#pragma once

#include "games/HistoryHeadingCell.h"

namespace ruvo {

// The heading above the games history's live tournaments; nothing to fill.
class LiveTitleCell : public HistoryHeadingCell {
public:
    // Builds what the interface file shows.
    void awakeFromNib() override;
};

} // namespace ruvo
