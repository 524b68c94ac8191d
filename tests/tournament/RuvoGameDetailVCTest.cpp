/*
 * Tests how RuvoGameDetailVC loads, refreshes, counts down and recovers, with scripted replies
 * and, where timing matters, a virtual clock. The screen asks the web path when it appears and the
 * live path every ten seconds while shown. Accepted replies from either become jsonData, from
 * which the labels, the leaderboard, the share text and the countdown's target follow. A test
 * scripts a reply before the step that asks for it, and may hold it under a label to choose when
 * it lands. Timers fire as the clock is advanced, and the countdown ticks every 0.6 s.
 */
#include "TournamentScreenFixture.h"

#include "core/RuvoUtility.h"
#include "core/ServerTime.h"
#include "core/models/RuvoGame.h"
#include "support/Fetch.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Layer.h>

using namespace ruvo;
using test::pump;
using test::pumpUntil;

namespace {

class GameDetail : public test::TournamentScreenFixture {
protected:
    // Targets are compared as whole strings, so the order of the parameters and their encoding
    // count as well as their values.
    static std::string webTarget(const std::string& query) { return std::string(kWebPath) + "?" + query; }

    // The result of the read is dereferenced unchecked, so the timestamp passed in has to be one
    // that ServerTime can read.
    static dispatch::TimePoint at(const char* timestamp) { return *ServerTime::read(timestamp); }

    // The views the status-bar band is made of.
    static std::size_t bands(RuvoGameDetailVC& screen)
    {
        // Counted by name among the direct subviews, so that a band added again on a later
        // appearance shows up as 2.
        std::size_t count = 0;
        for (const auto& view : screen.view()->subviews())
            count += view->name() == "statusBarBand";
        return count;
    }
};

} // namespace

TEST_F(GameDetail, LoadsOnAppearanceAndRefreshesEveryTenSecondsWhileShown)
{
    dispatch::VirtualClock clock;
    scriptWeb(reply(liveTournament()));
    auto screen = open();
    EXPECT_EQ(screen->tournamentTitle->currentTitle(), "  Weekend Cup");
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled()) << "only the label shows while it loads";
    ASSERT_TRUE(received(kWebPath, 1));
    EXPECT_EQ(gets(kWebPath)[0], webTarget("partner=P&game_id=7&user_name=&contact_number=U"));

    // Stopping at 9.9 s and then adding 0.1 s pins the interval from both sides: nothing earlier,
    // one refresh at ten seconds.
    clock.advance(9.9);
    quiet();
    EXPECT_TRUE(gets(kLivePath).empty());
    clock.advance(0.1);
    ASSERT_TRUE(received(kLivePath, 1));
    EXPECT_EQ(gets(kLivePath)[0], std::string(kLivePath) + "?partner=P&tr_id=42&contact_number=U");
    clock.advance(10);
    EXPECT_TRUE(received(kLivePath, 2));

    // The test keeps its own pointers because the screen drops its two when it is covered. They
    // let it check that the timers were really invalidated, since a timer merely let go of might
    // still fire.
    auto countdown = screen->timerStart;
    auto refresh = screen->apiTimer;
    ASSERT_TRUE(countdown && refresh);
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    EXPECT_FALSE(countdown->isValid());
    EXPECT_FALSE(refresh->isValid());
    EXPECT_FALSE(screen->timerStart);
    EXPECT_FALSE(screen->apiTimer);
    // Sixty seconds would hold six refreshes, so an empty list means that neither timer goes on
    // asking behind the new screen.
    sandbox().clearRequests();
    clock.advance(60);
    quiet();
    EXPECT_TRUE(sandbox().requests().empty());
}

