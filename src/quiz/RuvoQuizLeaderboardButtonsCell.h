#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Button;
}

namespace ruvo {

// The tab buttons of the quiz home's Leaderboard tab, the Leaderboard tab marked.
class RuvoQuizLeaderboardButtonsCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Button> prizeBtn;
    std::shared_ptr<ui::Button> leaderboardBtn;
    std::shared_ptr<ui::View> underlineView;

    // Marks the Leaderboard tab in the primary colour as it is now.
    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
