#include "quiz/RuvoQuizPrizeCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "quiz/QuizTabButtons.h"

namespace ruvo {

void RuvoQuizPrizeCell::awakeFromNib()
{
    quizMainImg = add<ui::ImageView>("quizMainImg", { 0, 0, 390, 220 });
    quizMainImg->setClipsToBounds(true);
    quizTitle = add<ui::Label>("quizTitle", { 16, 232, 160, 40 });
    quizTitle->setFont(graphics::Font::named("Avenir Medium", 16));
    quizTime = add<ui::Label>("quizTime", { 184, 232, 190, 40 });
    quizTime->setFont(graphics::Font::boldSystem(16));
    quizTime->setTextAlignment(graphics::TextAlignment::Right);
    QuizTabButtons::add(*this, 300, QuizTabButtons::Marked::Prize, prizeBtn, leaderboardBtn, underlineView);
}

} // namespace ruvo