TEST_F(GameDetail, EncodesEachQueryValueOnItsOwn)
{
    // A "&" left as it is would end the value early, and a "+" is commonly read as a space, so
    // both have to be escaped inside the value. A missing user name keeps its key with nothing
    // after it. An empty external id falls back on the stored one, here "U7".
    const struct {
        std::optional<std::string> userName;
        std::string userId;
        std::string storedUserId;
        std::int64_t gameId;
        std::string query;
    } cases[] = {
        { "A&B C", "U", "", 7, "partner=P&game_id=7&user_name=A%26B%20C&contact_number=U" },
        { std::nullopt, "+91 98", "", 7, "partner=P&game_id=7&user_name=&contact_number=%2B91%2098" },
        { std::nullopt, "", "U7", 7, "partner=P&game_id=7&user_name=&contact_number=U7" },
        { "x=y", "U", "", -3, "partner=P&game_id=-3&user_name=x%3Dy&contact_number=U" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // These settings outlive a screen, so every round sets all three before opening, even
        // where the value is empty.
        Ruvo::RUVO_USER_NAME.set(c.userName);
        Ruvo::RUVO_EXTERNAL_USER_ID.set(c.userId);
        store::DefaultsStore::standard().setString("ext_userid", c.storedUserId);
        // Makes the first request found below the one sent by this round's screen.
        sandbox().clearRequests();
        auto screen = open("Cup", c.gameId);
        ASSERT_TRUE(received(kWebPath, 1));
        EXPECT_EQ(gets(kWebPath)[0], webTarget(c.query));
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(GameDetail, TheFacadeOpensItWithAUserNameAndNoTournament)
{
    dispatch::VirtualClock clock;
    Ruvo::sharedInstance().openRuvoGameDetailsPage(host.navigation, 7, "Asha");
    auto screen = std::dynamic_pointer_cast<RuvoGameDetailVC>(host.navigation->topViewController());
    ASSERT_TRUE(screen);
    // Without a title, just the two spaces put in front of it are left. The refresh further down
    // likewise asks with a tr_id of 0.
    EXPECT_EQ(screen->tournamentTitle->currentTitle(), "  ");
    ASSERT_TRUE(received(kWebPath, 1));
    EXPECT_EQ(gets(kWebPath)[0], webTarget("partner=P&game_id=7&user_name=Asha&contact_number=U"));
    clock.advance(10);
    ASSERT_TRUE(received(kLivePath, 1));
    EXPECT_EQ(gets(kLivePath)[0], std::string(kLivePath) + "?partner=P&tr_id=0&contact_number=U");

    // The test lets go of its own pointer first, so that after the pop nothing but the screen's
    // own requests and timers could keep it alive.
    std::weak_ptr<RuvoGameDetailVC> weak = screen;
    screen.reset();
    host.navigation->popToRootViewController(false);
    quiet();
    EXPECT_FALSE(weak.lock());
    EXPECT_EQ(Ruvo::RUVO_USER_NAME.get(), "Asha") << "the name stays for the whole framework";
}

TEST_F(GameDetail, OfflineItAsksForNothingUntilItAppearsOnline)
{
    dispatch::VirtualClock clock;
    // The flags are given without the reachable bit, which the screen takes as being offline. It
    // then starts no refresh timer, so thirty seconds, three refresh periods, pass without a
    // request.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    auto screen = open();
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    auto offline = alert();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->title(), "No Internet Connection");
    EXPECT_FALSE(screen->apiTimer);
    clock.advance(30);
    quiet();
    EXPECT_TRUE(sandbox().requests().empty());

    // Covered and shown again, now online.
    offline->dismiss(false);
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, net::NetworkReachability::reachable });
    comeBackTo(screen);
    EXPECT_TRUE(received(kWebPath, 1));
    EXPECT_TRUE(screen->apiTimer);

    // Offline once more: "OK" pops the screen.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    comeBackTo(screen);
    ASSERT_TRUE(alert());
    EXPECT_TRUE(alert()->tap("OK"));
    // The alert's button leads away from the screen, so the user is not left on one that has
    // nothing to load.
    EXPECT_NE(host.navigation->topViewController(), screen);
}

TEST_F(GameDetail, AnAcceptedReplyShowsTheChancesTheLeaderboardAndTheShareText)
{
    // Zero chances is still a count and is shown; -1 and a missing value hide the label. Hidden
    // cases stand between shown ones, so the label has to go away and come back.
    const struct {
        const char* playsLeft;
        bool hidden;
        const char* text;
    } cases[] = {
        { R"("plays_left":12)", false, "12 Chance(s) Left" },
        { R"("plays_left":-1)", true, "" },
        { R"("plays_left":0)", false, "0 Chance(s) Left" },
        { R"("your_rank":1)", true, "" },
        { R"("plays_left":0)", false, "0 Chance(s) Left" },
    };
    auto screen = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playsLeft);
        scriptWeb(reply(c.playsLeft));
        comeBackTo(screen);
        quiet();
        EXPECT_TRUE(screen->loaderLbl->isHidden());
        EXPECT_FALSE(screen->tournamentDetailViewList->isHidden());
        EXPECT_EQ(screen->chancesLeft->isHidden(), c.hidden);
        if (!c.hidden) {
            EXPECT_EQ(screen->chancesLeft->text(), c.text);
        }
    }

    scriptWeb(reply(liveTournament(), R"("share_text":"Rank {rank} with {score}")"));
    // Coming back twice brings two replies with the same leaderboard. The own entry is put in
    // front of the rows received, and had it been added to the old list the second reply would
    // have left more than three rows.
    comeBackTo(screen);
    comeBackTo(screen);
    quiet();
    EXPECT_EQ(screen->shareTextMessage, "Rank 12 with 340");
    ASSERT_TRUE(screen->leaderboardList);
    const auto& rows = *screen->leaderboardList;
    ASSERT_EQ(rows.size(), 3u) << "one own entry after two replies";
    // The own entry takes its name, score and rank from the tournament's fields for the user, and
    // its prize starts at 0.
    EXPECT_EQ(rows[0], (RuvoLeaderboard { .name = "Asha", .score = 340, .rank = 12, .prize = 0, .prize_type = "Coins" }));
    EXPECT_EQ(rows[1].name, "Rohan");
    EXPECT_EQ(rows[2].name, "Meera");

    // An empty leaderboard and a missing one differ: the empty one still gets the own entry, so
    // one row, while the missing one leaves no list at all, as the next reply shows.
    scriptWeb(reply(R"("leaderboard_data":[])"));
    comeBackTo(screen);
    quiet();
    ASSERT_TRUE(screen->leaderboardList);
    EXPECT_EQ(screen->leaderboardList->size(), 1u);

    scriptWeb(reply(R"("plays_left":1)"));
    comeBackTo(screen);
    quiet();
    EXPECT_FALSE(screen->leaderboardList);
}

