/*
 * Drives the games list screen from outside: a sandbox plays the server with scripted replies, a
 * virtual clock moves the countdowns, and the tests read the screen's views, timers and navigation
 * stack. A typical test scripts a reply, opens the list, waits for its loader to hide, then
 * advances the clock or covers and uncovers the list to cause a reload. The script has to be in
 * place before the step that sends the request, and the wait has to come before the checks.
 * Sandbox, window host and clock are shared by the steps of a test, so loops over cases clear the
 * request log, count from a baseline or pop the list again.
 */
#include "GamesHistoryFixture.h"

#include "support/CountdownCardList.h"
#include "support/RowsShown.h"
#include "support/WindowFaults.h"

#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/RuvoQuizListTableViewCell.h"
#include "games/RuvoGamesListVC.h"
#include "tournament/RuvoGameDetailVC.h"

#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/text/DateFormatter.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>

#include <nlohmann/json.hpp>

#include <functional>

using namespace ruvo;

namespace {

using Json = nlohmann::json;

// The games list on the virtual clock, against the sandbox; its cards are
// filled, and their countdowns started, at the clock's start.
class GamesList : public test::GamesHistoryFixture {
protected:
    static constexpr const char* kListPath = "/api/v1/fetch_tournaments";

    // The server time `seconds` after the virtual clock's start.
    static std::string serverTime(double seconds)
    {
        // The pattern keeps milliseconds, so a target such as 1.1 s is not rounded to a whole
        // second on its way through the reply.
        text::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZ");
        formatter.setTimeZone("UTC");
        return formatter.format(dispatch::VirtualClock::defaultStart() + dispatch::seconds(seconds));
    }

    // A tournament counting down to `toSeconds` after the clock's start.
    static Json tournament(std::int64_t id, bool live, double toSeconds, const std::string& title = "")
    {
        // The numbers derive from the id so that mixed-up fields show: id 3 gives game 33 and
        // prize 300. The time not counted to lies an hour off: a live tournament started an hour
        // before the clock's start, a coming one ends an hour after it starts. An empty title
        // becomes "Cup 3", so a test that needs an empty title must build its own JSON.
        return { { "id", id }, { "game_id", 30 + id }, { "title", title.empty() ? "Cup " + std::to_string(id) : title },
            { "starts_at", live ? serverTime(-3600) : serverTime(toSeconds) },
            { "ends_at", live ? serverTime(toSeconds) : serverTime(toSeconds + 3600) }, { "is_live", live },
            { "total_prize", 100 * id }, { "prize_icon_url", url("/images/coin.png") },
            { "game_banner", url("/images/banner-" + std::to_string(id) + ".png") } };
    }

    static std::string listReply(const std::vector<Json>& tournaments, const std::string& shareText = "Beat me")
    {
        // Each inner pair begins with a string, which makes the library build an object; an empty
        // vector still gives an empty array, a valid reply without cards.
        return Json { { "success", true }, { "share_text", shareText }, { "tournaments", Json(tournaments) } }.dump();
    }

    // A reply held until the test releases `heldUntil` lets it look at the
    // screen before the reply lands.
    static void scriptList(const std::vector<Json>& tournaments, const std::string& shareText = "Beat me",
        const std::string& heldUntil = "")
    {
        sandbox().script("GET", kListPath,
            { .status = 200, .body = listReply(tournaments, shareText), .heldUntil = heldUntil });
    }

    static void setOnline(bool online)
    {
        net::NetworkReachability::setOverride(
            net::NetworkReachability::Flags { true, online ? net::NetworkReachability::reachable : 0 });
    }

