#include "core/widgets/QuizCardCountdown.h"

#include "core/Countdown.h"
#include "core/RuvoUtility.h"
#include "core/widgets/RuvoQuizListTableViewCell.h"
#include "platform/ui/Label.h"

namespace ruvo {

QuizCardCountdown::Step QuizCardCountdown::tick(RuvoQuizListTableViewCell* card, std::int64_t id, bool isLive,
    const std::string& startsAt, const std::string& endsAt)
{
    const auto& target = isLive ? endsAt : startsAt;
    const auto left = RuvoUtility::hoursLeftUntil(target);
    if (!left || !card)
        return Step::Continue;
    const std::string text = (isLive ? "Ends in: " : "Start in: ") + left->unitsText();
    if (!left->ended) {
        card->quizTime->setText(text);
        return Step::Continue;
    }
    if (m_reloaded.emplace(id, target).second)
        return Step::Reload;
    card->quizTime->setText(text);
    return Step::Stop;
}

} // namespace ruvo
