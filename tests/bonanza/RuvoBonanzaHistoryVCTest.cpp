/*
 * Drives the bonanza history screen against the sandbox, from its request to the rows, messages
 * and alerts it shows. A test scripts a reply, pushes the screen on the host's navigation stack,
 * pumps the main loop until the loading label hides and then reads the table. The reply has to be
 * scripted before the push, because the screen asks for it as it appears. Some tests hold a reply
 * back to look at the screen while it waits, and others come back to the screen, which makes it
 * ask again.
 */
#include "bonanza/BonanzaScreenFixture.h"

#include "bonanza/BonanzaHistoryDataCell.h"
#include "bonanza/BonanzaHistoryUserScoreCell.h"
#include "bonanza/RuvoBonanzaHistoryVC.h"
#include "core/RuvoStoryboard.h"
#include "core/RuvoUtility.h"

#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/text/DateFormatter.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Touch.h>

using namespace ruvo;

namespace {

class BonanzaHistory : public test::BonanzaScreenFixture {
protected:
    // The contest's id is set before the push, since the request made on appearing carries it.
    std::shared_ptr<RuvoBonanzaHistoryVC> open(std::optional<std::int64_t> id = 12)
    {
        Ruvo::sharedInstance();
        auto screen = ui::ScreenRegistry::shared().storyboard(kRuvoStoryboard)->instantiate<RuvoBonanzaHistoryVC>(
            "RuvoBonanzaHistoryVC");
        EXPECT_TRUE(screen);
        screen->bonanzaId = id;
        host.navigation->pushViewController(screen, false);
        return screen;
    }

    // The label hides after a refusal or a failure too, so this tells that the request was
    // handled, not that it succeeded. It returns false when the wait runs out.
    static bool settled(const RuvoBonanzaHistoryVC& screen)
    {
        return test::pumpUntil([&] { return screen.loaderLbl->isHidden(); });
    }

    // Not empty, `heldUntil` holds the reply until the test releases it.
    static void scriptHistory(const std::string& body, int status = 200, const std::string& heldUntil = "")
    {
        sandbox().script("GET", "/api/bonanza_history/12", { .status = status, .body = body, .heldUntil = heldUntil });
    }

    // Returns a screen whose reply has been handled. After a refusal its table can still be
    // hidden.
    std::shared_ptr<RuvoBonanzaHistoryVC> shown(const std::string& body)
    {
        scriptHistory(body);
        auto screen = open();
        EXPECT_TRUE(settled(*screen));
        return screen;
    }

    template <class C>
    static std::shared_ptr<C> row(const RuvoBonanzaHistoryVC& screen, int section, int item = 0)
    {
        // Scrolling first brings the row on screen before its cell is asked for. The cast gives
        // null when the cell is of another class, so a wrong kind of row shows up as a null
        // pointer.
        screen.bonanzaListView->scrollToRow({ section, item }, ui::TableView::ScrollPosition::Top, false);
        return std::dynamic_pointer_cast<C>(screen.bonanzaListView->cellForRow({ section, item }));
    }

    static std::size_t messageLabels(RuvoBonanzaHistoryVC& screen)
    {
        std::size_t count = 0;
        // Counting by name among the view's children also finds a label that the screen's
        // messageText no longer points to. Each comparison adds 0 or 1.
        for (const auto& view : screen.view()->subviews())
            count += view->name() == "messageText";
        return count;
    }
};

} // namespace

