#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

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

    // One tick of the card of `id`, shown in `card` (null while it is out
    // of view, when nothing is shown). A target that does not read as a
    // server timestamp shows nothing.
    Step tick(RuvoQuizListTableViewCell* card, std::int64_t id, bool isLive, const std::string& startsAt,
        const std::string& endsAt);

private:
    std::set<std::pair<std::int64_t, std::string>> m_reloaded;
};

} // namespace ruvo
