// The question screen's clock: the start check, the wait, the play timer and
// its run-out.

#include "quiz/RuvoQuizQuestionVC.h"

#include "core/ServerTime.h"

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/text/Unicode.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <cstdio>

namespace ruvo {

namespace {

// Runs the countdown of a quiz, either one clock for the whole quiz or one for each question.
// startClock hands over to getTimeDiff, which starts the 0.1 s play timer or keeps a one-second
// wait timer checking the time left. A play tick draws the clock, counts seconds and milliseconds
// down and at zero calls runOut, which ends the quiz or closes the question and moves on after a
// delay. m_clock, seconds and milliseconds outlive stopTimers, so resumeClock can go on from them.
constexpr double kTick = 0.1;
constexpr double kWaitCheck = 1;
constexpr double kAdvanceDelay = 2.0;

std::string twoDigitClock(std::int64_t hours, std::int64_t minutes, std::int64_t seconds)
{
    // Three numbers of up to 20 characters, two colons and the terminator take 63 bytes, so even
    // extreme values fit.
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
        static_cast<long long>(minutes), static_cast<long long>(seconds));
    return text;
}

} // namespace

bool RuvoQuizQuestionVC::isPerQuestionClock() const
{
    return quizQuestionList.timerType == 2;
}

void RuvoQuizQuestionVC::startClock()
{
    checkTimer = "no";
    // With no length to run, the state stays None and resumeClock leaves the clock alone.
    m_clock = Clock::None;
    // A length of 0 or less: no clock.
    if (timediff > 0)
        getTimeDiff();
}

void RuvoQuizQuestionVC::getTimeDiff()
{
    const auto end = ServerTime::read(quizQuestionList.endsAt);
    if (!end)
        return;
    const std::int64_t left = end->time_since_epoch().count() - text::toDate(dispatch::now()).time_since_epoch().count();
    // With a timediff of 30000, 45000 ms left starts the clock, while 20000 ms left shows
    // "00:00:20" and waits.
    if (left >= timediff) {
        // A wait timer left running would come back here each second and refill seconds under the
        // play timer.
        if (timer) {
            timer->invalidate();
            timer.reset();
        }
        m_clock = Clock::Running;
        seconds = timediff / 1000;
        if (isPerQuestionClock())
            originalSeconds = seconds;
        startPlayTimer();
        return;
    }
    // Less than a clock's length left: the quiz has no time limit, and the
    // time left until its end shows while there is any.
    m_clock = Clock::Waiting;
    const auto shown = convertTimeWithMiliseconds(left);
    timerTxt->setText(shown);
    if (shown.empty()) {
        if (timer) {
            timer->invalidate();
            timer.reset();
        }
        return;
    }
    // The wait timer's own calls end here; without this check each one would schedule another
    // timer.
    if (timer && timer->isValid())
        return;
    timer = dispatch::Timer::scheduled(kWaitCheck, true, [weak = std::weak_ptr(self())](dispatch::Timer& wait) {
        if (auto screen = weak.lock())
            screen->getTimeDiff();
        else
            wait.invalidate();
    });
}

void RuvoQuizQuestionVC::startPlayTimer()
{
    // Two play timers at once would count the same seconds down twice as fast.
    if (auto running = videoTimer.lock())
        running->invalidate();
    videoTimer = dispatch::Timer::scheduled(kTick, true, self(), &RuvoQuizQuestionVC::timerIsRunning);
}

void RuvoQuizQuestionVC::timerIsRunning(dispatch::Timer&)
{
    showClock();
    if (seconds == 0 && minutes != 0)
        --minutes;
    // The second is taken at the start of its ten ticks: from 5 s and 0 tenths, the first tick
    // leaves 4 and 9, the tenth 4 and 0, and the fiftieth 0 and 0, which runs out after 5 s.
    if (milliseconds == 0)
        --seconds;
    if (seconds < 0)
        seconds = 59;
    if (--milliseconds < 0)
        milliseconds = 9;
    if (minutes == 0 && seconds == 0 && milliseconds == 0)
        runOut();
}

