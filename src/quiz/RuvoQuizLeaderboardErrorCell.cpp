#include "quiz/RuvoQuizLeaderboardErrorCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "quiz/QuizTabButtons.h"

namespace ruvo {

void RuvoQuizLeaderboardErrorCell::awakeFromNib()
{
    quizMainImg = add<ui::ImageView>("quizMainImg", { 0, 0, 390, 160 });
    quizMainImg->setClipsToBounds(true);
    QuizTabButtons::add(*this, 168, QuizTabButtons::Marked::Leaderboard, prizeBtn, leaderboardBtn, underlineView);
    errorMsg = add<ui::Label>("errorMsg", { 16, 226, 358, 110 });
    errorMsg->setNumberOfLines(0);
    errorMsg->setTextAlignment(graphics::TextAlignment::Center);
    errorMsg->setFont(graphics::Font::named("Avenir", 16));
}

} // namespace ruvo
