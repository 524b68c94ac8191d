/*
 * Runs the referral history screen on the host's stack against the sandbox, from its load through
 * the rows, event chips and wallet balances to reminders and sharing. A test scripts the replies,
 * opens the screen through the SDK's entry, waits for the loader to hide and then reads the views
 * or taps buttons. A row's index travels as a tag on its strip and its button, which is how both
 * find their referral again. Cells are reused, so several tests check that nothing of an earlier
 * entry remains.
 */
#include "referrals/ReferralsScreenFixture.h"

#include "core/widgets/ReferralWalletCell.h"
#include "referrals/ReferralHistoryCollectionCell.h"
#include "referrals/ReferralHistoryTableCell.h"
#include "referrals/ReferralHistoryVC.h"
#include "support/WindowFaults.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/Touch.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>

using namespace ruvo;

namespace {

// Helpers that write replies and reach into the screen's lists. The order is scriptHistory, open,
// loaded and then historyRow or chip, because the screen asks for its history on opening and has
// no rows before the reply.
class ReferralHistory : public test::ReferralsScreenFixture {
protected:
    static constexpr const char* kHistory = "/api/v1/referral_history";

    // Held until the test releases `heldUntil`, when one is given.
    static void scriptHistory(const std::string& body, const std::string& heldUntil = "")
    {
        // The script is registered for the path with its query, so it answers the first page's
        // request.
        sandbox().script("GET", "/api/v1/referral_history?page=1", { .status = 200, .body = body, .heldUntil = heldUntil });
    }

    // The extra members stand before "referrals" and must bring their own trailing comma; several
    // entries are joined by commas by the caller.
    static std::string referrals(const std::string& entries, const std::string& extra = "")
    {
        return R"({"success":true,"refer_code":"ASHA42",)" + extra + R"("referrals":[)" + entries + "]}";
    }

    // User 7 becomes "U7". remind_user is true for each of them, so differences between the remind
    // buttons come from the events alone.
    static std::string referral(std::int64_t userId, const std::string& events)
    {
        return R"({"user_id":)" + std::to_string(userId) + R"(,"user_name":"U)" + std::to_string(userId)
            + R"(","remind_user":true,"offer_events":[)" + events + "]}";
    }

    // The top screen is read right after the call, so the SDK has to push within it. A wrong top
    // is recorded as a failure and gives null.
    std::shared_ptr<ReferralHistoryVC> open()
    {
        Ruvo::sharedInstance().openRuvoReferralHistoryPage(host.navigation);
        auto screen = std::dynamic_pointer_cast<ReferralHistoryVC>(host.navigation->topViewController());
        EXPECT_TRUE(screen);
        return screen;
    }

    // The loader hides after a refused or failed load too, so this tells that loading ended, not
    // that it succeeded.
    static bool loaded(const ReferralHistoryVC& screen)
    {
        return test::pumpUntil([&] { return screen.loaderLbl->isHidden(); });
    }

    // The row is scrolled into view first, because a table has cells just for the rows it shows.
    // The cell belongs to the table's pool: a later scroll may fill it for another row.
    static std::shared_ptr<ReferralHistoryTableCell> historyRow(ReferralHistoryVC& screen, int row)
    {
        screen.historyListView->scrollToRow({ 0, row }, ui::TableView::ScrollPosition::Top, false);
        // The parameter hides the fixture's template of the same name, hence the qualified call.
        return test::ReferralsScreenFixture::row<ReferralHistoryTableCell>(*screen.historyListView, { 0, row });
    }

    // The strip creates its chips during layout, so layout is forced before one is asked for.
    static std::shared_ptr<ReferralHistoryCollectionCell> chip(ReferralHistoryTableCell& row, int item)
    {
        row.offerEventsView->layoutIfNeeded();
        return std::dynamic_pointer_cast<ReferralHistoryCollectionCell>(row.offerEventsView->cellForItem({ 0, item }));
    }

    // Gives the body of the reminder at this index, counted from 0 since the request log was last
    // cleared, or nothing when it does not arrive in time. A test can therefore also use it to
    // show that no further reminder was sent.
    static std::optional<nlohmann::json> reminderBody(std::size_t index)
    {
        std::vector<sandbox::RecordedRequest> reminders;
        test::pumpUntil([&] {
            // Each poll reads the whole log again, so the list starts afresh; otherwise one
            // reminder would be counted once per poll.
            reminders.clear();
            for (const auto& request : sandbox().requests())
                if (request.method == "POST" && request.path == "/api/remind_user")
                    reminders.push_back(request);
            return reminders.size() > index;
        });
        if (reminders.size() <= index)
            return std::nullopt;
        EXPECT_EQ(reminders[index].header("X-EXT-UID"), "");
        // Parsing does not throw: a broken body becomes a discarded value, which equals no
        // expected object and so fails the comparison.
        return nlohmann::json::parse(reminders[index].body, nullptr, false);
    }
};

} // namespace