TEST_F(GameDetail, ARefusalShowsItsMessageOverTheTournamentHeldAndAnythingElseGivesTheScreenBack)
{
    // Refused at the first load, with nothing to show: stored, shown, the list hidden.
    {
        // The block ends this screen's part before the virtual clock below is made, so the two do
        // not mix.
        auto first = openLoaded(R"({"success":false,"message":"Tournament closed"})");
        ASSERT_TRUE(first->jsonData);
        EXPECT_FALSE(first->jsonData->success);
        auto refusal = alert();
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->title(), "Alert");
        EXPECT_EQ(refusal->message(), "Tournament closed");
        EXPECT_EQ(refusal->actionTitles(), std::vector<std::string> { "OK" });
        EXPECT_TRUE(first->loaderLbl->isHidden());
        EXPECT_TRUE(first->tournamentDetailViewList->isHidden());
        refusal->tap("OK");
        host.navigation->popToRootViewController(false);
    }

    dispatch::VirtualClock clock(at(kEndsAt) - dispatch::seconds(60));
    const std::string accepted = reply(liveTournament(), R"("share_text":"Rank {rank}")");
    auto screen = openLoaded(accepted);
    // The record and the list as they are now, to compare with after each refusal.
    const auto held = screen->jsonData;
    const auto heldList = screen->leaderboardList;
    ASSERT_EQ(screen->shareTextMessage, "Rank 12");
    // The first tick leaves 59.4 s, which is shown as 59 whole seconds.
    clock.advance(0.6);
    ASSERT_EQ(screen->gameEndsIn->text(), "00h:00m:59s");

    // Refused on coming back: the message over the tournament held, which
    // stays the record, its list on show and its countdown running.
    scriptWeb(R"({"success":false,"message":"Tournament closed"})");
    comeBackTo(screen);
    quiet();
    EXPECT_EQ(screen->jsonData, held);
    auto refusal = alert();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message(), "Tournament closed");
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_FALSE(screen->tournamentDetailViewList->isHidden());
    EXPECT_EQ(screen->shareTextMessage, "Rank 12");
    EXPECT_EQ(screen->leaderboardList, heldList);
    // With the 0.6 s before, 1.8 s have passed and 58.2 s are left, so the label reads 58. A
    // countdown stopped by the refusal would still read 59.
    clock.advance(1.2);
    EXPECT_EQ(screen->gameEndsIn->text(), "00h:00m:58s");
    refusal->tap("OK");

    // Refused without a message: the loader gone, nothing shown, the record held.
    scriptWeb(R"({"success":false})");
    comeBackTo(screen);
    quiet();
    EXPECT_EQ(screen->jsonData, held);
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_FALSE(screen->tournamentDetailViewList->isHidden());
    EXPECT_FALSE(alert());

    // Nothing that decodes: the record stays, the loader goes.
    scriptWeb(accepted);
    comeBackTo(screen);
    quiet();
    // The two fail at different points: the page arrives but does not decode, while the closed
    // port gives no reply at all. The connection case stands last because it leaves MAIN_URL
    // pointing at that port.
    const struct {
        const char* name;
        std::function<void()> script;
    } failures[] = {
        { "an HTML page", [] { sandbox().script("GET", kWebPath, { .status = 502, .body = "<html>Bad gateway</html>" }); } },
        { "a refused connection", [] { Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/"); } },
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        failure.script();
        // Made before the request goes out, so that whatever is logged while it fails is caught.
        // The query holds the user's name and contact number, which must not be logged.
        log::Capture console;
        comeBackTo(screen);
        EXPECT_FALSE(screen->loaderLbl->isHidden());
        // Waits for the loader without asserting; the check after the quiet spell decides, and
        // also notices a loader that comes back.
        pumpUntil([&] { return screen->loaderLbl->isHidden(); });
        quiet();
        EXPECT_TRUE(screen->loaderLbl->isHidden());
        EXPECT_EQ(screen->jsonData, held);
        EXPECT_EQ(screen->shareTextMessage, "Rank 12");
        EXPECT_FALSE(alert());
        EXPECT_FALSE(console.contains("partner=")) << "the query stays out of the console";
        // Just the page case is checked for the endpoint in the console: a log of the failure
        // should still say which request it was.
        if (std::string(failure.name) == "an HTML page") {
            EXPECT_TRUE(console.contains("v1/web_games"));
        }
    }
}

TEST_F(GameDetail, ALiveRefusalShowsItsOwnMessageOnceAtATime)
{
    dispatch::VirtualClock clock;
    auto screen = openLoaded(reply(liveTournament()));
    scriptLive(R"({"success":false,"message":"Refreshing paused"})");
    clock.advance(10);
    ASSERT_TRUE(received(kLivePath, 1));
    // Keeps the alert itself and not just its message, so the second refusal can be checked to
    // leave the very same one up.
    auto refusal = alert();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message(), "Refreshing paused");
    EXPECT_FALSE(screen->tournamentDetailViewList->isHidden()) << "the tournament held stays on show";
    EXPECT_TRUE(screen->jsonData->success) << "a live refusal is not the record on screen";

    clock.advance(10);
    ASSERT_TRUE(received(kLivePath, 2));
    EXPECT_EQ(alert(), refusal) << "the second refusal stacks no alert";

    // "OK" on a refusal closes the message and leaves the screen in place, unlike the offline
    // alert, so the refreshes go on and the third one is accepted.
    refusal->tap("OK");
    scriptLive(reply(liveTournament()));
    clock.advance(10);
    ASSERT_TRUE(received(kLivePath, 3));
    EXPECT_FALSE(screen->tournamentDetailViewList->isHidden());
    EXPECT_FALSE(alert());
}

