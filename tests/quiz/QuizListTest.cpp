/*
 * Checks the quiz list screen from its first load to leaving it, with replies scripted in a
 * sandbox and time moved by hand. A test scripts a reply, opens the list, which sends the request,
 * then moves the clock, covers and uncovers the screen or releases a held reply. What it reads
 * back are the cards, the timers still valid and the number of list requests. A reply must be
 * scripted before the step that asks for it, and the clock's start is the zero that all card times
 * are counted from.
 */
#include "QuizHomeFixture.h"

#include "core/RuvoUtility.h"
#include "core/widgets/RuvoQuizListTableViewCell.h"
#include "quiz/RuvoQuizHistoryViewController.h"
#include "quiz/RuvoQuizListViewController.h"
#include "support/CountdownCardList.h"
#include "support/RowsShown.h"

#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/graphics/CornerMask.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/text/DateFormatter.h>
#include <ruvo/platform/ui/ImageView.h>

using namespace ruvo;

namespace {

// The quiz list on the virtual clock, against the sandbox; the cards are
// filled, and their countdowns started, at the clock's start.
class QuizListTest : public test::QuizHomeFixture {
protected:
    static constexpr const char* kListPath = "/api/quiz_games";

    // The server time `seconds` after the virtual clock's start.
    static std::string serverTime(double seconds)
    {
        // The milliseconds matter because some targets are fractional: kAhead ends in .6, and
        // whole seconds would move the tick at which its text is checked.
        text::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZ");
        formatter.setTimeZone("UTC");
        return formatter.format(dispatch::VirtualClock::defaultStart() + dispatch::seconds(seconds));
    }

    // A quiz counting down to `toSeconds` after the clock's start.
    static Json quiz(std::int64_t id, bool live, double toSeconds, const std::string& name = "")
    {
        // The countdown's target is the end of a live quiz and the start of one that is not. So
        // quiz(2, false, 7200) starts two hours after the clock's start, ends an hour later and
        // has a prize of 200, while quiz(1, true, 3600) began an hour before the clock's start and
        // ends an hour after it.
        return { { "id", id }, { "name", name.empty() ? "Quiz " + std::to_string(id) : name },
            { "banner_url", url("/images/banner-" + std::to_string(id) + ".png") },
            { "starts_at", live ? serverTime(-3600) : serverTime(toSeconds) },
            { "ends_at", live ? serverTime(toSeconds) : serverTime(toSeconds + 3600) }, { "is_live", live },
            { "prize", 100 * id }, { "currency_label", "Coins" }, { "currency_icon", url("/images/coin.png") } };
    }

    // A reply held until the test releases `heldUntil` lets it look at the
    // screen before the reply lands.
    static void scriptList(const std::vector<Json>& games, const std::string& heldUntil = "")
    {
        sandbox().script("GET", kListPath,
            { .status = 200, .body = Json { { "success", true }, { "games", Json(games) } }.dump(), .heldUntil = heldUntil });
    }

