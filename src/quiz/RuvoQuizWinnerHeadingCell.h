#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

struct RuvoQuizLeaderboardDataModel;

// A leaderboard's column-title row and its entry rows share this cell and
// one reuse identifier; each configuration sets every text and font, so a
// reused cell never shows what its previous row left.
class RuvoQuizWinnerHeadingCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> rank;
    std::shared_ptr<ui::Label> score;
    std::shared_ptr<ui::Label> userName;
    std::shared_ptr<ui::Label> prize;

    // Builds the outlets and shows the column titles.
    void awakeFromNib() override;

    // The layout's column titles ("Rank", "Name", "Score", "Prize") in the layout's fonts.
    void showColumnTitles();
    // One entry: rank and score in decimal, the name and the prize text, all in "Avenir" 14.
    void showEntry(const RuvoQuizLeaderboardDataModel& entry);

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