TEST_F(ReferralHistory, LoadsTheSampleOnceAndShowsItsRowsAndBalances)
{
    // Holds the first screen's reply back, which keeps it in the loading state for the checks that
    // follow.
    scriptHistory(R"({"success":true})", "first");
    auto waiting = open();
    EXPECT_FALSE(waiting->loaderLbl->isHidden());
    EXPECT_FALSE(waiting->view()->isUserInteractionEnabled()) << "back does nothing until the reply";
    ASSERT_TRUE(requested("/api/v1/referral_history?page=1"));
    host.navigation->popToRootViewController(false);

    // With the script gone the sandbox answers with its own sample. The log is emptied as well, so
    // the count at the end covers the second screen alone.
    sandbox().clearScripts();
    sandbox().clearRequests();
    auto screen = open();
    ASSERT_TRUE(loaded(*screen));
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_TRUE(screen->msgLbl->isHidden());
    EXPECT_EQ(screen->historyListView->numberOfRows(0), 4);
    EXPECT_EQ(screen->historyListView->rectForRow({ 0, 3 }).height(), 180);
    screen->walletData->layoutIfNeeded();
    ASSERT_EQ(screen->walletData->numberOfItems(0), 2);
    auto coins = std::dynamic_pointer_cast<ReferralWalletCell>(screen->walletData->cellForItem({ 0, 0 }));
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->frame().size, (graphics::Size { 70, 60 }));
    EXPECT_EQ(coins->balance->text(), " 120");
    EXPECT_EQ(coins->rewardType->text(), "Coins");
    EXPECT_EQ(screen->referralCode->text(), "ASHA42");
    EXPECT_EQ(screen->userName->text(), "Hello User");
    auto first = historyRow(*screen, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name->text(), "Ravi");
    EXPECT_EQ(first->currency->text(), "90");
    // On the referral's name: the row's events fill its middle.
    EXPECT_TRUE(ui::tap(first, first->name->center()));
    EXPECT_FALSE(screen->historyListView->indexPathForSelectedRow());
    EXPECT_TRUE(screen->walletData->select({ 0, 1 }));
    EXPECT_TRUE(screen->walletData->indexPathsForSelectedItems().empty());
    // The icon is fetched separately from the reply, so it may appear after the loader has gone.
    ASSERT_TRUE(test::pumpUntil([&] { return first->currencyIcon->image() != nullptr; }));

    EXPECT_EQ(screen->whiteView->layer().cornerRadius, 10);
    EXPECT_FALSE(screen->whiteView->clipsToBounds());
    EXPECT_EQ(screen->shareIcon->backgroundColor(), primary());
    EXPECT_EQ(screen->shareBtn->titleColor(ui::ControlState::Normal), primary());
    EXPECT_EQ(screen->bgView->backgroundColor(), primary());
    EXPECT_EQ(bands(*screen->view()), 1);
    settle();
    // Counted after the scrolling and taps above, so the single request shows that none of them
    // loads the history again.
    EXPECT_EQ(requestCount("/api/v1/referral_history?page=1"), 1u);
}

