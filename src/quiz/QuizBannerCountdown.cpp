/*
 * Creates and places the banner and the countdown line of a quiz row. add() makes the three views
 * and hands them back through its reference parameters; layOut() then computes their frames from
 * the cell's width, and should follow any change of width or caption.
 */
#include "quiz/QuizBannerCountdown.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kCountdownMargin = 16;
constexpr double kCountdownLineHeight = 40;

} // namespace

void QuizBannerCountdown::add(ui::View& cell, std::shared_ptr<ui::ImageView>& quizMainImg,
    std::shared_ptr<ui::Label>& quizTitle, std::shared_ptr<ui::Label>& quizTime)
{
    quizMainImg = cell.add<ui::ImageView>("quizMainImg");
    quizMainImg->setClipsToBounds(true);
    quizTitle = cell.add<ui::Label>("quizTitle");
    quizTitle->setFont(graphics::Font::named("Avenir Medium", 16));
    quizTime = cell.add<ui::Label>("quizTime");
    quizTime->setFont(graphics::Font::boldSystem(16));
    quizTime->setTextAlignment(graphics::TextAlignment::Right);
}

double QuizBannerCountdown::layOut(const ui::View& cell, ui::ImageView& quizMainImg, ui::Label& quizTitle,
    ui::Label& quizTime)
{
    const double width = cell.bounds().width();
    const double bannerHeight = width / 2;
    quizMainImg.setFrame({ 0, 0, width, bannerHeight });
    // The caption as wide as it reads; the time takes the rest.
    const double top = bannerHeight + 8;
    // The caption may not pass the middle of the row. At width 320 the limit is 144: a caption of
    // 100 puts the time at 124 with 180 left, and one of 200 is cut to 144.
    const double captionWidth = std::min(quizTitle.intrinsicContentSize().width, std::max(0.0, width / 2 - kCountdownMargin));
    quizTitle.setFrame({ kCountdownMargin, top, captionWidth, kCountdownLineHeight });
    const double timeX = kCountdownMargin + captionWidth + 8;
    quizTime.setFrame({ timeX, top, std::max(0.0, width - kCountdownMargin - timeX), kCountdownLineHeight });
    // At width 320 this is 160 + 8 + 40 = 208.
    return top + kCountdownLineHeight;
}

} // namespace ruvo