TEST_F(BonanzaHistory, AsksForPageOneOfItsContest)
{
    // A screen without an id asks for contest 0. The expected target also serves as the name of
    // the hold, so each round waits on a hold of its own.
    for (const auto& [id, target] : { std::pair<std::optional<std::int64_t>, const char*> { 12, "/api/bonanza_history/12?page=1" },
             { std::nullopt, "/api/bonanza_history/0?page=1" } }) {
        SCOPED_TRACE(target);
        sandbox().clearRequests();
        sandbox().script("GET", "/api/bonanza_history/0",
            { .status = 200, .body = R"({"success":true,"history":[]})", .heldUntil = target });
        scriptHistory(R"({"success":true,"history":[]})", 200, target);
        auto screen = open(id);
        // The reply is held until the release below, so these checks of the waiting screen cannot
        // race with it.
        EXPECT_EQ(screen->bonanzaListView->numberOfSections(), 0) << "no sections before a reply";
        EXPECT_TRUE(screen->bonanzaListView->isHidden());
        EXPECT_FALSE(screen->view()->isUserInteractionEnabled());
        sandbox().release(target);
        ASSERT_TRUE(settled(*screen));
        // Comparing the whole list shows that this was the only GET under /api/, with no second
        // request beside it.
        EXPECT_EQ(gets("/api/"), std::vector<std::string> { target });
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(BonanzaHistory, TheTotalAndTheEventRows)
{
    // Three days before the virtual clock's now (2024-01-01T00:00:00Z), written in India's offset.
    dispatch::VirtualClock clock;
    Ruvo::RUVO_COLOR_PRIMARY.set("#FF0000");
    // 05:30 at +05:30 is midnight UTC on 29 December, exactly three days before the clock's now.
    // With the offset ignored it would be less than three days. The second event has a date that
    // cannot be read, and the third has no members at all.
    auto screen = shown(R"({"success":true,"total_score":120,"reward_type":"Coins","history":[)"
                        R"({"event_title":"Pay a bill","ref_num":"REF-1","score":40,"created_at":"2023-12-29T05:30:00.000+05:30"},)"
                        R"({"created_at":"29 December"},{}]})");
    EXPECT_EQ(row<BonanzaHistoryUserScoreCell>(*screen, 0)->score->text(), "120 Coins");
    struct Case {
        int item;
        const char* name;
        const char* reference;
        const char* score;
        const char* date;
    };
    // Missing names and references, and a date that is missing or unreadable, leave their labels
    // empty, while a missing score counts as 0 and shows as "+0".
    const Case cases[] = {
        { 0, "Pay a bill", "REF-1", "+40", "3 days ago" },
        { 1, "", "", "+0", "" },
        { 2, "", "", "+0", "" },
    };
    for (const auto& c : cases) {
        auto cell = row<BonanzaHistoryDataCell>(*screen, 1, c.item);
        ASSERT_TRUE(cell) << c.item;
        EXPECT_EQ(cell->eventName->text(), c.name);
        EXPECT_EQ(cell->refNum->text(), c.reference);
        EXPECT_EQ(cell->score->text(), c.score);
        EXPECT_EQ(cell->score->textColor(), RuvoUtility::colorFromHex("#FF0000"));
        EXPECT_EQ(cell->date->text(), c.date);
    }

    // "+N" takes the primary colour as it is at each fill.
    Ruvo::RUVO_COLOR_PRIMARY.set("#00FF00");
    screen->bonanzaListView->reloadData();
    EXPECT_EQ(row<BonanzaHistoryDataCell>(*screen, 1, 0)->score->textColor(), RuvoUtility::colorFromHex("#00FF00"));

    // A tap only deselects.
    row<BonanzaHistoryDataCell>(*screen, 1, 0);
    EXPECT_TRUE(screen->bonanzaListView->select({ 1, 0 }));
    EXPECT_FALSE(screen->bonanzaListView->indexPathForSelectedRow());
    EXPECT_EQ(host.navigation->topViewController(), screen);

    // A missing total shows as 0. The number, a space and the unit are joined as they are, so
    // without a unit the space stays at the end: "5 ".
    auto bare = shown(R"({"success":true,"reward_type":"Coins","history":[]})");
    EXPECT_EQ(row<BonanzaHistoryUserScoreCell>(*bare, 0)->score->text(), "0 Coins");
    auto noUnit = shown(R"({"success":true,"total_score":5})");
    EXPECT_EQ(row<BonanzaHistoryUserScoreCell>(*noUnit, 0)->score->text(), "5 ");
    EXPECT_EQ(noUnit->bonanzaListView->numberOfRows(1), 0) << "no history: no event rows";

}

// An earlier version added a label at every empty reply and forgot the one
// before, which then stayed over the list.
TEST_F(BonanzaHistory, OneEmptyHistoryMessageComesAndGoesWithTheEvents)
{
    auto screen = shown(R"({"success":true,"message":"No points yet","history":[]})");
    EXPECT_EQ(screen->bonanzaListView->numberOfSections(), 2);
    EXPECT_EQ(screen->bonanzaListView->numberOfRows(0), 1) << "the total row stays";
    ASSERT_TRUE(screen->messageText);
    const double width = screen->view()->frame().width();
    // The label keeps 10 free on either side: on a view 390 wide it would be 370 wide, from 10 to
    // 380. With a height of 30 around 240 it reaches from 225 to 255.
    EXPECT_EQ(screen->messageText->frame().size, (graphics::Size { width - 20, 30 }));
    EXPECT_EQ(screen->messageText->center(), (graphics::Point { width / 2, 240 }));
    EXPECT_EQ(screen->messageText->text(), "No points yet");
    EXPECT_EQ(messageLabels(*screen), 1u);

    scriptHistory(R"({"success":true,"message":"Still nothing","history":[]})");
    // Coming back sends a second request, whose empty reply has to change the text of the one
    // label and not add another.
    comeBackTo(screen);
    ASSERT_TRUE(settled(*screen));
    EXPECT_EQ(messageLabels(*screen), 1u);
    EXPECT_EQ(screen->messageText->text(), "Still nothing");

    scriptHistory(R"({"success":true,"history":[{"event_title":"Pay"}]})");
    comeBackTo(screen);
    ASSERT_TRUE(settled(*screen));
    // The count includes hidden labels, so the label has to be taken out of the view and not just
    // hidden.
    EXPECT_EQ(messageLabels(*screen), 0u);
}

TEST_F(BonanzaHistory, FailuresLeaveAUsableScreen)
{
    // There is no earlier history to fall back on here, so the list stays hidden after the
    // refusal. The screen must still take touches, or the back button could not be used.
    auto refused = shown(R"({"success":false,"message":"History unavailable"})");
    auto shownAlert = alert();
    ASSERT_TRUE(shownAlert);
    EXPECT_EQ(shownAlert->title(), "Alert");
    EXPECT_EQ(shownAlert->message(), "History unavailable");
    EXPECT_TRUE(refused->bonanzaListView->isHidden());
    EXPECT_TRUE(refused->view()->isUserInteractionEnabled());
    ASSERT_TRUE(shownAlert->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), refused);
    ASSERT_TRUE(ui::tap(refused->backBtn));
    EXPECT_EQ(host.navigation->topViewController(), host.root);

    struct Case {
        const char* what;
        std::function<void()> script;
    };
    const Case cases[] = {
        { "refused, no message", [] { scriptHistory(R"({"success":false})"); } },
        { "no server", [] { Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/"); } },
        { "error page", [] { scriptHistory("<html>Bad gateway</html>", 502); } },
        { "undecodable", [] { scriptHistory(R"({"success":true,"total_score":"120"})"); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Start-up runs again in each round, ahead of the script, because the "no server" case
        // points MAIN_URL elsewhere and the next round needs the sandbox's address back.
        Ruvo::sharedInstance().initSDK("pt-bonanza-41e2", Ruvo::RUVO_ENVIRONMENT_STAGING);
        c.script();
        auto listener = std::make_shared<Listener>(host.navigation);
        Ruvo::sharedInstance().delegate.set(listener);
        auto screen = open();
        ASSERT_TRUE(settled(*screen));
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_TRUE(screen->bonanzaListView->isHidden());
        ASSERT_TRUE(ui::tap(screen->backBtn));
        EXPECT_EQ(host.navigation->topViewController(), host.root);
        EXPECT_TRUE(listener->heard.empty()) << "the host is not told";
    }

    // With the reachable flag left out the device counts as offline.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    sandbox().clearRequests();
    open();
    auto offline = alert();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->title(), "No Internet Connection");
    // Without this wait the empty log could just mean that a request had not arrived yet.
    test::settleRequests();
    EXPECT_TRUE(sandbox().requests().empty());
    // Answering the offline alert closes the screen, unlike the refusal's alert above, which
    // leaves it open.
    ASSERT_TRUE(offline->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
}

// Each return hides the history until its reload answers; a reload that
// failed used to leave the page blank, and a refusal replaced the history
// shown.
TEST_F(BonanzaHistory, AReloadThatFailsOrIsRefusedLeavesTheHistoryOnShow)
{
    for (const auto& reload : failedReloads("/api/bonanza_history/12")) {
        SCOPED_TRACE(reload.what);
        Ruvo::sharedInstance().initSDK("pt-bonanza-41e2", Ruvo::RUVO_ENVIRONMENT_STAGING);
        // The good reply has to be loaded before the failing one is scripted; the other way round
        // there would be no history to keep.
        auto screen = shown(R"({"success":true,"total_score":120,"reward_type":"Coins",)"
                            R"("history":[{"event_title":"Pay a bill"},{"event_title":"Invite"}]})");
        reload.script();
        comeBackTo(screen);
        ASSERT_TRUE(settled(*screen));
        // A refusal with a message puts an alert over the screen, which is answered here before
        // the history is checked. For the other cases this checks that no alert came up.
        answer(reload);

        EXPECT_FALSE(screen->bonanzaListView->isHidden());
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        // The total and the second event are both read, to show that the earlier reply is kept
        // whole and not just its row count.
        EXPECT_EQ(row<BonanzaHistoryUserScoreCell>(*screen, 0)->score->text(), "120 Coins");
        ASSERT_EQ(screen->bonanzaListView->numberOfRows(1), 2);
        EXPECT_EQ(row<BonanzaHistoryDataCell>(*screen, 1, 1)->eventName->text(), "Invite");
        EXPECT_EQ(messageLabels(*screen), 0u);
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(BonanzaHistory, APoppedScreenIsReleasedWhileItsRequestRuns)
{
    scriptHistory(R"({"success":true,"history":[]})", 200, "history");
    // Only a weak pointer is kept, so the test does not hold the screen alive itself and the pop
    // can release it.
    std::weak_ptr<RuvoBonanzaHistoryVC> weak = open();
    host.navigation->popViewController(false);
    test::pump();
    EXPECT_TRUE(weak.expired());
    // The request did reach the server, so a reply is still due for a screen that is gone.
    // Releasing it afterwards runs the reply's handling without the screen.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/bonanza_history/12", 5));
    sandbox().release("history");
    test::settleRequests();
    EXPECT_TRUE(weak.expired());
}

// Every appearance asks for the history again. A slower reply of an earlier
// appearance used to replace the one a later appearance had shown; a later
// refusal, which shows no history, used to drop it.
TEST_F(BonanzaHistory, ASlowerReplyOfAnEarlierAppearanceShowsUnlessALaterOneShowedItsHistory)
{
    // In the first case the later reply has shown 20 Coins and one event, so the earlier one is
    // dropped when it arrives. In the second the later reply was a refusal and showed no history,
    // so the earlier one still counts: 10 Coins and two events.
    const struct {
        const char* what;
        std::string later;
        const char* score;
        int rows;
    } cases[] = {
        { "a later history", R"({"success":true,"total_score":20,"reward_type":"Coins","history":[{"score":5}]})",
            "20 Coins", 1 },
        { "a later refusal", R"({"success":false})", "10 Coins", 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().clearRequests();
        // The case's name is part of the hold's name, so a hold released in one round does not let
        // the next round's reply through.
        const std::string earlier = std::string("earlier reply, ") + c.what;
        // The replies go out in the order of the requests: the first request gets the held one,
        // the second is answered at once.
        sandbox().scriptSequence("GET", "/api/bonanza_history/12",
            { { .status = 200,
                  .body = R"({"success":true,"total_score":10,"reward_type":"Coins","history":[{"score":1},{"score":2}]})",
                  .heldUntil = earlier },
                { .status = 200, .body = c.later } });
        auto screen = open();
        // The first request has to be at the server before the screen appears again, or the two
        // could arrive in the other order and swap replies.
        ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/bonanza_history/12", 5));
        comeBackTo(screen);
        // The later reply is what settles the screen here, as the earlier one is still held. It is
        // released only after this, which makes it the last to arrive.
        ASSERT_TRUE(settled(*screen));
        sandbox().release(earlier);
        test::settleRequests();
        EXPECT_FALSE(screen->bonanzaListView->isHidden());
        auto score = row<BonanzaHistoryUserScoreCell>(*screen, 0);
        ASSERT_TRUE(score);
        EXPECT_EQ(score->score->text(), c.score);
        EXPECT_EQ(screen->bonanzaListView->numberOfRows(1), c.rows);
        EXPECT_EQ(messageLabels(*screen), 0u) << "no empty-history message of a dropped reply";
        host.navigation->popToRootViewController(false);
    }
}
