#pragma once

#include "platform/ui/TableViewCell.h"

namespace ruvo {

// The column titles of a leaderboard list, above its rows; nothing to fill.
class LeaderboardRankTitleCell : public ui::TableViewCell {
public:
    // Builds what the interface file shows.
    void awakeFromNib() override;
};

} // namespace ruvo
