#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

#include <string>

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

    // The column titles, "Rank", "User" and the score's, in the titles' font,
    // whatever row the cell showed before.
    void showColumnTitles(const std::string& scoreTitle);

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
