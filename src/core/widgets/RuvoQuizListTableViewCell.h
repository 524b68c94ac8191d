#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

#include <string>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
}

namespace ruvo {

// The card of a quiz (and of a game of the games list): banner, name, prize
// beside its currency's icon, the countdown in a band with rounded left
// corners, and the play button. The screens that list cards register it
// under "RuvoQuizListTableViewCell" and fill it themselves; the countdown's
// text comes from QuizCardCountdown.
class RuvoQuizListTableViewCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> quizTitle;
    std::shared_ptr<ui::Label> quizPrize;
    std::shared_ptr<ui::Label> quizTime;
    std::shared_ptr<ui::ImageView> quizMainImg;
    std::shared_ptr<ui::ImageView> quizPrizeImg;
    std::shared_ptr<ui::Button> playBtn;

    // Builds the outlets as the layout has them, then masks the countdown's
    // band to its bounds of this moment (radius 12 on its two left corners),
    // clipped, and paints the play button in the primary colour as it is now.
    // The band stays hidden until it has a text: no empty pill.
    void awakeFromNib() override;
    // A countdown's text in the band, which shows it.
    void showTime(const std::string& text);
};

} // namespace ruvo