    // The list as the facade opens it, once its first load has ended.
    std::shared_ptr<RuvoQuizListViewController> openList()
    {
        Ruvo::sharedInstance().openRuvoQuizListPage(host.navigation);
        auto list = std::dynamic_pointer_cast<RuvoQuizListViewController>(top());
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed cast is
        // recorded here and null is returned. Callers have to assert the pointer themselves before
        // they use it.
        EXPECT_TRUE(list);
        if (list) {
            EXPECT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden(); }));
        }
        return list;
    }

    // Each quiz is a section of its own with one row, so the section is the quiz's place in the
    // reply, counted from 0. The result is null for a card that is not on screen, which callers
    // must allow for.
    static std::shared_ptr<RuvoQuizListTableViewCell> card(const RuvoQuizListViewController& list, int section)
    {
        return std::dynamic_pointer_cast<RuvoQuizListTableViewCell>(list.quizListView->cellForRow({ section, 0 }));
    }

    static std::size_t runningTimers(const RuvoQuizListViewController& list)
    {
        // Counts by validity and not by the size of the map, so a timer that was stopped but is
        // still in the map adds nothing.
        std::size_t running = 0;
        for (const auto& [section, timer] : list.timerStart)
            running += timer->isValid();
        return running;
    }

    // Covers the list with another screen and uncovers it again.
    void reappear(const RuvoQuizListViewController& list)
    {
        // Uncovering the list makes it load again, so the reply for that load has to be scripted
        // before this call. Waiting for the loader to hide means the load has ended, whether or
        // not it brought cards.
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popViewController(false);
        EXPECT_TRUE(test::pumpUntil([&] { return list.loaderLbl->isHidden(); }));
    }

    // The list as the shared checks of its countdowns drive it.
    test::CountdownCardList countdownCards()
    {
        // The shared checks know neither the reply's format nor how the screen is opened. The
        // first function turns their cards into a body through quiz(), the second opens the list.
        // The second captures this fixture, so the helper must not outlive the test.
        return test::CountdownCardList(sandbox(), host, clock, kListPath, "quizListView",
            [](const std::vector<test::CountdownCardList::Card>& cards) {
                Json games = Json::array();
                for (const auto& c : cards)
                    games.push_back(quiz(c.id, c.live, c.toSeconds));
                return Json { { "success", true }, { "games", games } }.dump();
            },
            [this] { return std::shared_ptr<ui::ViewController>(openList()); });
    }

    // Takes a time counted from the clock's start and moves by the difference: with the clock at
    // 0.5, advanceTo(0.6) moves it by 0.1. Calls within a test therefore go forward in time.
    void advanceTo(double seconds) { clock.advance(seconds - dispatch::toSeconds(clock.now() - clock.defaultStart())); }

    // The framework builds a new fixture for each test, so no test inherits the time another one
    // reached.
    dispatch::VirtualClock clock;
};

TEST_F(QuizListTest, EveryAppearanceLoadsTheListOfCards)
{
    // The accented name checks that the title is put in capitals beyond ASCII: "quiz été" has to
    // show as "QUIZ ÉTÉ".
    scriptList({ quiz(1, true, 3600, "quiz été"), quiz(2, false, 7200), quiz(3, true, 900) });
    auto list = openList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->quizListView->numberOfSections(), 3);
    for (int section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        EXPECT_EQ(list->quizListView->numberOfRows(section), 1);
        EXPECT_EQ(list->heightForRow(*list->quizListView, { section, 0 }), 250);
        EXPECT_EQ(list->heightForHeader(*list->quizListView, section), 10);
        EXPECT_EQ(list->viewForHeader(*list->quizListView, section)->backgroundColor(), graphics::Color::clear());
    }
    auto first = card(*list, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->quizTitle->text(), "QUIZ ÉTÉ");
    EXPECT_EQ(first->quizPrize->text(), "100");
    // Quiz 1 is live and gets the red pill; quiz 2, below, has yet to start and gets the green
    // one.
    EXPECT_EQ(first->quizTime->backgroundColor(), RuvoUtility::colorFromHex("#d02828"));
    EXPECT_EQ(card(*list, 1)->quizTime->backgroundColor(), RuvoUtility::colorFromHex("#479a30"));
    // The tag is the card's section and not the quiz's id: the second card has tag 1 although its
    // quiz has id 2.
    EXPECT_EQ(card(*list, 1)->playBtn->tag(), 1);
    EXPECT_TRUE(sandbox().waitForRequest("GET", "/images/banner-1.png", 5));
    EXPECT_TRUE(sandbox().waitForRequest("GET", "/images/coin.png", 5));

    // The card's own styling.
    ASSERT_TRUE(first->quizTime->layer().mask);
    EXPECT_EQ(first->quizTime->layer().mask->corners, graphics::kCornerTopLeft | graphics::kCornerBottomLeft);
    EXPECT_EQ(first->quizTime->layer().mask->radius, 12);
    EXPECT_TRUE(first->quizTime->clipsToBounds());
    EXPECT_EQ(first->playBtn->backgroundColor(), RuvoUtility::colorFromHex(kPrimary));

    reappear(*list);
    reappear(*list);
    // One request from opening and one from each of the two reappearances.
    EXPECT_EQ(requestCount(kListPath), 3u);
    // The band must not be added again on each appearance, or three appearances would leave three
    // of them on top of each other.
    std::size_t bands = 0;
    for (const auto& subview : list->view()->subviews())
        bands += subview->name() == "statusBarBand";
    EXPECT_EQ(bands, 1u);
}

