// The question screen's score: sending the answers and handling the reply.

#include "quiz/RuvoQuizQuestionVC.h"

#include "core/MessageAlert.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/ScreenRequest.h"
#include "core/ScreenPresenter.h"
#include "core/models/OfferActionReply.h"
#include "quiz/RuvoQuizCongratualtionsViewController.h"

#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>

namespace ruvo {

// Sends the answers with the seconds left and turns the reply into the end of the quiz or another
// try. m_sendingScore blocks a second request until handleScoreReply clears it. An accepted score
// goes through showQuizResult to endQuiz, which runOut also calls when the whole-quiz clock
// reaches zero. m_ended, set there, keeps a late reply from ending the quiz twice.
void RuvoQuizQuestionVC::recordQuizScore()
{
    if (m_sendingScore)
        return;
    m_sendingScore = true;
    const std::string path = (isUnlockMode() ? "record_quiz_score/" : "record_score/") + std::to_string(getQuizId);
    const nlohmann::json body { { "time", seconds }, { "quiz_result", getUserAnswers }, { "ref", ref } };
    ScreenRequest::post<OfferActionReply>(std::weak_ptr(self()), path, body,
        [](RuvoQuizQuestionVC& screen, std::optional<OfferActionReply> reply) {
            screen.handleScoreReply(std::move(reply));
        });
}

void RuvoQuizQuestionVC::handleScoreReply(std::optional<OfferActionReply> reply)
{
    m_sendingScore = false;
    // The quiz ended meanwhile (its clock ran out): nothing more to show.
    if (m_ended) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        return;
    }
    if (reply && reply->success) {
        showQuizResult();
        return;
    }
    // Refused, unreadable or lost: the user stays on the last question and may send again.
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    // A lost reply, or one without a message, stops the loading with no alert.
    if (reply && reply->message)
        presentMessageAlert(shared_from_this(), *reply->message);
}

void RuvoQuizQuestionVC::showQuizResult()
{
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    // With a clock per question, the seconds left on the last one are added: a bonus of 12 with 5
    // left becomes 17. A whole-quiz clock replaces the bonus with its own seconds.
    if (isPerQuestionClock())
        countCorrectBonus += seconds;
    else
        countCorrectBonus = seconds;
    endQuiz("Normal", countCorrectBonus);
}

void RuvoQuizQuestionVC::endQuiz(const std::string& checkScreen, std::int64_t bonus)
{
    // Set before any return below, so the quiz counts as over even with no navigation controller.
    m_ended = true;
    auto navigation = navigationController();
    if (!navigation || leaveUnlockQuiz(*navigation))
        return;
    ScreenPresenter::pushNibFromScreen<RuvoQuizCongratualtionsViewController>(navigation,
        "RuvoQuizCongratualtionsViewController", true, [&](RuvoQuizCongratualtionsViewController& result) {
            result.getCorrectScore = countCorrectScore;
            result.getCorrectBonus = bonus;
            result.checkScreen = checkScreen;
        });
}

} // namespace ruvo