    // The list as the facade opens it, once its first load has ended.
    std::shared_ptr<RuvoGamesListVC> openList()
    {
        // ASSERT macros need a function returning void, so this uses EXPECT and can return null;
        // callers must check the pointer before they use it.
        Ruvo::sharedInstance().openRuvoGamesListPage(host.navigation, "Games");
        auto list = std::dynamic_pointer_cast<RuvoGamesListVC>(top());
        EXPECT_TRUE(list);
        if (list) {
            EXPECT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden(); }));
        }
        return list;
    }

    // Each tournament is a section of its own with one row, hence row 0. The result is null for a
    // section whose cell is not on screen, so check it where the card may lie below the edge.
    static std::shared_ptr<RuvoQuizListTableViewCell> card(const RuvoGamesListVC& list, int section)
    {
        return std::dynamic_pointer_cast<RuvoQuizListTableViewCell>(list.gameListView->cellForRow({ section, 0 }));
    }

    static std::size_t runningTimers(const RuvoGamesListVC& list)
    {
        // Counts the timers still valid rather than the entries of the map, so a stopped timer
        // left in the map does not count. The entries must not be null.
        std::size_t running = 0;
        for (const auto& [section, timer] : list.timerStart)
            running += timer->isValid();
        return running;
    }

    static std::size_t requestCount(const std::string& path)
    {
        // Counts over the log since it was last cleared. Tests that do not clear it compare with a
        // count taken earlier.
        std::size_t count = 0;
        for (const auto& request : sandbox().requests())
            count += request.method == "GET" && request.path == path;
        return count;
    }

    // Called before checks that something did not happen, such as a second request or a late
    // picture; made at once, such a check could pass just for being early.
    static void settle() { test::settleRequests(); }

    // Covers the list with another screen and uncovers it again.
    void reappear(const RuvoGamesListVC& list)
    {
        // The pop is what makes the list appear again and reload. The reply must not be one held
        // by the test, or the wait for the loader cannot end well.
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popViewController(false);
        EXPECT_TRUE(test::pumpUntil([&] { return list.loaderLbl->isHidden(); }));
    }

    std::shared_ptr<ui::AlertController> alert()
    {
        // The result of the wait is dropped on purpose: if no alert comes, the cast below gives
        // null and the caller's assertion reports it.
        test::pumpUntil([&] { return host.navigation->presentedViewController() != nullptr; }, 5);
        return std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
    }

    std::shared_ptr<ui::ViewController> top() const { return host.navigation->topViewController(); }

    bool lastPushAnimated() const { return host.lastPushAnimated(); }

    // The list as the shared checks of its countdowns drive it.
    test::CountdownCardList countdownCards()
    {
        // Hands the shared checks what is particular to this screen: its path, the name of its
        // table, how cards become a reply and how the list is opened. The last lambda holds this
        // fixture, so the object must not outlive the test.
        return test::CountdownCardList(sandbox(), host, clock, kListPath, "gameListView",
            [](const std::vector<test::CountdownCardList::Card>& cards) {
                std::vector<Json> tournaments;
                for (const auto& c : cards)
                    tournaments.push_back(tournament(c.id, c.live, c.toSeconds));
                return listReply(tournaments);
            },
            [this] { return std::shared_ptr<ui::ViewController>(openList()); });
    }

    // Takes a time since the clock's start, not a step: at 0.5, advanceTo(0.6) moves 0.1, and a
    // second advanceTo(0.6) moves nothing.
    void advanceTo(double seconds) { clock.advance(seconds - dispatch::toSeconds(clock.now() - clock.defaultStart())); }

    // GoogleTest builds a new fixture for each test, so the clock is new there too, but within a
    // test its time carries over from one loop case to the next.
    dispatch::VirtualClock clock;
};

