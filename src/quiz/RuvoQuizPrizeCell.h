#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
}

namespace ruvo {

// The top row of the quiz home's Prize tab: the banner, the countdown's
// caption (quizTitle) and time left (quizTime), and the two tab buttons with
// the Prize tab marked.
class RuvoQuizPrizeCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::ImageView> quizMainImg;
    std::shared_ptr<ui::Label> quizTitle;
    std::shared_ptr<ui::Label> quizTime;
    std::shared_ptr<ui::Button> leaderboardBtn;
    std::shared_ptr<ui::Button> prizeBtn;
    std::shared_ptr<ui::View> underlineView;

    // Marks the Prize tab in the primary colour as it is now.
    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