// An unset name and an empty one differ: the first gives "Hello User", the second "Hello " with
// nothing after it. The reply leaves out the balance and the referral's amount, which read " 0"
// and "0".
TEST_F(ReferralHistory, GreetsByTheHostsNameAndWritesAbsentFiguresAsZero)
{
    scriptHistory(referrals(R"({"remind_user":true,"user_name":"Ravi"})", R"("wallet_data":[{"reward_type":"Coins"}],)"));
    const struct {
        std::optional<std::string> name;
        const char* greeting;
    } cases[] = { { std::nullopt, "Hello User" }, { "", "Hello " }, { "Asha", "Hello Asha" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.greeting);
        Ruvo::RUVO_USER_NAME.set(c.name);
        auto screen = open();
        ASSERT_TRUE(loaded(*screen));
        EXPECT_EQ(screen->userName->text(), c.greeting);
        screen->walletData->layoutIfNeeded();
        auto item = std::dynamic_pointer_cast<ReferralWalletCell>(screen->walletData->cellForItem({ 0, 0 }));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->balance->text(), " 0");
        auto row = historyRow(*screen, 0);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->currency->text(), "0");
        host.navigation->popToRootViewController(false);
    }
}

// A refusal is a decoded reply, so its message and its code "C1" are still shown. The undecodable
// case lacks remind_user, which rejects the reply as a whole; it is the one case that writes a
// console line.
TEST_F(ReferralHistory, AFailedLoadEndsTheLoadingAndARefusalShowsItsMessage)
{
    const struct {
        const char* name;
        std::function<void()> arrange;
        const char* message;
        // Console lines about the history.
        std::size_t logged;
    } cases[] = {
        { "refused with a message", [] { scriptHistory(R"({"success":false,"message":"No referrals yet","refer_code":"C1"})"); },
            "No referrals yet", 0 },
        { "refused without one", [] { scriptHistory(R"({"success":false})"); }, nullptr, 0 },
        { "undecodable", [] { scriptHistory(R"({"success":true,"referrals":[{"user_id":1}]})"); }, nullptr, 1 },
        { "connection refused", [] { refuseConnections(); }, nullptr, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Capturing starts before the screen opens, so that a line written during its load is
        // counted.
        log::Capture console;
        auto screen = open();
        ASSERT_TRUE(loaded(*screen));
        EXPECT_EQ(console.count("referral_history"), c.logged);
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_EQ(screen->historyListView->numberOfRows(0), 0);
        if (c.message) {
            EXPECT_FALSE(screen->msgLbl->isHidden());
            EXPECT_EQ(screen->msgLbl->text(), c.message);
            EXPECT_EQ(screen->userName->text(), "Hello User");
            EXPECT_EQ(screen->referralCode->text(), "C1");
        } else {
            EXPECT_TRUE(screen->msgLbl->isHidden());
        }
        screen->backAction();
        EXPECT_EQ(host.navigation->topViewController(), host.root);
        // Points the SDK at the sandbox again, so that an address changed by a case does not reach
        // what follows.
        Ruvo::MAIN_URL.set(url("/api/"));
    }
}

TEST_F(ReferralHistory, OfflineItSendsNothingAndItsAlertLeaves)
{
    setOnline(false);
    auto screen = open();
    auto alert = presented();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "No Internet Connection");
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    // OK on this alert also closes the screen, which would otherwise stay open with nothing
    // loaded.
    EXPECT_TRUE(alert->tap("OK"));
    EXPECT_TRUE(test::pumpUntil([&] { return host.navigation->topViewController() == host.root; }));
    // The zero below would mean little without this pause, as a late request could still be on its
    // way.
    settle();
    EXPECT_EQ(requestCount("/api/v1/referral_history?page=1"), 0u);
}