TEST_F(GamesList, EachOpenerTitlesTheListAndItLoadsTheTournaments)
{
    // The title is the offer's title behind two blanks. The "Games" given to the facade does not
    // show in it, so that case expects the blanks alone.
    const struct {
        const char* what;
        std::function<void(test::WindowHost&)> open;
        const char* title;
    } cases[] = {
        { "the facade", [](test::WindowHost& host) { Ruvo::sharedInstance().openRuvoGamesListPage(host.navigation, "Games"); },
            "  " },
        { "an offer",
            [](test::WindowHost& host) {
                ScreenPresenter::pushNibFromScreen<RuvoGamesListVC>(host.navigation, "RuvoGamesListVC", true,
                    [](RuvoGamesListVC& list) { list.offersTitle = "Weekly Cup"; });
            },
            "  Weekly Cup" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().clearRequests();
        // The delay keeps the reply away long enough to see the loader shown and touches blocked.
        // The empty list asks for no pictures, which lets the test expect exactly one request
        // below.
        sandbox().script("GET", kListPath, { .status = 200, .body = R"({"success":true,"tournaments":[]})", .delaySeconds = 0.3 });
        c.open(host);
        auto list = std::dynamic_pointer_cast<RuvoGamesListVC>(top());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->gamesPageTitle->title(ui::ControlState::Normal), c.title);
        EXPECT_FALSE(list->loaderLbl->isHidden());
        EXPECT_FALSE(list->view()->isUserInteractionEnabled());
        ASSERT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden(); }));
        EXPECT_TRUE(list->view()->isUserInteractionEnabled());
        const auto requests = sandbox().requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "GET");
        // The target is compared whole, so a query added to the path would fail here.
        EXPECT_EQ(requests[0].target, kListPath) << "no query";
        host.navigation->popViewController(false);
    }
}

TEST_F(GamesList, TheListFitsTheWindowWithItsWayBackAndItsHistoryInSight)
{
    // The sample tournaments, under a title from an offer and with no title at all.
    for (const char* title : { "Weekly Cup", "" }) {
        SCOPED_TRACE(title);
        ScreenPresenter::pushNibFromScreen<RuvoGamesListVC>(host.navigation, "RuvoGamesListVC", false,
            [&](RuvoGamesListVC& list) { list.offersTitle = title; });
        auto list = std::dynamic_pointer_cast<RuvoGamesListVC>(top());
        ASSERT_TRUE(list && test::pumpUntil([&] { return list->loaderLbl->isHidden(); }));
        // Without cards the layout check below would have little to look at, so an empty list must
        // fail first.
        ASSERT_GT(list->gameListView->numberOfSections(), 0);
        // The first pass moves the clock to the first tick; in the second it already stands there
        // and this adds nothing.
        advanceTo(0.6);
        // The faults come back as text, so comparing with an empty string prints them when the
        // check fails.
        EXPECT_EQ(test::windowFaults(*host.window), "");
        // The title button goes back and the clock opens the history: both
        // show a picture, also when the title is only its two blanks.
        EXPECT_TRUE(list->gamesPageTitle->image(ui::ControlState::Normal));
        EXPECT_TRUE(list->gamesHistoryImg->image());
        host.navigation->popViewController(false);
    }
}

