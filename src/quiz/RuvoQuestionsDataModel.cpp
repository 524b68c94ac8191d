/*
 * Turns a decoded questions reply into the quiz that is played, and looks its questions up by
 * index. make checks the required members before it moves anything out of the reply, then decodes
 * the answer key and hands it to the questions.
 */
#include "quiz/RuvoQuestionsDataModel.h"

#include "quiz/QuizAnswerKey.h"
#include "quiz/RuvoQuizQuestionsReply.h"

#include <ruvo/platform/log/Log.h>

namespace ruvo {

std::optional<RuvoQuestionsDataModel> RuvoQuestionsDataModel::make(RuvoQuizQuestionsReply reply)
{
    if (!reply.quiz_timer || !reply.timer_type || !reply.key) {
        log::debug("quiz: a quiz reply without \"quiz_timer\", \"timer_type\" or \"key\"");
        return std::nullopt;
    }
    RuvoQuestionsDataModel quiz;
    quiz.success = reply.success;
    quiz.quizTimer = *reply.quiz_timer;
    quiz.timerType = *reply.timer_type;
    quiz.key = std::move(*reply.key);
    quiz.startsAt = reply.starts_at.value_or("");
    quiz.endsAt = reply.ends_at.value_or("");
    // Returns before the key is decoded, as there is no question to hold the result.
    if (!reply.questions || reply.questions->empty())
        return quiz;
    quiz.questionsList = std::move(*reply.questions);
    // One immutable list behind a shared pointer: each question copies the pointer, not the
    // entries.
    auto answers = std::make_shared<const std::vector<RuvoQuestionOptionsListModel>>(QuizAnswerKey::decode(quiz.key));
    for (auto& question : quiz.questionsList)
        question.correctOptionsList = answers;
    return quiz;
}

const RuvoQuestionsListDataModel* RuvoQuestionsDataModel::questionAt(std::int64_t index) const
{
    // The size is cast to signed so that the comparison with a signed index stays exact.
    if (index < 0 || index >= static_cast<std::int64_t>(questionsList.size()))
        return nullptr;
    return &questionsList[static_cast<std::size_t>(index)];
}

} // namespace ruvo