// Four referrals cover the cases: a pending event last, both events done, a single event and no
// events. A done event shows its reward, or "0" without one; a pending one shows its range, so 10
// and 50 read "10-50". The remind button is off when the last event is done.
TEST_F(ReferralHistory, ChipsShowEachEventsStateAndTheLastEventDecidesTheRemindButton)
{
    scriptHistory(referrals(referral(1, R"({"name":"A","is_completed":true,"reward_value":40},)"
                                        R"({"name":"B","is_completed":true},)"
                                        R"({"name":"C","is_completed":false,"min_reward_referrer":10,"max_reward_referrer":50})")
        + "," + referral(2, R"({"is_completed":true},{"is_completed":true})")
        + "," + referral(3, R"({"name":"Solo","is_completed":false,"min_reward_referrer":10})")
        + "," + referral(4, "")));
    auto screen = open();
    ASSERT_TRUE(loaded(*screen));
    auto row = historyRow(*screen, 0);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->offerEventsView->numberOfItems(0), 3);
    auto a = chip(*row, 0), b = chip(*row, 1), c = chip(*row, 2);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->frame().size, (graphics::Size { 80, 90 }));
    EXPECT_EQ(a->checkBox->currentTitle(), "\u2713");
    EXPECT_EQ(a->checkBox->backgroundColor(), primary());
    EXPECT_EQ(a->reward->text(), "40");
    EXPECT_TRUE(a->circleBox->isHidden());
    // The first chip has nothing to its left, so its left part is hidden; the last chip hides its
    // right part in the same way.
    EXPECT_TRUE(a->leftSpace->isHidden() && a->offerEvent->isHidden());
    EXPECT_FALSE(a->rightSpace->isHidden());
    EXPECT_EQ(b->checkBox->currentTitle(), "\u2713");
    EXPECT_EQ(b->reward->text(), "0");
    EXPECT_FALSE(b->leftSpace->isHidden() || b->rightSpace->isHidden() || b->offerEvent->isHidden());
    EXPECT_EQ(c->checkBox->currentTitle(), "");
    EXPECT_EQ(c->checkBox->backgroundColor(), graphics::Color::white());
    EXPECT_EQ(c->checkBox->layer().borderWidth, 1);
    EXPECT_EQ(c->checkBox->layer().borderColor, primary());
    EXPECT_FALSE(c->circleBox->isHidden());
    EXPECT_EQ(c->circleBox->backgroundColor(), primary());
    EXPECT_EQ(c->reward->text(), "10-50");
    EXPECT_TRUE(c->rightSpace->isHidden());
    EXPECT_FALSE(c->leftSpace->isHidden() || c->offerEvent->isHidden());
    EXPECT_TRUE(row->remindBtn->isEnabled());
    EXPECT_EQ(row->remindBtn->backgroundColor(), primary());

    auto allDone = historyRow(*screen, 1);
    ASSERT_TRUE(allDone);
    // Both events of this referral are done, so there is nobody to remind and the button turns
    // grey.
    EXPECT_FALSE(allDone->remindBtn->isEnabled());
    EXPECT_EQ(allDone->remindBtn->backgroundColor(), graphics::Color::fromRGB(0xd8, 0xd8, 0xd8));

    auto solo = historyRow(*screen, 2);
    ASSERT_TRUE(solo);
    auto only = chip(*solo, 0);
    ASSERT_TRUE(only);
    // The missing upper bound is written as 0. This chip is both first and last, and the rule for
    // the first one wins: the left part is hidden and the right part stays.
    EXPECT_EQ(only->reward->text(), "10-0");
    EXPECT_TRUE(only->leftSpace->isHidden() && only->offerEvent->isHidden());
    EXPECT_FALSE(only->rightSpace->isHidden());

    // The cell that showed a disabled button, reused for a referral without
    // events, then for the first referral again.
    screen->fillRow(*allDone, 3);
    EXPECT_TRUE(allDone->remindBtn->isEnabled());
    EXPECT_EQ(allDone->remindBtn->backgroundColor(), primary());
    // The tags must follow the new row, because the strip takes its events and the button its
    // referral from them.
    EXPECT_EQ(allDone->offerEventsView->tag(), 3);
    EXPECT_EQ(allDone->remindBtn->tag(), 3);
    EXPECT_EQ(allDone->offerEventsView->numberOfItems(0), 0);
    screen->fillRow(*allDone, 0);
    EXPECT_EQ(allDone->offerEventsView->numberOfItems(0), 3);
    EXPECT_EQ(allDone->remindBtn->tag(), 0);
    ASSERT_TRUE(chip(*allDone, 2));
    EXPECT_EQ(chip(*allDone, 2)->reward->text(), "10-50");

    // The chip of the pending event, reused for a done one, keeps no border
    // (the strip reuses its chips first in, first out).
    const auto pending = chip(*allDone, 2);
    ASSERT_EQ(pending->checkBox->layer().borderWidth, 1);
    // The row with one chip is filled first to turn the queue. Of the first referral's three chips
    // the pending one is last; taking one chip and handing it back moves the front chip behind it,
    // so the next two taken include the pending one.
    screen->fillRow(*allDone, 2);
    screen->fillRow(*allDone, 1);
    const auto done = { chip(*allDone, 0), chip(*allDone, 1) };
    // Without this check the border test could pass on two chips that had no border to lose.
    ASSERT_TRUE(std::ranges::find(done, pending) != done.end()) << "the pending chip is reused";
    for (const auto& shown : done) {
        EXPECT_EQ(shown->checkBox->currentTitle(), "\u2713");
        EXPECT_EQ(shown->checkBox->layer().borderWidth, 0);
    }
}

