/*
 * Turns a card's start or end time into countdown text and decides what each timer tick should
 * lead to. tick returns a Step and apply carries it out on the caller's timers, which are keyed by
 * section. The one state kept here is the set of card and target pairs that have already asked for
 * a reload.
 */
#include "core/widgets/QuizCardCountdown.h"

#include "core/Countdown.h"
#include "core/RuvoUtility.h"
#include "core/widgets/RuvoQuizListTableViewCell.h"

#include <ruvo/platform/ui/TableView.h>

namespace ruvo {

namespace {

std::string countdownText(bool isLive, const Countdown& left)
{
    return (isLive ? "Ends in: " : "Start in: ") + left.unitsText();
}

} // namespace

void QuizCardCountdown::show(RuvoQuizListTableViewCell& card, bool isLive, const std::string& startsAt,
    const std::string& endsAt)
{
    const auto left = RuvoUtility::hoursLeftUntil(isLive ? endsAt : startsAt);
    card.showTime(left ? countdownText(isLive, *left) : "");
}

QuizCardCountdown::Step QuizCardCountdown::tick(RuvoQuizListTableViewCell* card, std::int64_t id, bool isLive,
    const std::string& startsAt, const std::string& endsAt)
{
    const auto& target = isLive ? endsAt : startsAt;
    const auto left = RuvoUtility::hoursLeftUntil(target);
    // Returns before m_reloaded is touched, so a card that reaches its target out of view still
    // has its one reload when it comes back into view.
    if (!left || !card)
        return Step::Continue;
    const std::string text = countdownText(isLive, *left);
    if (!left->ended) {
        card->showTime(text);
        return Step::Continue;
    }
    // emplace reports true only for a new pair. The first zero of card 7 for a given target
    // reloads; the next zero with that same target shows the text and stops, while a changed
    // target may reload again.
    if (m_reloaded.emplace(id, target).second)
        return Step::Reload;
    card->showTime(text);
    return Step::Stop;
}

std::set<std::size_t> QuizCardCountdown::sectionsInView(const ui::TableView& list)
{
    // A set, so several visible rows of one section give one restart.
    std::set<std::size_t> sections;
    for (const auto& row : list.indexPathsForVisibleRows()) {
        if (row.section >= 0)
            sections.insert(static_cast<std::size_t>(row.section));
    }
    return sections;
}

void QuizCardCountdown::stop(Timers& timers, std::size_t section)
{
    if (auto running = timers.find(section); running != timers.end()) {
        // Invalidated before it is erased, as erasing only drops the map's own reference to the
        // timer.
        running->second->invalidate();
        timers.erase(running);
    }
}

void QuizCardCountdown::stopAll(Timers& timers)
{
    for (const auto& [section, timer] : timers)
        timer->invalidate();
    timers.clear();
}

void QuizCardCountdown::apply(Step step, Timers& timers, std::size_t section, const std::function<void()>& reload)
{
    switch (step) {
    case Step::Continue:
        break;
    case Step::Reload:
        // The timers stop before the reload runs, so that any countdown the reload starts is not
        // stopped along with the old ones.
        stopAll(timers);
        reload();
        break;
    case Step::Stop:
        stop(timers, section);
        break;
    }
}

} // namespace ruvo
