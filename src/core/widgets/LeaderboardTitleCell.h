#pragma once

#include "platform/ui/TableViewCell.h"

namespace ruvo {

// The title row of a leaderboard list: a heading of its own, nothing to fill.
class LeaderboardTitleCell : public ui::TableViewCell {
public:
    // Builds what the interface file shows.
    void awakeFromNib() override;
};

} // namespace ruvo