// The earlier appearance's reply is the slower: it is dropped once the later
// one showed its cards, and shows when the later one brought none (a refusal
// used to count as the reply shown, and the cards sent were lost).
TEST_F(QuizListTest, AListThatALaterAppearanceAskedForAgainShowsOnlyTheLatestReply)
{
    const struct {
        const char* what;
        Json later;
        int cards;
        const char* first;
    } cases[] = {
        { "later cards", Json { { "success", true }, { "games", { quiz(4, true, 3600), quiz(5, true, 3600) } } }, 2,
            "QUIZ 4" },
        { "a later refusal", Json { { "success", false } }, 3, "QUIZ 1" },
    };
    // Both rounds start from a list showing one card, so 1, the count before the two competing
    // replies, can be told from the expected 2 or 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scriptList({ quiz(1, true, 3600) });
        auto list = openList();
        ASSERT_TRUE(list);
        // The name differs per case, so a release lets go of this round's reply and no other.
        const std::string earlier = std::string("earlier reply, ") + c.what;
        scriptList({ quiz(1, true, 3600), quiz(2, true, 3600), quiz(3, true, 3600) }, earlier);
        const auto asked = requestCount(kListPath);
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popViewController(false);
        // The earlier request must have reached the sandbox before the next reply is scripted.
        // Otherwise it could be answered with the later reply, and nothing would be held.
        ASSERT_TRUE(test::pumpUntil([&] { return requestCount(kListPath) == asked + 1; }));
        sandbox().script("GET", kListPath, { 200, c.later.dump() });
        reappear(*list);
        // The earlier reply lands after the later load has ended. In the first case the two later
        // cards have to stay; in the second its three cards have to appear, as the refusal brought
        // none.
        sandbox().release(earlier);
        settle();
        EXPECT_EQ(list->quizListView->numberOfSections(), c.cards);
        ASSERT_TRUE(card(*list, 0));
        EXPECT_EQ(card(*list, 0)->quizTitle->text(), c.first);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizListTest, ACardCountsHoursToItsStartOrWhileLiveToItsEnd)
{
    // The long part is 51 * 3600 + 4 = 183604 seconds. The extra 0.6 is used up by the first tick,
    // so at that tick exactly 51h:00m:04s remain. Two days and three hours show as 51 hours
    // because hours are not carried into days.
    constexpr double kAhead = 0.6 + (2 * 24 + 3) * 3600 + 4;
    scriptList({ quiz(1, false, kAhead), quiz(2, true, kAhead) });
    auto list = openList();
    ASSERT_TRUE(list);
    const auto before = card(*list, 0)->quizTime->text();
    advanceTo(0.5);
    EXPECT_EQ(card(*list, 0)->quizTime->text(), before) << "unchanged until the first tick";
    advanceTo(0.6);
    EXPECT_EQ(card(*list, 0)->quizTime->text(), "Start in: 51h:00m:04s");
    EXPECT_EQ(card(*list, 1)->quizTime->text(), "Ends in: 51h:00m:04s");
}

// The countdown's red or green pill shows with its text only, from the card's
// filling on: not for a target that does not read as a time.
TEST_F(QuizListTest, TheTimePillShowsOnlyWithItsText)
{
    auto unreadable = quiz(2, false, 7200);
    // The quiz is not live, so its start is what the card counts to. Its end still reads as a
    // time, and the card must not fall back on it.
    unreadable["starts_at"] = "soon";
    scriptList({ quiz(1, true, 7200), unreadable });
    auto list = openList();
    ASSERT_TRUE(list);
    // 0.0 looks at the cards as they were filled, 0.6 at the first tick and 1.8 at a later moment,
    // so a tick that brought the pill back would be seen.
    for (const double at : { 0.0, 0.6, 1.8 }) {
        SCOPED_TRACE(at);
        advanceTo(at);
        EXPECT_FALSE(card(*list, 0)->quizTime->isHidden());
        EXPECT_TRUE(card(*list, 0)->quizTime->text().starts_with("Ends in: ")) << card(*list, 0)->quizTime->text();
        EXPECT_TRUE(card(*list, 1)->quizTime->isHidden()) << "nothing to count down to";
    }
}

