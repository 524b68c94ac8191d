#include "quiz/RuvoQuizLeaderboardButtonsCell.h"

#include "platform/ui/Button.h"
#include "quiz/QuizTabButtons.h"

namespace ruvo {

void RuvoQuizLeaderboardButtonsCell::awakeFromNib()
{
    QuizTabButtons::add(*this, 2, QuizTabButtons::Marked::Leaderboard, prizeBtn, leaderboardBtn, underlineView);
}

} // namespace ruvo
