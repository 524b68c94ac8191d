#include "quiz/RuvoQuizBannerCell.h"

#include "quiz/QuizBannerCountdown.h"

#include <ruvo/platform/ui/Label.h>

namespace ruvo {

void RuvoQuizBannerCell::awakeFromNib()
{
    QuizBannerCountdown::add(*this, quizMainImg, quizTitle, quizTime);
    // The themed home's tall header panel lies behind the countdown.
    quizTitle->setTextColor(graphics::Color::white());
    quizTime->setTextColor(graphics::Color::white());
}

void RuvoQuizBannerCell::layoutSubviews()
{
    QuizBannerCountdown::layOut(*this, *quizMainImg, *quizTitle, *quizTime);
}

} // namespace ruvo