TEST_F(QuizListTest, ACardInViewAtItsTargetReloadsTheListOnce)
{
    // Two cards reach their targets on the same tick.
    scriptList({ quiz(1, true, 1.0), quiz(2, false, 1.0), quiz(3, true, 3600) });
    auto list = openList();
    ASSERT_TRUE(list);
    // Holding the reload's reply keeps the list between the zero and the new cards, so the stopped
    // timers can be counted before new ones start.
    scriptList({ quiz(1, true, 7200), quiz(2, true, 7200), quiz(3, true, 3600) }, "reload");
    // At this tick the first two cards have 0.4 seconds left, less than one whole second, and that
    // counts as reached. The third card's timer stops as well, though it has almost an hour to go.
    advanceTo(0.6);
    EXPECT_EQ(runningTimers(*list), 0u);
    sandbox().release("reload");
    ASSERT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden() && requestCount(kListPath) == 2; }));
    // A second reload, asked for by the other card that reached zero, would need time to arrive.
    // Without this wait the count below could be read too early to show it.
    settle();
    EXPECT_EQ(requestCount(kListPath), 2u);
    EXPECT_EQ(runningTimers(*list), 3u);
}

TEST_F(QuizListTest, ACardOutOfViewAtItsTargetReloadsNothing)
{
    // Three cards fill the screen; the fourth lies below it.
    scriptList({ quiz(1, true, 3600), quiz(2, true, 3600), quiz(3, true, 3600), quiz(4, true, 1.0) });
    auto list = openList();
    ASSERT_TRUE(list);
    // Makes sure the card really is out of view; if it were on screen, the count of requests below
    // would say nothing about hidden cards.
    ASSERT_FALSE(card(*list, 3));
    advanceTo(3);
    settle();
    EXPECT_EQ(requestCount(kListPath), 1u);
}

TEST_F(QuizListTest, APassedTargetTheServerKeepsSendingReloadsOnlyOnce)
{
    // The start lies 90 seconds before the clock's start, and the same reply also answers the
    // reload, so the new card has passed its target too.
    scriptList({ quiz(1, false, -90) });
    auto list = openList();
    ASSERT_TRUE(list);
    advanceTo(0.6);
    ASSERT_TRUE(test::pumpUntil([&] { return requestCount(kListPath) == 2 && list->loaderLbl->isHidden(); }));
    settle();
    advanceTo(1.2);
    // The remaining time stops at zero and does not turn negative. No timer is left running
    // either, so moving on to 10 seconds brings no third request.
    EXPECT_EQ(card(*list, 0)->quizTime->text(), "Start in: 00h:00m:00s");
    EXPECT_EQ(runningTimers(*list), 0u);
    advanceTo(10);
    settle();
    EXPECT_EQ(requestCount(kListPath), 2u);
}

// A card's countdown used to come with its first tick, 0.6 s after the card
// was filled: until then it showed none, and a picture taken at once no pill.
TEST_F(QuizListTest, ACardShowsItsCountdownAsItIsFilled)
{
    countdownCards().expectCountdownAsFilled();
}

TEST_F(QuizListTest, ComingBackTheCardsCountAgainWhateverTheReloadBrings)
{
    countdownCards().expectCountingOnComingBack();
}

TEST_F(QuizListTest, AZeroWhoseReloadBringsNoCardsLetsTheOtherCardsCountOn)
{
    countdownCards().expectCountingOnAfterAZero();
}

