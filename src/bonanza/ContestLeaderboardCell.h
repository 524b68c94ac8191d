#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Button;
class Label;
}

namespace ruvo {

// The user's standing in the contest (or a message when there is none) and
// the button to the full leaderboard.
class ContestLeaderboardCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> rank;
    std::shared_ptr<ui::Label> score;
    std::shared_ptr<ui::Label> message;
    std::shared_ptr<ui::Button> leaderboard;
    std::shared_ptr<ui::View> leaderboardView;

    // The outlets; the card rounded with a shadow, the button's bottom
    // corners rounded on the primary colour as it is now.
    void awakeFromNib() override;
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
