#pragma once

#include "platform/ui/TableViewCell.h"

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// A row of the bonanza leaderboard: the column titles, the user's own
// standing or a ranked player. The screen sets its texts, fonts and colours.
class LeaderBoardRankCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> rank;
    std::shared_ptr<ui::Label> nameValue;
    std::shared_ptr<ui::Label> score;

    void awakeFromNib() override;
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