// A chip as wide as its reward and a balance as wide as its figure and its
// currency's name, the design's widths at least: the strips scroll.
TEST_F(ReferralHistory, ChipsAndBalancesAreAsWideAsTheirFigures)
{
    // The figures lie on both sides of the minimum widths: "40" fits the 80 of a chip and
    // "10000-50000" does not, just as 15 Gems fits the 70 of a balance and 1250000 Reward points
    // does not.
    scriptHistory(referrals(referral(1, R"({"name":"Sign up","is_completed":true,"reward_value":40},)"
                                        R"({"name":"First order","is_completed":false,)"
                                        R"("min_reward_referrer":10000,"max_reward_referrer":50000})"),
        R"("wallet_data":[{"balance":15,"reward_type":"Gems"},{"balance":1250000,"reward_type":"Reward points"}],)"));
    auto screen = open();
    ASSERT_TRUE(loaded(*screen));
    auto row = historyRow(*screen, 0);
    ASSERT_TRUE(row);
    auto done = chip(*row, 0), pending = chip(*row, 1);
    ASSERT_TRUE(done && pending);
    EXPECT_EQ(pending->reward->text(), "10000-50000");
    EXPECT_EQ(done->frame().size, (graphics::Size { 80, 90 }));
    // Just a lower bound is checked, since the exact width depends on how the font measures the
    // text.
    EXPECT_GT(pending->frame().width(), 80);
    screen->walletData->layoutIfNeeded();
    auto gems = std::dynamic_pointer_cast<ReferralWalletCell>(screen->walletData->cellForItem({ 0, 0 }));
    auto points = std::dynamic_pointer_cast<ReferralWalletCell>(screen->walletData->cellForItem({ 0, 1 }));
    ASSERT_TRUE(gems && points);
    EXPECT_EQ(gems->frame().size, (graphics::Size { 70, 60 }));
    EXPECT_GT(points->frame().width(), 70);
    EXPECT_EQ(test::windowFaults(*host.window), "");
}

// The tag is the index of the strip's referral. With one referral just 0 is valid, so -1, 1 (the
// first past the end) and 99 must give no chips and no access outside the list.
TEST_F(ReferralHistory, AStripTagOutsideTheListDrawsNoChip)
{
    scriptHistory(referrals(referral(1, R"({"is_completed":false})")));
    auto screen = open();
    ASSERT_TRUE(loaded(*screen));
    auto row = historyRow(*screen, 0);
    ASSERT_TRUE(row);
    for (int tag : { -1, 1, 99 }) {
        row->offerEventsView->setTag(tag);
        // The strip asks for its count again on a reload; the new tag has no effect on the cells
        // by itself.
        row->offerEventsView->reloadData();
        EXPECT_EQ(row->offerEventsView->numberOfItems(0), 0) << tag;
    }
}

