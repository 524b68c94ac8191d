/*
 * Stacks the banner countdown and the tab buttons in one row, placing the tabs from where the
 * countdown ends. awakeFromNib has to run before the first layout.
 */
#include "quiz/RuvoQuizPrizeCell.h"

#include "quiz/QuizBannerCountdown.h"
#include "quiz/QuizTabButtons.h"

#include <ruvo/platform/ui/Button.h>

#include <algorithm>

namespace ruvo {

void RuvoQuizPrizeCell::awakeFromNib()
{
    QuizBannerCountdown::add(*this, quizMainImg, quizTitle, quizTime);
    QuizTabButtons::add(*this, QuizTabButtons::Marked::Prize, prizeBtn, leaderboardBtn, underlineView);
}

void RuvoQuizPrizeCell::layoutSubviews()
{
    const double countdownBottom = QuizBannerCountdown::layOut(*this, *quizMainImg, *quizTitle, *quizTime);
    // The tabs halfway between the countdown and the prize table below the row.
    const double tabsHeight = QuizTabButtons::kHeight + QuizTabButtons::kLineHeight;
    // In a 300-point row with the countdown ending at 200 and tabs 40 high, 60 is spare and the
    // tabs start at 230.
    const double tabsTop = countdownBottom + std::max(0.0, bounds().height() - countdownBottom - tabsHeight) / 2;
    QuizTabButtons::layOut(*this, tabsTop, QuizTabButtons::Marked::Prize, *prizeBtn, *leaderboardBtn, *underlineView);
}

} // namespace ruvo