TEST_F(GamesList, EveryTournamentIsACardCountingHoursToItsStartOrWhileLiveToItsEnd)
{
    // At the first tick, 0.6 s in, exactly 49 * 3600 + 5 = 176405 s remain, which must read
    // 49h:00m:05s: hours run past 24 and are not turned into days.
    constexpr double kLiveEnd = 0.6 + 49 * 3600 + 5;
    scriptList({ tournament(1, true, kLiveEnd), tournament(2, false, 0.6 + 600), tournament(3, false, 7200, "Weekend Cup") });
    auto list = openList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->gameListView->numberOfSections(), 3);
    for (int section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        EXPECT_EQ(list->gameListView->numberOfRows(section), 1);
        EXPECT_EQ(list->heightForRow(*list->gameListView, { section, 0 }), 250);
        EXPECT_EQ(list->heightForHeader(*list->gameListView, section), 10);
        EXPECT_EQ(list->viewForHeader(*list->gameListView, section)->backgroundColor(), graphics::Color::clear());
        // The play button tells its card by this tag alone, so the tag has to match the section.
        EXPECT_EQ(card(*list, section)->playBtn->tag(), section);
    }
    auto weekend = card(*list, 2);
    ASSERT_TRUE(weekend);
    EXPECT_EQ(weekend->quizTitle->text(), "WEEKEND CUP");
    EXPECT_EQ(weekend->quizPrize->text(), "300");
    // A live card's time is on red, a coming one's on green.
    EXPECT_EQ(card(*list, 0)->quizTime->backgroundColor(), RuvoUtility::colorFromHex("#d02828"));
    EXPECT_EQ(card(*list, 1)->quizTime->backgroundColor(), RuvoUtility::colorFromHex("#479a30"));
    EXPECT_TRUE(sandbox().waitForRequest("GET", "/images/banner-3.png", 5));
    EXPECT_TRUE(sandbox().waitForRequest("GET", "/images/coin.png", 5));

    // The text is there from the filling of the card. At 0.5 the first tick at 0.6 is still to
    // come, so the text must be the same.
    const auto before = card(*list, 0)->quizTime->text();
    advanceTo(0.5);
    EXPECT_EQ(card(*list, 0)->quizTime->text(), before) << "unchanged until the first tick";
    advanceTo(0.6);
    EXPECT_EQ(card(*list, 0)->quizTime->text(), "Ends in: 49h:00m:05s");
    EXPECT_EQ(card(*list, 1)->quizTime->text(), "Start in: 00h:10m:00s");

    // Cards that leave the list must take their countdowns with them, or a timer would go on for a
    // section that no longer exists.
    scriptList({});
    reappear(*list);
    EXPECT_EQ(list->gameListView->numberOfSections(), 0);
    EXPECT_EQ(runningTimers(*list), 0u);
}

