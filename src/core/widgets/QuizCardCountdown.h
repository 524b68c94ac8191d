#pragma once

#include <ruvo/platform/dispatch/Timer.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace ruvo::ui {
class TableView;
}

namespace ruvo {

class RuvoQuizListTableViewCell;

// The countdown of the cards of one list screen (quizzes, games): "Ends in: "
// or "Start in: " and "51h:00m:04s" toward the card's end while it is live,
// else its start, on a card in view. A card in view that reaches its target
// asks once per card id and target for the list's zero action (it stops the
// timers and loads the list again); after that, a server that still sends
// the passed target gets the zero text and a stopped timer, not a reload
// after every reload. Main thread.
class QuizCardCountdown {
public:
    enum class Step {
        // Keep ticking.
        Continue,
        // Run the list's zero action.
        Reload,
        // Stop this card's timer.
        Stop,
    };

    // The running countdowns of a list's cards, by section.
    using Timers = std::map<std::size_t, std::shared_ptr<dispatch::Timer>>;

    // A card configured for `section`: its countdown starts over, sending
    // `getDiff(timer, section)` to the screen every 0.6 s while the screen
    // lives. A list that is not shown counts nothing: its next appearance
    // starts them again (resume).
    template <class Screen>
    static void restart(Timers& timers, std::size_t section, bool shown, const std::shared_ptr<Screen>& screen)
    {
        stop(timers, section);
        if (!shown)
            return;
        std::weak_ptr<Screen> weak = screen;
        timers[section] = dispatch::Timer::scheduled(kInterval, true, [weak, section](dispatch::Timer& timer) {
            if (auto list = weak.lock())
                list->getDiff(timer, section);
            else
                timer.invalidate();
        });
    }

    // The cards in view of `list` count again from what the list holds: at
    // every appearance, and after a reload that brought no new cards, which
    // would otherwise leave them standing still.
    template <class Screen>
    static void resume(Timers& timers, const ui::TableView& list, bool shown, const std::shared_ptr<Screen>& screen)
    {
        for (const auto section : sectionsInView(list))
            restart(timers, section, shown, screen);
    }

    static void stop(Timers& timers, std::size_t section);
    static void stopAll(Timers& timers);

    // What a tick's step asks of the list: Reload stops every countdown, then
    // runs `reload`; Stop ends the countdown of `section`.
    static void apply(Step step, Timers& timers, std::size_t section, const std::function<void()>& reload);

    // The countdown of a card being filled, as its tick would show it now
    // (at its target, the zero text): neither the countdown of the card its
    // cell showed before nor, until the first tick, none. A target that does
    // not read as a server timestamp shows nothing.
    static void show(RuvoQuizListTableViewCell& card, bool isLive, const std::string& startsAt,
        const std::string& endsAt);

    // One tick of the card of `id`, shown in `card` (null while it is out
    // of view, when nothing is shown). A target that does not read as a
    // server timestamp shows nothing.
    Step tick(RuvoQuizListTableViewCell* card, std::int64_t id, bool isLive, const std::string& startsAt,
        const std::string& endsAt);

private:
    static constexpr double kInterval = 0.6;

    static std::set<std::size_t> sectionsInView(const ui::TableView& list);

    std::set<std::pair<std::int64_t, std::string>> m_reloaded;
};

} // namespace ruvo
