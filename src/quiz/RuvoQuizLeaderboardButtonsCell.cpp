/*
 * Hands the outlets to QuizTabButtons for building and placing; awakeFromNib must run before the
 * first layout, because layoutSubviews dereferences them.
 */
#include "quiz/RuvoQuizLeaderboardButtonsCell.h"

#include "quiz/QuizTabButtons.h"

#include <ruvo/platform/ui/Button.h>

namespace ruvo {

void RuvoQuizLeaderboardButtonsCell::awakeFromNib()
{
    QuizTabButtons::add(*this, QuizTabButtons::Marked::Leaderboard, prizeBtn, leaderboardBtn, underlineView);
}

void RuvoQuizLeaderboardButtonsCell::layoutSubviews()
{
    QuizTabButtons::layOut(*this, 0, QuizTabButtons::Marked::Leaderboard, *prizeBtn, *leaderboardBtn, *underlineView);
}

} // namespace ruvo