// The first reload's reply is the slower one: it is dropped once the next
// appearance's reply showed its cards, and shows when that one was refused (a
// refusal used to count as the reply shown, and the cards sent were lost).
TEST_F(GamesList, AReloadOvertakenByTheNextAppearancesIsDroppedUnlessThatOneWasRefused)
{
    const struct {
        const char* what;
        std::string later;
        int cards;
        const char* first;
    } cases[] = {
        { "later cards", listReply({ tournament(2, true, 3600), tournament(3, true, 3600) }), 2, "CUP 2" },
        { "a later refusal", R"({"success":false})", 1, "OLD CUP" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scriptList({ tournament(1, true, 3600) });
        auto list = openList();
        ASSERT_TRUE(list);
        // The case's name is part of the hold, so releasing it frees this case's reply and not one
        // of another case.
        const std::string first = std::string("first reload, ") + c.what;
        // Replies go out in the order of the requests: the first reload gets the held "Old Cup",
        // the next appearance gets the later reply. The list already shows one card, "Cup 1", so
        // in the refusal case the title, not the count, proves that the held reply was shown.
        sandbox().scriptSequence("GET", kListPath,
            { { .status = 200, .body = listReply({ tournament(1, true, 3600, "Old Cup") }), .heldUntil = first },
                { .status = 200, .body = c.later } });
        const auto asked = requestCount(kListPath);
        // Done by hand because reappear waits for the loader, which the held reply keeps on
        // screen.
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popViewController(false);
        // The first reload must have reached the sandbox before the second starts, or the two
        // could take each other's replies.
        ASSERT_TRUE(test::pumpUntil([&] { return requestCount(kListPath) > asked; }));
        reappear(*list);
        sandbox().release(first);
        settle();
        // Two requests for two appearances: neither dropping a reply nor a refusal asks again.
        EXPECT_EQ(requestCount(kListPath), asked + 2);
        ASSERT_EQ(list->gameListView->numberOfSections(), c.cards);
        EXPECT_EQ(card(*list, 0)->quizTitle->text(), c.first);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(GamesList, ACardWithoutAUsablePictureShowsNone)
{
    // The sandbox serves real pictures here, so that the cell has something to lose when it is
    // filled again.
    const auto banner = servePicture("/pictures/banner.png", { 4, 2 });
    const auto icon = servePicture("/pictures/icon.png", { 2, 2 });
    const struct {
        const char* what;
        std::optional<std::string> address;
    } cases[] = { { "absent", std::nullopt }, { "empty", "" }, { "no address", "not an address" } };
    scriptList({});
    auto list = openList();
    ASSERT_TRUE(list);
    // Each case fills the cell with both pictures first, then reloads with a tournament lacking
    // them, so a picture left over from the earlier filling would show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto pictured = tournament(1, true, 3600);
        pictured["game_banner"] = banner;
        pictured["prize_icon_url"] = icon;
        scriptList({ pictured });
        reappear(*list);
        auto shown = card(*list, 0);
        ASSERT_TRUE(shown);
        // Both pictures must have arrived; otherwise the later check for no picture would hold
        // without proving anything.
        ASSERT_TRUE(test::pumpUntil(
            [&] { return shown->quizMainImg->image() != nullptr && shown->quizPrizeImg->image() != nullptr; }));

        auto bare = tournament(2, true, 3600);
        // The members are removed first and put back if the case has a value, which keeps "absent"
        // apart from "empty".
        bare.erase("game_banner");
        bare.erase("prize_icon_url");
        if (c.address) {
            bare["game_banner"] = *c.address;
            bare["prize_icon_url"] = *c.address;
        }
        scriptList({ bare });
        reappear(*list);
        // Gives a late picture the chance to land before the cell is checked.
        settle();
        auto reused = card(*list, 0);
        ASSERT_TRUE(reused);
        EXPECT_EQ(reused->quizTitle->text(), "CUP 2");
        EXPECT_FALSE(reused->quizMainImg->image()) << "not the banner the cell showed before";
        EXPECT_FALSE(reused->quizPrizeImg->image()) << "not the icon the cell showed before";
    }
}

TEST_F(GamesList, MissingMembersGiveAnEmptyCardAndNoPictureRequest)
{
    // The tournament is an object with no members at all. It decodes, and without a live mark its
    // card is coloured as a coming one.
    sandbox().script("GET", kListPath, { 200, R"({"success":true,"tournaments":[{}]})" });
    auto list = openList();
    ASSERT_TRUE(list);
    auto blank = card(*list, 0);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->quizTitle->text(), "");
    EXPECT_EQ(blank->quizPrize->text(), "");
    EXPECT_EQ(blank->quizTime->backgroundColor(), RuvoUtility::colorFromHex("#479a30"));
    // Several ticks pass, so a time that is absent must not be taken for a countdown at zero,
    // which would reload the list.
    advanceTo(3);
    settle();
    // Counts requests to every path, so a picture request would show as well as a reload.
    EXPECT_EQ(sandbox().requests().size(), 1u);
}

TEST_F(GamesList, ACardInViewAtItsTargetReloadsTheListButOneOutOfViewDoesNot)
{
    // Three cards fill the screen; the fourth lies below it.
    const struct {
        const char* what;
        int section;
        std::size_t requests;
    } cases[] = { { "in view", 1, 2 }, { "out of view", 3, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The card under test is the one with a near target; the others have an hour, so a reload
        // can be due to that card alone.
        std::vector<Json> tournaments;
        for (int section = 0; section < 4; ++section)
            tournaments.push_back(tournament(section + 1, true, section == c.section ? 1.1 : 3600));
        scriptList(tournaments);
        sandbox().clearRequests();
        auto list = openList();
        ASSERT_TRUE(list);
        // Checks the premise of the case: sections 0 to 2 have a cell on screen, section 3 has
        // none.
        ASSERT_EQ(card(*list, c.section) != nullptr, c.section < 3);
        const std::string reload = std::string("reload, ") + c.what;
        // Scripted before the clock moves, because the tick itself sends the request. Holding the
        // reply leaves time to see the stopped timers before new cards start theirs.
        scriptList({ tournament(1, true, 3600) }, "Beat me", reload);
        // One tick on from the present time, as the second case starts where the first left the
        // clock. In the first case it goes from 0 to 0.6, leaving 0.5 s to the target at 1.1, and
        // less than a whole second already counts as zero.
        advanceTo(dispatch::toSeconds(clock.now() - clock.defaultStart()) + 0.6);
        if (c.requests == 2) {
            EXPECT_EQ(runningTimers(*list), 0u) << "the zero stops every countdown";
        }
        sandbox().release(reload);
        settle();
        EXPECT_EQ(requestCount(kListPath), c.requests);
        host.navigation->popViewController(false);
    }
}

TEST_F(GamesList, APassedTargetTheServerKeepsSendingReloadsOnlyOnce)
{
    // The target lies 90 s before the clock's start, so it has passed before the card is first
    // shown. The script stays in force, and the reload brings the same target again.
    scriptList({ tournament(1, false, -90) });
    auto list = openList();
    ASSERT_TRUE(list);
    advanceTo(0.6);
    ASSERT_TRUE(test::pumpUntil([&] { return requestCount(kListPath) == 2 && list->loaderLbl->isHidden(); }));
    settle();
    advanceTo(1.2);
    EXPECT_EQ(card(*list, 0)->quizTime->text(), "Start in: 00h:00m:00s");
    EXPECT_EQ(runningTimers(*list), 0u);
    // From 1.2 to 10 a running countdown would tick 14 more times; the count of requests must stay
    // at the first load and its one reload.
    advanceTo(10);
    settle();
    EXPECT_EQ(requestCount(kListPath), 2u);
}

TEST_F(GamesList, AListThatIsNotShownCountsNothing)
{
    // Both targets come before the 20 s the clock moves to below, so a countdown going on under
    // the other screen would reach zero and send a request.
    scriptList({ tournament(1, true, 5), tournament(2, false, 8) });
    auto list = openList();
    ASSERT_TRUE(list);
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    EXPECT_EQ(runningTimers(*list), 0u);
    advanceTo(20);
    settle();
    EXPECT_EQ(requestCount(kListPath), 1u);
    host.navigation->popViewController(false);
    settle();

    // A reply that lands while another screen covers the list.
    sandbox().script("GET", kListPath,
        { .status = 200,
            .body = Json { { "success", true }, { "tournaments", Json(std::vector { tournament(1, true, 3600) }) } }.dump(),
            .delaySeconds = 0.3 });
    // The pop starts a reload and the push covers the list again within the reply's 0.3 s delay,
    // so the reply lands out of sight.
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    host.navigation->popViewController(false);
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    ASSERT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden(); }));
    EXPECT_EQ(list->gameListView->numberOfSections(), 1);
    // Filling a card is what could start its countdown, so the layout is forced here; otherwise
    // there might be no timers merely because no cell had been filled yet.
    list->gameListView->layoutIfNeeded();
    EXPECT_EQ(runningTimers(*list), 0u);
    host.navigation->popViewController(false);
    ASSERT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden(); }));
    ASSERT_TRUE(card(*list, 0));
    // Uncovered, the list reloads and its one card counts.
    EXPECT_EQ(runningTimers(*list), 1u);
}

