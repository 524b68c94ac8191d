/*
 * Drives a list of countdown cards through a reload and checks the text its cards show. Each check
 * scripts a reply on the sandbox, opens a list through m_open, sets off a reload by showing the
 * list again or by letting a card run out, and reads the cards with timeText. reloadWith waits for
 * the reload to end before anything is read. advanceTo moves the virtual clock by hand, to times
 * counted from its default start, and each time asked for within a check lies at or after the
 * last.
 */
#include "support/CountdownCardList.h"

#include "core/widgets/RuvoQuizListTableViewCell.h"
#include "sandbox/SandboxServer.h"
#include "support/MainLoop.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace ruvo::test {

namespace {

// The reloads that bring no cards: refused, with or without a message, or
// no reply at all (an empty body: the connection is refused).
const struct {
    const char* what;
    const char* body;
} kReloadsWithoutCards[] = {
    { "refused", R"({"success": false})" },
    { "refused with a message", R"({"success": false, "message": "Resting"})" },
    { "no reply", "" },
};

} // namespace

CountdownCardList::CountdownCardList(sandbox::SandboxServer& server, WindowHost& host, dispatch::VirtualClock& clock,
    std::string path, std::string table, std::function<std::string(const std::vector<Card>& cards)> reply,
    std::function<std::shared_ptr<ui::ViewController>()> open)
    : m_server(server)
    , m_host(host)
    , m_clock(clock)
    , m_path(std::move(path))
    , m_table(std::move(table))
    , m_reply(std::move(reply))
    , m_open(std::move(open))
{
}

void CountdownCardList::expectCountdownAsFilled()
{
    m_server.script("GET", m_path, { 200, m_reply({ { 1, true, 3600 }, { 2, false, 7200 } }) });
    auto list = m_open();
    ASSERT_TRUE(list);
    EXPECT_EQ(timeText(*list, 0), "Ends in: 01h:00m:00s");
    EXPECT_EQ(timeText(*list, 1), "Start in: 02h:00m:00s");

    auto table = list->view()->find<ui::TableView>(m_table);
    ASSERT_TRUE(table);
    // Kept from before the reload: the first card's cell must be one of these afterwards, or its
    // text was not filled over another card's.
    const auto before = table->visibleCells();
    // Covering the list with an empty controller and uncovering it sets off the reload. The clock
    // stands still, so 90 s to go must read 00h:01m:30s without a tick to write it.
    reloadWith(m_reply({ { 3, false, 90 }, { 4, true, 45 } }), [&] {
        m_host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        m_host.navigation->popViewController(false);
    }, *list);
    EXPECT_NE(std::find(before.begin(), before.end(), table->cellForRow({ 0, 0 })), before.end())
        << "the first card is not a reused one";
    EXPECT_EQ(timeText(*list, 0), "Start in: 00h:01m:30s");
    EXPECT_EQ(timeText(*list, 1), "Ends in: 00h:00m:45s");
}

void CountdownCardList::expectCountingOnComingBack()
{
    m_server.script("GET", m_path, { 200, m_reply({ { 1, true, 3600 }, { 2, false, 7200 } }) });
    auto list = m_open();
    ASSERT_TRUE(list);
    // The texts 10.6 s into each 20-second round.
    const char* const endsIn[] = { "Ends in: 00h:59m:49s", "Ends in: 00h:59m:29s", "Ends in: 00h:59m:09s" };
    const char* const startIn[] = { "Start in: 01h:59m:49s", "Start in: 01h:59m:29s", "Start in: 01h:59m:09s" };
    // The rounds share one list and one clock: round 1 covers the list at 20 s, comes back at 30 s
    // and reads at 30.6 s, when 3600 - 30.6 = 3569.4 s are left, shown as 59m:29s. endsIn and
    // startIn need an entry for each reload in the table.
    for (std::size_t round = 0; round < std::size(kReloadsWithoutCards); ++round) {
        SCOPED_TRACE(kReloadsWithoutCards[round].what);
        const double at = 20.0 * static_cast<double>(round);
        advanceTo(at);
        m_host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        advanceTo(at + 10);
        reloadWith(kReloadsWithoutCards[round].body, [&] { m_host.navigation->popViewController(false); }, *list);
        advanceTo(at + 10.6);
        EXPECT_EQ(timeText(*list, 0), endsIn[round]);
        EXPECT_EQ(timeText(*list, 1), startIn[round]);
    }
}