TEST_F(GameDetail, AnAcceptedLiveReplyWithATournamentBecomesTheRecordOnScreen)
{
    dispatch::VirtualClock clock;
    // Two chances and a share text, which the live replies below either leave alone or replace.
    auto screen = openLoaded(reply(liveTournament(2), R"("share_text":"Rank {rank}")"));
    const auto countdown = screen->timerStart;
    ASSERT_TRUE(countdown);

    // Without a game, or a game without a tournament: nothing taken over.
    for (const char* body : { R"({"success":true})", R"({"success":true,"game":{"wall_url":"x"}})" }) {
        SCOPED_TRACE(body);
        const auto held = screen->jsonData;
        scriptLive(body);
        // Cleared in each round, so that waiting for one request means this round's and not an
        // earlier one.
        sandbox().clearRequests();
        clock.advance(10);
        ASSERT_TRUE(received(kLivePath, 1));
        EXPECT_EQ(screen->jsonData, held);
        EXPECT_EQ(screen->chancesLeft->text(), "2 Chance(s) Left");
    }

    // A live record takes over whole, and the leaderboard and the share
    // text are rebuilt from it at once.
    std::string first = liveTournament(7);
    // The two names have the same length, and replace throws if "Rohan" is not in the text, so a
    // changed fixture would fail here and not go unnoticed.
    first.replace(first.find("Rohan"), 5, "Kiran");
    scriptLive(reply(first));
    sandbox().clearRequests();
    clock.advance(10);
    ASSERT_TRUE(received(kLivePath, 1));
    ASSERT_TRUE(screen->jsonDataLiveTournament);
    EXPECT_EQ(screen->jsonData, screen->jsonDataLiveTournament);
    // The old record had a share text and the live one has none. Its absence shows that the fields
    // are not merged from one record into the other.
    EXPECT_FALSE(screen->jsonData->share_text) << "taken over whole";
    EXPECT_EQ(screen->chancesLeft->text(), "7 Chance(s) Left");
    // A refresh keeps the running countdown. Starting a new one every ten seconds would shift its
    // ticks for no gain.
    EXPECT_EQ(screen->timerStart, countdown);
    EXPECT_TRUE(countdown->isValid());
    EXPECT_EQ((*screen->leaderboardList)[1].name, "Kiran");
    EXPECT_EQ(screen->shareTextMessage, "") << "the live record has no share text";
}