// A card's countdown used to come with its first tick, 0.6 s after the card
// was filled: until then it showed none, and a picture taken at once no pill.
TEST_F(GamesList, ACardShowsItsCountdownAsItIsFilled)
{
    // The temporary lives to the end of this statement, which covers the whole check and its use
    // of the fixture.
    countdownCards().expectCountdownAsFilled();
}

TEST_F(GamesList, ComingBackTheCardsCountAgainWhateverTheReloadBrings)
{
    countdownCards().expectCountingOnComingBack();
}

TEST_F(GamesList, AZeroWhoseReloadBringsNoCardsLetsTheOtherCardsCountOn)
{
    countdownCards().expectCountingOnAfterAZero();
}

TEST_F(GamesList, ACardAndItsPlayButtonOpenTheTournamentAsSent)
{
    // The tournament to open is the third, and its title, id and game id all differ from its
    // section number 2, so handing on the wrong value shows.
    scriptList({ tournament(1, true, 3600), tournament(2, true, 3600), tournament(3, false, 3600, "Weekend Cup") });
    auto list = openList();
    ASSERT_TRUE(list);
    // The card is looked up when the tap runs, not before, because the list is reloaded between
    // the two taps and its cells may change.
    const std::function<void()> taps[] = {
        [&] { list->gameListView->select({ 2, 0 }); },
        [&] { card(*list, 2)->playBtn->sendActions(ui::ControlEvent::TouchUpInside); },
    };
    for (const auto& tap : taps) {
        tap();
        auto detail = std::dynamic_pointer_cast<RuvoGameDetailVC>(top());
        ASSERT_TRUE(detail);
        // The title goes on as it was sent, though the card shows it in capitals. The game id
        // below is 30 + 3.
        EXPECT_EQ(detail->gameName, "Weekend Cup");
        EXPECT_EQ(detail->gameId, 33);
        EXPECT_EQ(detail->tournamentId, 3);
        EXPECT_TRUE(lastPushAnimated());
        EXPECT_EQ(runningTimers(*list), 0u) << "leaving stops every countdown";
        settle();
        host.navigation->popViewController(false);
        ASSERT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden(); }));
    }

    // A button of a card the list no longer holds.
    auto stale = card(*list, 2)->playBtn;
    scriptList({ tournament(1, true, 3600) });
    reappear(*list);
    // Reloading may have given the button another tag. Set back to 2, it points past the one card
    // left, and the tap must open nothing.
    stale->setTag(2);
    stale->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(top(), list);
}