void CountdownCardList::expectCountingOnAfterAZero()
{
    for (const auto& c : kReloadsWithoutCards) {
        SCOPED_TRACE(c.what);
        // Each round opens a new list but the clock runs on, so the targets are set from the
        // present time.
        const double at = dispatch::toSeconds(m_clock.now() - dispatch::VirtualClock::defaultStart());
        m_server.script("GET", m_path, { 200, m_reply({ { 1, true, at + 1.0 }, { 2, true, at + 3600 } }) });
        m_server.clearRequests();
        auto list = m_open();
        ASSERT_TRUE(list);
        // At 0.6 s the first card has 0.4 s left, no whole second, and that tick is what sets off
        // the reload here.
        reloadWith(c.body, [&] { advanceTo(at + 0.6); }, *list);
        advanceTo(at + 1.2);
        EXPECT_EQ(timeText(*list, 0), "Ends in: 00h:00m:00s");
        EXPECT_EQ(timeText(*list, 1), "Ends in: 00h:59m:58s");
        // The further 8.8 s give the card at zero time to ask again, which loads() would count.
        advanceTo(at + 10);
        settleRequests();
        EXPECT_EQ(timeText(*list, 1), "Ends in: 00h:59m:50s");
        EXPECT_EQ(loads(), *c.body ? 2u : 1u) << "one reload, sent or refused";
        m_host.navigation->popViewController(false);
    }
}

void CountdownCardList::reloadWith(const std::string& body, const std::function<void()>& reload,
    ui::ViewController& list)
{
    const auto sandboxAddress = Ruvo::MAIN_URL.get();
    // Address and reply must be in place before reload() runs. An empty body sends the request to
    // a loopback port outside the sandbox, so loads() does not see it; any other body comes with
    // status 200, the refusal being in the body alone.
    if (body.empty())
        Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
    else
        m_server.script("GET", m_path, { 200, body });
    reload();
    auto loader = list.view()->find<ui::Label>("loaderLbl");
    EXPECT_TRUE(loader && pumpUntil([&] { return loader->isHidden(); }));
    // Put back only once the loader is hidden, so the reload runs wholly on its own address; the
    // next m_open needs the sandbox again.
    Ruvo::MAIN_URL.set(sandboxAddress);
    if (auto shown = std::dynamic_pointer_cast<ui::AlertController>(m_host.navigation->presentedViewController()))
        shown->tap("OK");
}

// Each card is row 0 of its own section. A missing table or cell gives "no card", so a comparison
// fails with a readable text instead of a null dereference.
std::string CountdownCardList::timeText(ui::ViewController& list, int section) const
{
    auto table = list.view()->find<ui::TableView>(m_table);
    auto card = table ? std::dynamic_pointer_cast<RuvoQuizListTableViewCell>(table->cellForRow({ section, 0 })) : nullptr;
    return card ? card->quizTime->text() : "no card";
}

std::size_t CountdownCardList::loads() const
{
    std::size_t count = 0;
    for (const auto& request : m_server.requests())
        count += request.method == "GET" && request.path == m_path;
    return count;
}

// Turns a time since the clock's start into a step from now: at 10 s, advanceTo(10.6) advances by
// 0.6 s.
void CountdownCardList::advanceTo(double seconds)
{
    m_clock.advance(seconds - dispatch::toSeconds(m_clock.now() - dispatch::VirtualClock::defaultStart()));
}

} // namespace ruvo::test
