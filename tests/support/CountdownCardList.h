#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::dispatch {
class VirtualClock;
}
namespace ruvo::sandbox {
class SandboxServer;
}
namespace ruvo::ui {
class ViewController;
}

namespace ruvo::test {

class WindowHost;

// A list screen of countdown cards (the quiz list, the games list) as the
// checks of what its cards count after a reload that brings none drive it,
// against the sandbox, on a virtual clock started with the test.
class CountdownCardList {
public:
    // A card: counting down to `toSeconds` after the clock's start, its end
    // while it is live, else its start.
    struct Card {
        std::int64_t id;
        bool live;
        double toSeconds;
    };

    // `path`: the GET of the list's load; `table`: the name of its table of
    // cards; `reply`: the body of a load that brings `cards`; `open`: opens
    // a list on `host` and waits for its first load.
    CountdownCardList(sandbox::SandboxServer& server, WindowHost& host, dispatch::VirtualClock& clock,
        std::string path, std::string table, std::function<std::string(const std::vector<Card>& cards)> reply,
        std::function<std::shared_ptr<ui::ViewController>()> open);

    // A card shows its countdown as it is filled, the text its first tick
    // (0.6 s later) would show, also when its cell showed another card
    // before: no time passes on the clock.
    void expectCountdownAsFilled();
    // Covered and shown again, whatever the reload brings, the cards count on.
    void expectCountingOnComingBack();
    // A card at its target stops every countdown for the reload; a reload
    // that brings no cards lets the others count on, and the card at its
    // target shows it without asking again.
    void expectCountingOnAfterAZero();

private:
    // Runs `reload` (it sets off a reload) with `body` as the reply (empty:
    // a refused connection), until the reload has ended and its alert, if
    // any, is closed.
    void reloadWith(const std::string& body, const std::function<void()>& reload, ui::ViewController& list);
    std::string timeText(ui::ViewController& list, int section) const;
    std::size_t loads() const;
    void advanceTo(double seconds);

    sandbox::SandboxServer& m_server;
    WindowHost& m_host;
    dispatch::VirtualClock& m_clock;
    std::string m_path;
    std::string m_table;
    std::function<std::string(const std::vector<Card>&)> m_reply;
    std::function<std::shared_ptr<ui::ViewController>()> m_open;
};

} // namespace ruvo::test