TEST_F(GamesList, TheHistoryIconHandsOnTheLastRepliesShareText)
{
    const struct {
        const char* what;
        std::string body; // empty: no reply was decoded
        std::string shareText;
    } cases[] = {
        { "before any reply", "", "" },
        { "a successful reply", R"({"success":true,"share_text":"Beat me","tournaments":[]})", "Beat me" },
        { "a refused reply", R"({"success":false,"share_text":"Refused but shared"})", "Refused but shared" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Offline no reply comes at all, so the share text is still empty when the history opens.
        if (c.body.empty())
            setOnline(false);
        else
            sandbox().script("GET", kListPath, { 200, c.body });
        Ruvo::sharedInstance().openRuvoGamesListPage(host.navigation, "Games");
        auto list = std::dynamic_pointer_cast<RuvoGamesListVC>(top());
        ASSERT_TRUE(list);
        if (c.body.empty()) {
            auto offline = alert();
            ASSERT_TRUE(offline);
            // Dismissed rather than answered with OK, because OK would leave the list before its
            // history icon can be tapped.
            host.navigation->dismiss(false);
            setOnline(true);
        }
        ASSERT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden(); }));
        // With two recognizers one tap could open the history twice.
        EXPECT_EQ(list->gamesHistoryImg->gestureRecognizers().size(), 1u);
        ASSERT_TRUE(ui::tap(list->gamesHistoryImg));
        auto history = std::dynamic_pointer_cast<RuvoGamesHistoryVC>(top());
        ASSERT_TRUE(history);
        // The text of a refused reply counts too: its refusal concerns the tournaments, not the
        // words to share.
        EXPECT_EQ(history->shareTextMessage, c.shareText);
        EXPECT_TRUE(lastPushAnimated());
        settle();
        // Leaving the history uncovers the list, which loads again; that load is let finish before
        // the list itself is popped.
        host.navigation->popViewController(false);
        settle();
        host.navigation->popViewController(false);
    }
}