// The rows hold users 7, 9 and 8 in that order. User 7 has two pending events and the later one,
// 12, is sent. User 9's event has no offer, so that member is null.
TEST_F(ReferralHistory, ARemindNamesTheTappedFriendsLastPendingEvent)
{
    scriptHistory(referrals(referral(7, R"({"is_completed":false,"offer_id":3,"event_id":11},)"
                                        R"({"is_completed":false,"offer_id":3,"event_id":12})")
        + "," + referral(9, R"({"is_completed":false,"event_id":13})")
        + "," + referral(8, R"({"is_completed":true,"offer_id":3,"event_id":14})")));
    auto screen = open();
    ASSERT_TRUE(loaded(*screen));
    historyRow(*screen, 0)->remindBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(reminderBody(0), (nlohmann::json { { "user_id", 7 }, { "offer_id", 3 }, { "event_id", 12 } }));
    // The only event of user 8 is done, so no pending event is found and both ids go out as null.
    // Sending the action directly reaches the handler whatever the button's state.
    historyRow(*screen, 2)->remindBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(reminderBody(1), (nlohmann::json { { "user_id", 8 }, { "offer_id", nullptr }, { "event_id", nullptr } }));
    historyRow(*screen, 1)->remindBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(reminderBody(2), (nlohmann::json { { "user_id", 9 }, { "offer_id", nullptr }, { "event_id", 13 } }));
    // No reply is scripted for reminders here, so the sandbox's own answer is used, and it accepts
    // them.
    settle();
    EXPECT_FALSE(host.navigation->presentedViewController()) << "an accepted reminder shows nothing";
    EXPECT_TRUE(screen->jsonRemindData && screen->jsonRemindData->success);

    // A button whose tag names no referral sends nothing.
    ui::Button stray;
    // Three referrals take the tags 0 to 2, so 5 names none of them.
    stray.setTag(5);
    screen->remindAction(stray);
    settle();
    // The three earlier reminders are still in the log, so index 3 would be a fourth one.
    EXPECT_FALSE(reminderBody(3));
}

// Both halves use the same loaded screen: first the server refuses and its message is shown, then
// the connection is gone and no request may leave.
TEST_F(ReferralHistory, ARefusedReminderShowsItsMessageAndOfflineNothingIsSent)
{
    scriptHistory(referrals(referral(7, R"({"is_completed":false})")));
    sandbox().script("POST", "/api/remind_user", { .status = 200, .body = R"({"success":false,"message":"Reminded today"})" });
    auto screen = open();
    ASSERT_TRUE(loaded(*screen));
    historyRow(*screen, 0)->remindBtn->sendActions(ui::ControlEvent::TouchUpInside);
    auto alert = presented();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Alert");
    EXPECT_EQ(alert->message(), "Reminded today");
    EXPECT_EQ(alert->actionTitles(), std::vector<std::string> { "OK" });
    alert->tap("OK");
    // The first alert has to be gone before the next tap, or the wait for the offline alert could
    // pick up this one.
    test::pumpUntil([&] { return !host.navigation->presentedViewController(); });

    // The log still holds the history request and the first reminder; it is emptied so that the
    // final check sees just what follows.
    sandbox().clearRequests();
    setOnline(false);
    historyRow(*screen, 0)->remindBtn->sendActions(ui::ControlEvent::TouchUpInside);
    auto offline = presented();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->title(), "No Internet Connection");
    offline->tap("OK");
    // Being offline closes the screen here too, although its history had already loaded.
    EXPECT_TRUE(test::pumpUntil([&] { return host.navigation->topViewController() == host.root; }));
    settle();
    EXPECT_TRUE(sandbox().requests().empty());
}

// An empty sheet with an alert text means a refusal; with neither, the reply could not be read,
// and a console line is the sole trace of it.
TEST_F(ReferralHistory, SharesTheUsersLinkWithoutAnOffer)
{
    const struct {
        const char* name;
        const char* reply;
        std::optional<std::vector<std::string>> sheet;
        const char* alert;
        bool logged;
    } cases[] = {
        { "success", R"({"success":true,"message":"Join me"})", std::vector<std::string> { "Join me" }, nullptr, false },
        { "refused", R"({"success":false,"message":"No link"})", std::nullopt, "No link", false },
        { "not JSON", "<html>oops</html>", std::nullopt, nullptr, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log::Capture console;
        // Without this the wait below could find the request of the case before.
        sandbox().clearRequests();
        sandbox().script("GET", "/api/get_share_link", { .status = 200, .body = c.reply });
        auto screen = open();
        ASSERT_TRUE(loaded(*screen));
        screen->shareBtn->sendActions(ui::ControlEvent::TouchUpInside);
        EXPECT_FALSE(host.navigation->presentedViewController()) << "no progress alert";
        const auto request = sandbox().waitForRequest("GET", "/api/get_share_link", 5);
        ASSERT_TRUE(request);
        // The target includes any query, so this equality shows that no offer is named in the
        // request.
        EXPECT_EQ(request->target, "/api/get_share_link");
        if (c.sheet) {
            EXPECT_EQ(sheetTexts(), c.sheet);
        } else if (c.alert) {
            auto alert = presented();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->message(), c.alert);
        } else {
            settle();
            EXPECT_FALSE(host.navigation->presentedViewController());
        }
        EXPECT_EQ(console.contains("get_share_link"), c.logged);
        // The sheet or alert is taken down before the screens are popped, so the next case starts
        // with nothing presented.
        host.navigation->dismiss(false);
        host.navigation->popToRootViewController(false);
    }

    auto screen = open();
    ASSERT_TRUE(loaded(*screen));
    sandbox().clearRequests();
    // The connection goes after the history has loaded, so the alert belongs to the share and not
    // to the load. The icon is tapped this time, as the cases above used the button.
    setOnline(false);
    screen->shareIcon->sendActions(ui::ControlEvent::TouchUpInside);
    auto offline = presented();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->title(), "No Internet Connection");
    settle();
    EXPECT_EQ(requestCount("/api/get_share_link"), 0u);
}

