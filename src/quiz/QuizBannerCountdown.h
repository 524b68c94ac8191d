#pragma once

#include <memory>

namespace ruvo::ui {
class ImageView;
class Label;
class View;
}

namespace ruvo {

// The top of the quiz home's first row, in both layouts: the banner across
// the row, and under it the countdown's caption (quizTitle) on the left and
// the time left (quizTime) on the right.
class QuizBannerCountdown {
public:
    QuizBannerCountdown() = delete;

    static void add(ui::View& cell, std::shared_ptr<ui::ImageView>& quizMainImg, std::shared_ptr<ui::Label>& quizTitle,
        std::shared_ptr<ui::Label>& quizTime);
    // The banner half as high as it is wide (banners are 2:1), the countdown
    // under it; returns where the countdown's line ends.
    static double layOut(const ui::View& cell, ui::ImageView& quizMainImg, ui::Label& quizTitle, ui::Label& quizTime);
};

} // namespace ruvo