TEST_F(GameDetail, AReplyOlderThanARecordShownIsDroppedWhicheverKindEitherIs)
{
    dispatch::VirtualClock clock;
    // The two ways to make the screen ask: coming back to it uses the web path, ten seconds on the
    // clock the live path.
    enum class Ask { Reload, Refresh };
    const std::string five = reply(liveTournament(5));
    // The first request's reply, one chance, is the slower: it lands after
    // the second's, which shows five chances, or shows no record and leaves
    // the slower one to show.
    const struct {
        const char* what;
        Ask first;
        Ask second;
        std::string secondBody;
        const char* shown;
    } cases[] = {
        { "a reload overtaken by the next appearance's", Ask::Reload, Ask::Reload, five, "5 Chance(s) Left" },
        { "a refresh overtaken by the next refresh", Ask::Refresh, Ask::Refresh, five, "5 Chance(s) Left" },
        { "a refresh overtaken by a reload", Ask::Refresh, Ask::Reload, five, "5 Chance(s) Left" },
        { "a reload overtaken by a refresh", Ask::Reload, Ask::Refresh, five, "5 Chance(s) Left" },
        { "a reload, then a refresh without the tournament", Ask::Reload, Ask::Refresh, R"({"success":true})",
            "1 Chance(s) Left" },
        { "a reload, then a refused refresh", Ask::Reload, Ask::Refresh, R"({"success":false})", "1 Chance(s) Left" },
        { "a reload, then a refused reload", Ask::Reload, Ask::Reload, R"({"success":false})", "1 Chance(s) Left" },
        { "a refresh, then a refused reload", Ask::Refresh, Ask::Reload, R"({"success":false})", "1 Chance(s) Left" },
        { "a refresh, then a reload that does not decode", Ask::Refresh, Ask::Reload, R"({"game":{}})",
            "1 Chance(s) Left" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at two chances, so that neither the 1 nor the 5 expected later can be left over
        // from the first load.
        auto screen = openLoaded(reply(liveTournament(2)));
        const auto pathOf = [](Ask ask) { return ask == Ask::Reload ? kWebPath : kLivePath; };
        const sandbox::ScriptedReply slow { .status = 200, .body = reply(liveTournament(1)), .heldUntil = c.what };
        const sandbox::ScriptedReply fast { .status = 200, .body = c.secondBody };
        // Requests to one path need a sequence, where the first asked gets the slow reply and the
        // second the fast one. On different paths, each path has a reply of its own.
        if (c.first == c.second) {
            sandbox().scriptSequence("GET", pathOf(c.first), { slow, fast });
        } else {
            sandbox().script("GET", pathOf(c.first), slow);
            sandbox().script("GET", pathOf(c.second), fast);
        }
        for (const Ask ask : { c.first, c.second }) {
            // The first load is already in the list for the web path, so the wait looks for a
            // count above this one. Waiting for each request before making the next fixes which of
            // them is older.
            const auto asked = gets(pathOf(ask)).size();
            if (ask == Ask::Reload)
                comeBackTo(screen);
            else
                clock.advance(10);
            ASSERT_TRUE(pumpUntil([&] { return gets(pathOf(ask)).size() > asked; }));
        }
        // The second reply handled: it ends the loading a reload began, or,
        // after two refreshes, shows its chances.
        const bool twoRefreshes = c.first == Ask::Refresh && c.second == Ask::Refresh;
        ASSERT_TRUE(pumpUntil(
            [&] { return twoRefreshes ? screen->chancesLeft->text() == c.shown : screen->loaderLbl->isHidden(); }));
        // The slow reply lands after the second has been handled. If five chances are on screen it
        // is older than the record shown and is dropped; if the second brought no record, it is
        // still the newest one to have.
        sandbox().release(c.what);
        quiet();
        EXPECT_EQ(screen->chancesLeft->text(), c.shown);
        // The text begins with the number, so its first character less '0' gives the value
        // expected in the record: '5' gives 5.
        EXPECT_EQ(screen->jsonData->game->tournament->plays_left, c.shown[0] - '0');
        EXPECT_FALSE(alert());
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(GameDetail, WhicheverReplyShowsTheRecordStartsTheCountdown)
{
    // A reload slower than the first refresh: the refresh's record is the
    // one shown, and the reload's reply is dropped as older.
    for (const bool comingBack : { false, true }) {
        SCOPED_TRACE(comingBack ? "coming back" : "a first opening");
        // Ticks 0.6 s apart from the appearance or from the refresh at 10 s
        // meet one second left, then the end.
        dispatch::VirtualClock clock(at(kEndsAt) - dispatch::seconds(11.7));
        std::shared_ptr<RuvoGameDetailVC> screen;
        // Coming back, there is already a record and a countdown; at a first opening there is
        // neither, and the refresh has to start the countdown.
        if (comingBack)
            screen = openLoaded(reply(liveTournament(1)));
        sandbox().clearRequests();
        const std::string reload = comingBack ? "reload coming back" : "first load";
        // Held until after the refresh, so that the reload is asked for first and answered last.
        scriptWeb(reply(liveTournament(1)), reload);
        scriptLive(reply(liveTournament(3)));
        if (comingBack)
            comeBackTo(screen);
        else
            screen = open();
        // The refresh fires now, with 1.7 s left before the end, and its three chances are shown
        // while the loader's request is still open.
        clock.advance(10);
        ASSERT_TRUE(pumpUntil([&] { return screen->chancesLeft->text() == "3 Chance(s) Left"; }));
        sandbox().release(reload);
        quiet();
        // One request on each path so far, so the web request counted at the end can come from the
        // countdown alone.
        ASSERT_EQ(gets(kLivePath).size(), 1u);
        ASSERT_EQ(gets(kWebPath).size(), 1u);
        EXPECT_EQ(screen->chancesLeft->text(), "3 Chance(s) Left");
        ASSERT_TRUE(screen->timerStart);
        EXPECT_FALSE(screen->gameEndsIn->isHidden());
        EXPECT_TRUE(screen->playBtn->isEnabled());

        // Opened first, the countdown ticks from the refresh: at 10.6 s with 1.1 s left, at 11.2 s
        // with 0.5 s left, which is the end. Coming back, it ticks from the appearance: at 10.2 s
        // with 1.5 s left, at 10.8 s with 0.9 s left. Either way the label reads one second here,
        // and the next 0.6 s passes the end.
        clock.advance(0.6);
        EXPECT_EQ(screen->gameEndsIn->text(), "00h:00m:01s");
        clock.advance(0.6);
        EXPECT_TRUE(received(kWebPath, 2)) << "the end reloads the screen";
        host.navigation->popToRootViewController(false);
    }
}

// Coming back, the countdown runs from the record held whatever the reloads
// bring. An end passed while the screen was covered used to leave the bar over
// Play at the time it read when the user left: the zero stopped the countdown
// and reloaded, and nothing wrote the zero.
TEST_F(GameDetail, ComingBackTheCountdownRunsFromTheRecordHeldWhateverTheReloadBrings)
{
    // One of the failures points MAIN_URL elsewhere, so it is saved here and put back after each
    // round.
    const auto mainURL = Ruvo::MAIN_URL.get();
    const struct {
        const char* name;
        std::function<void()> script;
    } failures[] = {
        { "refused", [] { scriptWeb(R"({"success":false})"); } },
        { "refused with a message", [] { scriptWeb(R"({"success":false,"message":"Tournament over"})"); } },
        { "a reload that does not decode", [] { scriptWeb("<html>Bad gateway</html>", "", 502); } },
        { "a refused connection",
            [] { Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/"); } },
    };
    for (const auto& failure : failures) {
        for (const bool endPassed : { false, true }) {
            SCOPED_TRACE(std::string(failure.name) + (endPassed ? ", the end passed while away" : ""));
            dispatch::VirtualClock clock(at(kEndsAt) - dispatch::seconds(60));
            auto screen = openLoaded(reply(liveTournament()));
            clock.advance(0.6);
            ASSERT_EQ(screen->gameEndsIn->text(), "00h:00m:59s");

            // Covering the screen stops its countdown, so the label keeps the 59 seconds it last
            // showed.
            host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
            // The end was 59.4 s away, so two minutes put it about a minute in the past.
            if (endPassed)
                clock.advance(120);
            // Scripted while the screen is covered, so that the reload made on coming back is the
            // one that fails.
            failure.script();
            host.navigation->popViewController(false);
            quiet();
            // Time for two ticks. With the end still ahead, 1.8 s of the sixty have then been
            // counted and 58.2 s are left. With the end passed, the two ticks must leave the zero
            // written and the countdown over.
            clock.advance(1.2);
            quiet();
            EXPECT_EQ(screen->gameEndsIn->text(), endPassed ? "00h:00m:00s" : "00h:00m:58s");
            // Short-circuits when there is no timer, so a dropped timer and an invalid one both
            // count as stopped.
            EXPECT_EQ(screen->timerStart && screen->timerStart->isValid(), !endPassed);

            // Just the refusal with a message puts up an alert; it is closed here so that it does
            // not stay over the next round.
            if (auto shown = alert())
                shown->tap("OK");
            host.navigation->popToRootViewController(false);
            Ruvo::MAIN_URL.set(mainURL);
        }
    }
}

TEST_F(GameDetail, PlayIsOnOnlyWhileTheRecordSaysWhetherTheTournamentIsLive)
{
    // What counts is whether is_live has a value, not which one: false turns Play on as well.
    // Null, a missing field and a reply without a game all leave it off. The known cases come
    // first, so Play has to be turned off again.
    const struct {
        std::string body;
        bool known;
    } cases[] = {
        { reply(R"("is_live":true)"), true },
        { reply(R"("is_live":false)"), true },
        { reply(R"("is_live":null)"), false },
        { reply(R"("plays_left":1)"), false },
        { R"({"success":true})", false },
    };
    auto screen = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        scriptWeb(c.body);
        comeBackTo(screen);
        quiet();
        EXPECT_EQ(screen->playBtn->isEnabled(), c.known);
        EXPECT_EQ(screen->playBtn->backgroundColor(),
            RuvoUtility::colorFromHex(c.known ? std::string(kPrimary) : std::string("#dadada")));
        EXPECT_EQ(screen->gameEndsIn->isHidden(), !c.known);
    }
}

TEST_F(GameDetail, TwoWebRepliesLeaveOneCountdownTicking)
{
    // An hour before the end, so no zero comes near and the timers change for the reload alone.
    dispatch::VirtualClock clock(at(kEndsAt) - std::chrono::hours(1));
    auto screen = openLoaded(reply(liveTournament()));
    auto first = screen->timerStart;
    scriptWeb(reply(liveTournament()));
    // Called directly, without covering the screen, so nothing but the reply itself can stop the
    // first countdown. Were it left running, two timers would write the same label.
    screen->getTournamentData();
    ASSERT_TRUE(received(kWebPath, 2));
    auto second = screen->timerStart;
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->isValid());
    EXPECT_TRUE(second->isValid());
}

TEST_F(GameDetail, TheCountdownShowsHoursMinutesAndSecondsLeft)
{
    using namespace std::chrono;
    // Hours are not carried into days, so 51 and 120 stay as they are, and part of a second is
    // dropped: 59.9 s reads 59. The last two cases choose the target. With a start already past,
    // the end is counted to, even if is_live is false; with a start still to come, the start is
    // the target.
    const struct {
        const char* members;
        dispatch::Duration left;
        const char* text;
    } cases[] = {
        { R"("is_live":true,"ends_at":"2031-04-06T09:00:00.000+00:00")", hours(51) + minutes(4) + seconds(5), "51h:04m:05s" },
        { R"("is_live":true,"ends_at":"2031-04-06T09:00:00.000+00:00")", hours(120), "120h:00m:00s" },
        { R"("is_live":true,"ends_at":"2031-04-06T09:00:00.000+00:00")", milliseconds(59900), "00h:00m:59s" },
        { R"("is_live":false,"starts_at":"2031-01-01T00:00:00.000+00:00","ends_at":"2031-04-06T09:00:00.000+00:00")",
            minutes(10), "00h:10m:00s" },
        { R"("starts_at":"2031-04-06T09:00:00.000+00:00","ends_at":"2031-09-01T00:00:00.000+00:00")", minutes(10),
            "00h:10m:00s" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The first tick comes 0.6 s after the reply is shown.
        dispatch::VirtualClock clock(at(kEndsAt) - c.left - dispatch::seconds(0.6));
        auto screen = openLoaded(reply(c.members));
        // The clock was set 0.6 s earlier than the time to be shown, so at this tick exactly that
        // time is left.
        clock.advance(0.6);
        EXPECT_EQ(screen->gameEndsIn->text(), c.text);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(GameDetail, ATargetThatDoesNotReadLeavesTheLabelAndTheTimer)
{
    // Three kinds of end that give no target: an empty text, a word that is no date, and no field
    // at all.
    dispatch::VirtualClock clock;
    for (const char* members : { R"("is_live":true,"ends_at":"")", R"("is_live":true,"ends_at":"tomorrow")",
             R"("is_live":true)" }) {
        SCOPED_TRACE(members);
        auto screen = openLoaded(reply(members));
        // A text the countdown would not write, so that finding it after two ticks means the label
        // was left alone.
        screen->gameEndsIn->setText("before");
        clock.advance(1.2);
        EXPECT_EQ(screen->gameEndsIn->text(), "before");
        ASSERT_TRUE(screen->timerStart);
        EXPECT_TRUE(screen->timerStart->isValid());
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(GameDetail, TheStartCountdownsZeroReloadsTwiceAndClosesWhatTheScreenPresents)
{
    // The first tick falls 0.5 s before the start.
    dispatch::VirtualClock clock(at(kStartsAt) - dispatch::seconds(1.1));
    const std::string waiting = reply(std::string(R"("starts_at":")") + kStartsAt + R"(","ends_at":")" + kEndsAt + "\"");
    auto screen = openLoaded(waiting);
    // Set by hand, so the zero read after the tick must have been written by that tick and cannot
    // be left over.
    screen->gameEndsIn->setText("00h:00m:01s");
    auto countdown = screen->timerStart;
    // Stands for something the screen shows over itself, which the start of the tournament has to
    // close.
    auto shown = std::make_shared<ui::ViewController>();
    screen->present(shown, false);
    sandbox().clearRequests();

    // Now the start has passed: the reloads bring a live tournament.
    scriptWeb(reply(liveTournament()));
    // The tick leaves 0.5 s, no whole second, which already counts as zero. It stops the
    // countdown, writes the zero, dismisses what is presented and asks for the tournament twice.
    clock.advance(0.6);
    EXPECT_FALSE(countdown->isValid());
    EXPECT_EQ(screen->gameEndsIn->text(), "00h:00m:00s");
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(shown->dismissedAnimated(), true);
    ASSERT_TRUE(received(kWebPath, 2));
    EXPECT_TRUE(screen->playBtn->isEnabled());
    // The live record brought by the reloads has an end to count to, so a new countdown runs in
    // place of the one just stopped.
    EXPECT_TRUE(screen->timerStart && screen->timerStart->isValid());

    // Both reloads have been made by now. If each had left a refresh timer behind, ten seconds
    // would bring more than one live request.
    sandbox().clearRequests();
    clock.advance(10);
    EXPECT_TRUE(received(kLivePath, 1)) << "one refresh timer";
}

TEST_F(GameDetail, OfflineAtTheStartCountdownsZeroTheOfflineAlertStaysUntilAnswered)
{
    // Both rounds matter: closing what the screen presents must not also close the alert that the
    // reloads put up at the same moment.
    for (const bool presenting : { false, true }) {
        SCOPED_TRACE(presenting ? "over what the screen presents" : "with nothing presented");
        dispatch::VirtualClock clock(at(kStartsAt) - dispatch::seconds(1.1));
        auto screen = openLoaded(reply(std::string(R"("starts_at":")") + kStartsAt + "\""));
        auto shown = std::make_shared<ui::ViewController>();
        if (presenting)
            screen->present(shown, false);
        // The network goes after the record has loaded, so the countdown still runs and its
        // reloads are what find the screen offline.
        net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
        clock.advance(0.6);
        quiet();
        if (presenting) {
            EXPECT_EQ(shown->dismissedAnimated(), true);
        }
        auto offline = alert();
        ASSERT_TRUE(offline);
        EXPECT_EQ(offline->title(), "No Internet Connection");
        EXPECT_TRUE(offline->tap("OK"));
        EXPECT_NE(host.navigation->topViewController(), screen);
        // The override is not tied to a screen, so it is put back before the next round opens one.
        net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, net::NetworkReachability::reachable });
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(GameDetail, TheEndCountdownsZeroReloadsOnceAndDismissesNothing)
{
    dispatch::VirtualClock clock(at(kEndsAt) - dispatch::seconds(1.1));
    auto screen = openLoaded(reply(liveTournament()));
    auto shown = std::make_shared<ui::ViewController>();
    screen->present(shown, false);
    sandbox().clearRequests();
    // The new record moves the end to 2035, so the reload gives the countdown a target far ahead.
    scriptWeb(reply(R"("is_live":true,"ends_at":"2035-01-01T00:00:00.000+00:00")"));
    clock.advance(0.6);
    ASSERT_TRUE(received(kWebPath, 1));
    // At the end, unlike at the start, whatever the screen has put up stays there.
    EXPECT_EQ(screen->presentedViewController(), shown);
}

TEST_F(GameDetail, TheStartZeroWithNothingPresentedKeepsTheHostsPresentation)
{
    dispatch::VirtualClock clock(at(kStartsAt) - dispatch::seconds(1.1));
    scriptWeb(reply(std::string(R"("starts_at":")") + kStartsAt + "\""));
    // The screen sits inside a navigation controller that the host presents, and presents nothing
    // itself. Closing something at the zero could then take the host's modal away, with the screen
    // in it.
    auto modal = ui::NavigationController::withRoot(std::make_shared<ui::ViewController>());
    host.navigation->present(modal, false);
    // Made from the registry and pushed by hand, because here it belongs in the modal's stack and
    // not in the host's.
    auto screen = ui::ScreenRegistry::shared().makeController<RuvoGameDetailVC>("RuvoGameDetailVC");
    modal->pushViewController(screen, false);
    ASSERT_TRUE(received(kWebPath, 1));
    clock.advance(0.6);
    // The list was not cleared, so three are the first load and the two reloads made at the start.
    EXPECT_TRUE(received(kWebPath, 3));
    EXPECT_EQ(host.navigation->presentedViewController(), modal);
}

TEST_F(GameDetail, ATargetLongPastReloadsOnceThenShowsZero)
{
    // The end had passed 90 s before the screen opened, so the first tick already finds nothing
    // left to count.
    dispatch::VirtualClock clock(at(kEndsAt) + dispatch::seconds(90));
    auto screen = openLoaded(reply(liveTournament()));
    sandbox().clearRequests();
    clock.advance(0.6);
    ASSERT_TRUE(received(kWebPath, 1));
    ASSERT_TRUE(screen->timerStart);
    // The reload brought the same past end. The second tick writes the zero and drops the timer
    // instead of asking again, or the screen would reload without end.
    clock.advance(0.6);
    EXPECT_EQ(screen->gameEndsIn->text(), "00h:00m:00s");
    EXPECT_FALSE(screen->timerStart);
    // Five seconds hold several more ticks, so the count would rise if the countdown were still
    // reloading.
    clock.advance(5);
    quiet();
    EXPECT_EQ(gets(kWebPath).size(), 1u);
}

TEST_F(GameDetail, AReplyForACoveredScreenShowsButStartsNoCountdown)
{
    dispatch::VirtualClock clock;
    scriptWeb(reply(liveTournament()), "web");
    auto screen = open();
    // Covered while its reply is still held, so the record arrives at a screen that is not in
    // view. Its labels are filled in for the return, but a countdown waits until the screen is
    // shown.
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    sandbox().release("web");
    ASSERT_TRUE(received(kWebPath, 1));
    EXPECT_TRUE(screen->jsonData);
    EXPECT_EQ(screen->chancesLeft->text(), "2 Chance(s) Left");
    EXPECT_TRUE(screen->playBtn->isEnabled());
    EXPECT_FALSE(screen->timerStart);
}

TEST_F(GameDetail, AScreenLetGoOfIsNotKeptByItsRequestsOrTimers)
{
    dispatch::VirtualClock clock;
    scriptWeb(reply(liveTournament()), "web");
    // The pointer returned is kept just as a weak one, so the navigation stack is the owner left,
    // and popping should free the screen.
    std::weak_ptr<RuvoGameDetailVC> weak = open();
    host.navigation->popToRootViewController(false);
    pump();
    EXPECT_FALSE(weak.lock()) << "released before its reply";
    // The reply comes for a screen that is already gone and must be dropped without trouble.
    sandbox().release("web");
    quiet();
    sandbox().clearRequests();
    // Time for six refreshes, so a timer that outlived the screen would show up in the list.
    clock.advance(60);
    quiet();
    EXPECT_TRUE(sandbox().requests().empty());
}

TEST_F(GameDetail, TheHeaderPanelAndOneStatusBarBand)
{
    auto screen = openLoaded(reply(liveTournament()));
    // A second appearance, which must not add a second band to the one already there.
    comeBackTo(screen);
    EXPECT_EQ(screen->bgView->layer().cornerRadius, 10);
    // Just the two bottom corners are rounded, so the panel stays square along its top edge.
    EXPECT_EQ(screen->bgView->layer().maskedCorners, ui::Layer::kBottomLeft | ui::Layer::kBottomRight);
    EXPECT_TRUE(screen->bgView->clipsToBounds());
    EXPECT_EQ(screen->bgView->backgroundColor(), RuvoUtility::colorFromHex(kPrimary));
    EXPECT_EQ(bands(*screen), 1u);
}