TEST_F(GamesList, RepliesWithoutTournamentsKeepTheCardsAndGiveTheScreenBack)
{
    scriptList({ tournament(1, true, 3600), tournament(2, true, 3600) });
    auto list = openList();
    ASSERT_TRUE(list);
    // No alert message stands for no alert at all. A console line is expected where the reply
    // cannot be decoded, which includes one without "success", but not for a plain refusal or a
    // failed connection.
    const struct {
        const char* what;
        std::string body; // empty: the connection is refused
        std::optional<std::string> alertMessage;
        std::size_t consoleLines;
    } cases[] = {
        { "refused with a message", R"({"success": false, "message": "Games are resting"})", "Games are resting", 0 },
        { "refused without a message", R"({"success": false})", std::nullopt, 0 },
        { "an HTML error page", "<html>busy</html>", std::nullopt, 1 },
        { "a tournament of the wrong shape", R"({"success": true, "tournaments": [{"id": "one"}]})", std::nullopt, 1 },
        { "no success", R"({"tournaments": []})", std::nullopt, 1 },
        { "no reply", "", std::nullopt, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The address is shared by the whole program, so it is kept here and put back right after
        // the reload, before a check can end the case.
        const auto sandboxAddress = Ruvo::MAIN_URL.get();
        if (c.body.empty())
            Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
        else
            sandbox().script("GET", kListPath, { 200, c.body });
        // Starts just before the reload, so that the lines counted belong to this case's reply.
        log::Capture console;
        reappear(*list);
        Ruvo::MAIN_URL.set(sandboxAddress);
        EXPECT_EQ(list->gameListView->numberOfSections(), 2);
        EXPECT_TRUE(list->view()->isUserInteractionEnabled());
        auto shown = std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
        // Comparing optionals covers both sides at once: an alert that was not expected fails just
        // as an expected one that did not come.
        EXPECT_EQ(shown ? std::optional(shown->message()) : std::nullopt, c.alertMessage);
        if (shown) {
            EXPECT_EQ(shown->title(), "Alert");
            // Closes the alert, so the next case does not find it still presented.
            EXPECT_TRUE(shown->tap("OK"));
        }
        EXPECT_EQ(console.lines().size(), c.consoleLines);
    }

    // After all the failed reloads the title button must still lead back to the root screen.
    list->gamesPageTitle->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(top(), host.root);
}

TEST_F(GamesList, OfflineTheAlertsOKLeaves)
{
    setOnline(false);
    Ruvo::sharedInstance().openRuvoGamesListPage(host.navigation, "Games");
    auto list = std::dynamic_pointer_cast<RuvoGamesListVC>(top());
    ASSERT_TRUE(list);
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "No Internet Connection");
    // Nothing was sent, so no reply will hide the loader; it must be hidden along with the alert.
    EXPECT_TRUE(list->loaderLbl->isHidden());
    EXPECT_TRUE(shown->tap("OK"));
    // The list need not be gone when the tap returns, so the clock moves on and the wait below
    // lets the leaving finish.
    advanceTo(2);
    EXPECT_TRUE(test::pumpUntil([&] { return top() == host.root; }));
    settle();
    EXPECT_EQ(requestCount(kListPath), 0u);
}

} // namespace

// A card reused for a tournament whose time does not read used to keep, for
// good, the countdown of the tournament it showed before.
TEST_F(GamesList, AReusedCardShowsWhatAFreshCardOfItsTournamentShows)
{
    scriptList({ tournament(1, true, 3600), tournament(2, false, 7200) });
    auto reused = openList();
    ASSERT_TRUE(reused);
    advanceTo(0.6);
    // Makes sure the cell holds a countdown beforehand, or there would be nothing left over to
    // find after the refill.
    ASSERT_NE(card(*reused, 0)->quizTime->text(), "");

    // A live tournament counts to its end, so this is the time that has to be unreadable.
    auto unread = tournament(3, true, 3600);
    unread["ends_at"] = "soon";
    const std::vector<Json> second { unread, tournament(4, true, 900) };
    const auto shownReused = test::rowsShownWhenRefilled(*reused->gameListView, [&] {
        scriptList(second);
        reappear(*reused);
    });
    host.navigation->popViewController(false);

    // The fresh list gets the same tournaments while the clock still stands at 0.6, so the
    // readable card, 899.4 s from its end, shows the same time in both lists.
    scriptList(second);
    auto fresh = openList();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(shownReused, test::rowsShown(*fresh->gameListView));
}