TEST_F(QuizListTest, OfflineAtTheReloadTheAlertsOKLeaves)
{
    scriptList({ quiz(1, true, 1.0) });
    auto list = openList();
    ASSERT_TRUE(list);
    // Goes offline after the first load, so the cards are there and it is the reload at their zero
    // that finds no connection. No request is sent for it, hence the single one counted at the
    // end.
    setOnline(false);
    advanceTo(0.6);
    // The presentation's animation.
    advanceTo(2);
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "No Internet Connection");
    EXPECT_TRUE(shown->tap("OK"));
    advanceTo(4);
    EXPECT_TRUE(test::pumpUntil([&] { return top() == host.root; }));
    settle();
    EXPECT_EQ(requestCount(kListPath), 1u);
}

TEST_F(QuizListTest, ACoveredListCountsNothing)
{
    scriptList({ quiz(1, true, 5), quiz(2, false, 8) });
    auto list = openList();
    ASSERT_TRUE(list);
    // Covers the list before the first tick. Both targets, 5 and 8, then pass by the time the
    // clock reaches 20, and neither may cause a reload.
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    EXPECT_EQ(runningTimers(*list), 0u);
    advanceTo(20);
    settle();
    EXPECT_EQ(requestCount(kListPath), 1u);
}

TEST_F(QuizListTest, AReplyLandingOnACoveredListStartsNoTimerUntilItIsShown)
{
    // The delay leaves time to cover the list before its reply lands. openList() would not do
    // here, as it waits for the load to end.
    sandbox().script("GET", kListPath,
        { .status = 200,
            .body = Json { { "success", true }, { "games", Json(std::vector { quiz(1, true, 3600) }) } }.dump(),
            .delaySeconds = 0.3 });
    Ruvo::sharedInstance().openRuvoQuizListPage(host.navigation);
    auto list = std::dynamic_pointer_cast<RuvoQuizListViewController>(top());
    ASSERT_TRUE(list);
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    ASSERT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden(); }));
    EXPECT_EQ(list->quizListView->numberOfSections(), 1);
    // Laying out builds the cells of the new cards, the step at which a countdown could start
    // while the list is still covered.
    list->quizListView->layoutIfNeeded();
    EXPECT_EQ(runningTimers(*list), 0u);

    host.navigation->popViewController(false);
    ASSERT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden(); }));
    // Uncovering loads the list again, and this time the card's timer runs.
    EXPECT_EQ(requestCount(kListPath), 2u);
    ASSERT_TRUE(card(*list, 0));
    EXPECT_EQ(runningTimers(*list), 1u);
}

