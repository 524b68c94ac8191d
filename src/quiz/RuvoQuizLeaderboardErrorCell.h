#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
}

namespace ruvo {

// The one row of the quiz home's Leaderboard tab when the leaderboard cannot
// be shown: the banner, the server's message and the tab buttons, the
// Leaderboard tab marked.
class RuvoQuizLeaderboardErrorCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::ImageView> quizMainImg;
    std::shared_ptr<ui::Label> errorMsg;
    std::shared_ptr<ui::Button> prizeBtn;
    std::shared_ptr<ui::Button> leaderboardBtn;
    std::shared_ptr<ui::View> underlineView;

    // Marks the Leaderboard tab in the primary colour as it is now.
    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