// Two requests can outlast the screen, the reminder and the history, and each is held in its own
// pass. The screen must not be kept alive by the reply it waits for, and the late reply must find
// no screen to act on.
TEST_F(ReferralHistory, AClosedScreenIsReleasedWhileItsRequestsRun)
{
    scriptHistory(referrals(referral(7, R"({"is_completed":false,"offer_id":3,"event_id":12})")));
    sandbox().script("POST", "/api/remind_user",
        { .status = 200, .body = R"({"success":false,"message":"Late"})", .heldUntil = "reminder" });
    for (const char* late : { "reminder", "history" }) {
        SCOPED_TRACE(late);
        const bool lateReminder = std::string(late) == "reminder";
        // In the first pass the history has to arrive at once, because the reminder is sent from
        // one of its rows. The second pass scripts the history again, this time held.
        if (!lateReminder)
            scriptHistory(referrals(""), "history");
        auto screen = open();
        if (lateReminder) {
            ASSERT_TRUE(loaded(*screen));
            historyRow(*screen, 0)->remindBtn->sendActions(ui::ControlEvent::TouchUpInside);
            // Waits until the reminder has reached the sandbox, so the screen is closed with its
            // request under way.
            ASSERT_TRUE(reminderBody(0));
        } else {
            ASSERT_TRUE(requested("/api/v1/referral_history?page=1"));
        }
        // The test's own reference is moved in, since a screen still held here could not be
        // released.
        EXPECT_TRUE(releasedWhileItsReplyIsLate(std::move(screen), late));
        // The first pass also asked for the history; if that stayed in the log, the second pass
        // would take it for its own request.
        sandbox().clearRequests();
    }
}