void RuvoQuizQuestionVC::showClock()
{
    if (!isPerQuestionClock()) {
        timeUpImg->setHidden(true);
        secondsTimer->setHidden(true);
        timerTxt->setHidden(false);
        timerMin->setHidden(false);
        // 3725 seconds show as "01:02:05".
        timerTxt->setText(twoDigitClock(seconds / 3600, seconds % 3600 / 60, seconds % 60));
        return;
    }
    timeUpImg->setHidden(true);
    timerTxt->setHidden(true);
    timerMin->setHidden(true);
    secondsTimer->setHidden(false);
    secondsTimer->setText((seconds < 10 ? "0" : "") + std::to_string(seconds) + "s");
}

std::string RuvoQuizQuestionVC::convertTimeWithMiliseconds(std::int64_t milliseconds)
{
    // This also catches a negative time once the end has passed; getTimeDiff takes the empty text
    // as the sign to stop waiting.
    if (milliseconds < 1000)
        return "";
    const auto withinDay = milliseconds % 86'400'000;
    // 90061000 ms loses one whole day, leaving 3661000 ms, shown as "01:01:01".
    return twoDigitClock(withinDay / 3'600'000, withinDay % 3'600'000 / 60'000, withinDay % 60'000 / 1000);
}

void RuvoQuizQuestionVC::stopTimers()
{
    if (timer) {
        timer->invalidate();
        timer.reset();
    }
    if (auto running = videoTimer.lock())
        running->invalidate();
    videoTimer.reset();
}

void RuvoQuizQuestionVC::runOut()
{
    // This must come before the per-question branch below, because showClock hides timeUpImg
    // again.
    showClock();
    if (auto running = videoTimer.lock())
        running->invalidate();
    videoTimer.reset();

    if (!isPerQuestionClock()) {
        timeUpImg->setHidden(true);
        secondsTimer->setHidden(true);
        timerTxt->setHidden(false);
        timerMin->setHidden(false);
        if (m_ended)
            return;
        // The quiz ends here, without a score; a score reply still on its
        // way only ends the loading.
        m_clock = Clock::None;
        endQuiz("Timer", seconds);
        return;
    }

    timeUpImg->setHidden(false);
    timerTxt->setHidden(true);
    timerMin->setHidden(true);
    secondsTimer->setHidden(true);
    // The answer shows now: the question can no longer be answered.
    checkForListviewClick = "no";
    m_questionClosed = true;
    const auto* question = quizQuestionList.questionAt(getTableIndex);
    const auto* correct = question ? question->correctEntry(getTableIndex) : nullptr;
    if (correct) {
        // Both sides are uppercased, so a correct value of "b" marks the option with key "B".
        const auto right = text::Unicode::uppercased(correct->value);
        for (std::size_t row = 0; row < question->optionsList.size(); ++row) {
            if (text::Unicode::uppercased(question->optionsList[row].key) == right)
                markOption(static_cast<std::int64_t>(row), Mark::Right);
        }
    }
    scheduleAdvance();
}

void RuvoQuizQuestionVC::scheduleAdvance()
{
    // The question index and disappearance count are copied now and compared when the delay ends,
    // so a move to another question or a covered screen cancels the advance.
    dispatch::MainQueue::asyncAfter(kAdvanceDelay,
        [weak = std::weak_ptr(self()), index = getTableIndex, disappearances = m_disappearances] {
            auto screen = weak.lock();
            // Only for its own question, on a screen shown all along, with no score on its way.
            if (!screen || screen->m_disappearances != disappearances || screen->getTableIndex != index
                || !screen->m_questionClosed || screen->m_sendingScore || screen->m_ended)
                return;
            screen->displayNextQuestion();
        });
}

void RuvoQuizQuestionVC::resumeClock()
{
    if (m_ended)
        return;
    switch (m_clock) {
    case Clock::None:
        return;
    case Clock::Due:
        startClock();
        return;
    case Clock::Waiting:
        getTimeDiff();
        return;
    case Clock::Running:
        // runOut leaves m_clock at Running for a closed question, so this flag decides between a
        // fresh advance and more ticking.
        if (m_questionClosed)
            scheduleAdvance();
        else
            startPlayTimer();
        return;
    }
}

} // namespace ruvo