TEST_F(QuizListTest, RepliesWithoutCardsKeepTheOldOnes)
{
    scriptList({ quiz(1, true, 3600), quiz(2, true, 3600) });
    auto list = openList();
    ASSERT_TRUE(list);
    // None of these replies brings a list of usable cards, so the two cards on screen must outlast
    // them all. Content of the wrong form leaves one line in the console; a refusal, a message or
    // a lost connection leaves none.
    const struct {
        const char* what;
        std::string body; // empty: the connection is refused
        std::optional<std::string> alertMessage;
        std::size_t consoleLines;
    } cases[] = {
        { "refused with a message", R"({"success": false, "message": "Quizzes are resting"})", "Quizzes are resting", 0 },
        { "no games, with a message", R"({"success": true, "message": "No quizzes today"})", "No quizzes today", 0 },
        { "refused without a message", R"({"success": false})", std::nullopt, 0 },
        { "a body that is not JSON", "<html>busy</html>", std::nullopt, 1 },
        { "games that are no list", R"({"success": true, "games": {}})", std::nullopt, 1 },
        { "a game without its prize", R"({"success": true, "games": [{"id": 1}]})", std::nullopt, 1 },
        { "no success", R"({"games": []})", std::nullopt, 1 },
        { "no reply", "", std::nullopt, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The address is shared by the whole program. It is put back as soon as the reload has
        // ended, so the next case reaches the sandbox again.
        const auto sandboxAddress = Ruvo::MAIN_URL.get();
        if (c.body.empty())
            Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
        else
            sandbox().script("GET", kListPath, { 200, c.body });
        log::Capture console;
        reappear(*list);
        Ruvo::MAIN_URL.set(sandboxAddress);
        EXPECT_EQ(list->quizListView->numberOfSections(), 2);
        EXPECT_TRUE(list->view()->isUserInteractionEnabled());
        auto shown = std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
        // Comparing optionals covers both outcomes at once: no alert gives nullopt, and an alert
        // has to carry exactly the expected message.
        EXPECT_EQ(shown ? std::optional(shown->message()) : std::nullopt, c.alertMessage);
        if (shown) {
            EXPECT_EQ(shown->title(), "Alert");
            // Closes the alert so that the next case does not find it still presented and take it
            // for its own.
            EXPECT_TRUE(shown->tap("OK"));
        }
        EXPECT_EQ(console.lines().size(), c.consoleLines);
    }

    // A success with an empty list of games is a proper answer and does clear the cards, unlike
    // the replies above.
    scriptList({});
    reappear(*list);
    EXPECT_EQ(list->quizListView->numberOfSections(), 0);
    EXPECT_EQ(runningTimers(*list), 0u);
}

TEST_F(QuizListTest, ACardAndItsPlayButtonOpenTheQuizHome)
{
    scriptList({ quiz(1, true, 3600), quiz(2, true, 3600, "friday quiz") });
    auto list = openList();
    ASSERT_TRUE(list);
    // Both ways in have to lead to the same quiz: section 1 holds quiz 2, so its id and its name
    // in capitals are expected on the home screen.
    const std::function<void()> taps[] = {
        [&] { list->quizListView->select({ 1, 0 }); },
        [&] { card(*list, 1)->playBtn->sendActions(ui::ControlEvent::TouchUpInside); },
    };
    for (const auto& tap : taps) {
        tap();
        auto home = std::dynamic_pointer_cast<RuvoQuizViewController>(top());
        ASSERT_TRUE(home);
        EXPECT_EQ(home->getQuizId, 2);
        EXPECT_EQ(home->topTitle, "FRIDAY QUIZ");
        EXPECT_TRUE(lastPushAnimated());
        EXPECT_EQ(runningTimers(*list), 0u) << "leaving stops every countdown";
        settle();
        host.navigation->popViewController(false);
        ASSERT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden(); }));
    }
    // One load from opening and one after each of the two returns. The return from the history
    // further down loads once more, after this count.
    EXPECT_EQ(requestCount(kListPath), 3u);

    list->view()->find<ui::Button>("historyBtn")->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_TRUE(std::dynamic_pointer_cast<RuvoQuizHistoryViewController>(top()));
    EXPECT_TRUE(lastPushAnimated());
    settle();
    host.navigation->popViewController(false);
    ASSERT_TRUE(test::pumpUntil([&] { return list->loaderLbl->isHidden(); }));
    list->view()->find<ui::Button>("backBtn")->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(top(), host.root);
}

} // namespace

// A card reused for a quiz whose time does not read used to keep, for good,
// the countdown of the quiz it showed before.
TEST_F(QuizListTest, AReusedCardShowsWhatAFreshCardOfItsQuizShows)
{
    scriptList({ quiz(1, true, 3600), quiz(2, false, 7200) });
    auto reused = openList();
    ASSERT_TRUE(reused);
    advanceTo(0.6);
    // The first card must already show a countdown, or there would be nothing for the reused card
    // to keep.
    ASSERT_NE(card(*reused, 0)->quizTime->text(), "");

    auto unread = quiz(3, true, 3600);
    // Quiz 3 is live, so its end is the target that has to be unreadable.
    unread["ends_at"] = "soon";
    const std::vector<Json> second { unread, quiz(4, true, 900) };
    // The new cards have to arrive inside this function, so that the rows returned are those of
    // the refilled table. They are then compared with a newly opened list given the same reply.
    const auto shownReused = test::rowsShownWhenRefilled(*reused->quizListView, [&] {
        scriptList(second);
        reappear(*reused);
    });
    host.navigation->popViewController(false);

    scriptList(second);
    auto fresh = openList();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(shownReused, test::rowsShown(*fresh->quizListView));
}