// A row, a chip or a balance reused for an entry without a usable icon used
// to keep the icon of the entry it showed before.
TEST_F(ReferralHistory, ReusedRowsChipsAndBalancesShowNoEarlierIcon)
{
    const auto icon = url("/images/coin.png");
    // Three ways of having no usable icon: no member, an empty address and text that is no
    // address. Each present one ends with a comma, because it goes between other members.
    const char* unusable[] = { "", R"("currency_icon_url":"",)", R"("currency_icon_url":"not an address",)" };
    std::string entries;
    for (int i = 0; i < 16; ++i) {
        // The first eight entries have an icon and the last eight do not. The remainder picks the
        // kind: 8 gives 2 (no address), 9 gives 0 (absent), 10 gives 1 (empty), and so on round.
        const auto iconMember = i < 8 ? R"("currency_icon_url":")" + icon + R"(",)" : std::string(unusable[i % 3]);
        entries += std::string(i ? "," : "") + R"({"user_id":)" + std::to_string(i) + R"(,"user_name":"U)"
            + std::to_string(i) + R"(",)" + iconMember
            + R"("remind_user":true,"offer_events":[{"is_completed":true},{"is_completed":false}]})";
    }
    // Here the member closes its object, so the comma stands in front of it.
    const char* unusableBalance[] = { "", R"(,"reward_icon":"")", R"(,"reward_icon":"not an address")" };
    std::string balances;
    for (int i = 0; i < 16; ++i) {
        balances += std::string(i ? "," : "") + R"({"balance":)" + std::to_string(i) + R"(,"reward_type":"T)"
            + std::to_string(i) + R"(")"
            + (i < 8 ? R"(,"reward_icon":")" + icon + R"(")" : std::string(unusableBalance[i % 3])) + "}";
    }
    scriptHistory(R"({"success":true,"refer_code":"ASHA42","wallet_data":[)" + balances + R"(],"referrals":[)"
        + entries + "]}");
    auto screen = open();
    ASSERT_TRUE(loaded(*screen));

    // Rows and their chips.
    auto& table = *screen->historyListView;
    table.scrollToRow({ 0, 0 }, ui::TableView::ScrollPosition::Top, false);
    table.layoutIfNeeded();
    // Holding the cells keeps them alive, so a match found later is truly the same cell and not a
    // new one at an old address.
    std::vector<std::shared_ptr<ui::TableViewCell>> rowsBefore;
    for (const auto& cell : table.visibleCells()) {
        auto shown = std::dynamic_pointer_cast<ReferralHistoryTableCell>(cell);
        ASSERT_TRUE(shown);
        // The icons must be on show before the scroll, or an empty image afterwards would prove
        // nothing. The events carry no icon of their own: the chip takes the one of its referral.
        ASSERT_TRUE(test::pumpUntil([&] {
            auto first = chip(*shown, 0);
            return shown->currencyIcon->image() && first && first->rewardIcon->image();
        }));
        rowsBefore.push_back(shown);
    }
    table.scrollToRow({ 0, 15 }, ui::TableView::ScrollPosition::Bottom, false);
    table.layoutIfNeeded();
    // Leaves time for an image still being fetched for an earlier row, which would show up as an
    // icon where none belongs.
    settle();
    int reusedRows = 0;
    for (int r = 8; r < 16; ++r) {
        auto shown = std::dynamic_pointer_cast<ReferralHistoryTableCell>(table.cellForRow({ 0, r }));
        // Rows outside the visible part have no cell and are passed over.
        if (!shown)
            continue;
        SCOPED_TRACE(r);
        reusedRows += std::ranges::find(rowsBefore, shown) != rowsBefore.end();
        EXPECT_EQ(shown->name->text(), "U" + std::to_string(r));
        EXPECT_FALSE(shown->currencyIcon->image());
        for (int item : { 0, 1 }) {
            auto event = chip(*shown, item);
            ASSERT_TRUE(event);
            EXPECT_FALSE(event->rewardIcon->image()) << "chip " << item;
        }
    }
    // Makes the checks count: had the table built new cells for the last rows, their empty icons
    // would say nothing about reuse.
    EXPECT_GT(reusedRows, 0) << "rows that showed an icon are reused";

    // The wallet strip.
    auto& strip = *screen->walletData;
    strip.layoutIfNeeded();
    const auto balancesBefore = strip.visibleCells();
    ASSERT_FALSE(balancesBefore.empty());
    for (const auto& cell : balancesBefore) {
        auto shown = std::dynamic_pointer_cast<ReferralWalletCell>(cell);
        ASSERT_TRUE(shown && test::pumpUntil([&] { return shown->rewardIcon->image() != nullptr; }));
    }
    // Sixteen balances at the minimum width of 70 take 1120, so a drag of 5000 goes well past them
    // and brings the last ones into view.
    ASSERT_TRUE(strip.drag({ 5000, 0 }));
    strip.layoutIfNeeded();
    settle();
    int reusedBalances = 0;
    for (int i = 8; i < 16; ++i) {
        auto shown = std::dynamic_pointer_cast<ReferralWalletCell>(strip.cellForItem({ 0, i }));
        if (!shown)
            continue;
        SCOPED_TRACE(i);
        // As with the rows, counts the cells that were on show with an icon before the drag.
        reusedBalances += std::ranges::find(balancesBefore, shown) != balancesBefore.end();
        EXPECT_EQ(shown->rewardType->text(), "T" + std::to_string(i));
        EXPECT_FALSE(shown->rewardIcon->image());
    }
    EXPECT_GT(reusedBalances, 0) << "balances that showed an icon are reused";
}
