#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Button;
}

namespace ruvo {

class RankSharer;

// The last row of a leaderboard list: the button that shares the user's rank.
class LeaderboardShareCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Button> shareButton;
    std::shared_ptr<ui::View> bgView;

    // Builds the outlets, as the interface file would; bgView takes the
    // primary colour as it is now, and keeps it when the theme changes later.
    void awakeFromNib() override;
    // A tap on shareButton calls the screen's shareRank.
    void fill(const std::shared_ptr<RankSharer>& screen);

    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
