/*
 * Checks the leaderboard pop-up of the tournament detail screen, together with the share sheet,
 * the games history and the date texts. Apart from the date test, the tests load the screen from a
 * scripted reply, then tap its controls or call its table methods directly and read the views.
 * Where time matters, a VirtualClock is made before the screen, so that the screen's timers move
 * with clock.advance(). The fixture supplies the window, the scripted server and the helpers that
 * open a screen and find its rows.
 */
#include "TournamentScreenFixture.h"

#include "core/RuvoUtility.h"
#include "core/widgets/LeaderboardDataCell.h"
#include "core/widgets/LeaderboardShareCell.h"
#include "games/RuvoGamesHistoryVC.h"

#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/TableViewCell.h>
#include <ruvo/platform/ui/TapGestureRecognizer.h>
#include <ruvo/platform/ui/Touch.h>

using namespace ruvo;
using test::pump;
using test::pumpUntil;

namespace {

class GameDetailLeaderboard : public test::TournamentScreenFixture {
protected:
    // Calls the tap handler itself, with a recognizer attached to no view, so that a test can open
    // the pop-up without finding the rank on the card first.
    static void openPopUp(RuvoGameDetailVC& screen)
    {
        ui::TapGestureRecognizer sender;
        screen.showLeaderBoard(sender);
    }

    // Looks only in the pop-up's own table. Callers check the pointer before they read the cell.
    template <class Cell>
    static std::shared_ptr<Cell> leaderboardRow(const RuvoGameDetailVC& screen, int section, int index)
    {
        return row<Cell>(*screen.leaderboardListView, section, index);
    }
};

} // namespace

TEST_F(GameDetailLeaderboard, ThePopUpOpensAndClosesWhileBothTimersRunOn)
{
    dispatch::VirtualClock clock;
    auto screen = openLoaded(reply(liveTournament()));
    // The screen is shown twice more. A recognizer added at each appearance would fail the two
    // size checks below, and one tap would then push several histories.
    comeBackTo(screen);
    comeBackTo(screen);
    quiet();
    EXPECT_TRUE(screen->transparentView->isHidden());
    EXPECT_TRUE(screen->leaderboardView->isHidden());
    EXPECT_EQ(screen->transparentView->gestureRecognizers().size(), 1u);
    EXPECT_EQ(screen->gamesHistoryImg->gestureRecognizers().size(), 1u);

    // The rows the pop-up shows are those of its last reload.
    screen->leaderboardList->pop_back();
    openPopUp(*screen);
    EXPECT_FALSE(screen->transparentView->isHidden());
    EXPECT_FALSE(screen->leaderboardView->isHidden());
    // Three entries less the one popped. A table not reloaded on opening would still say 3.
    EXPECT_EQ(screen->leaderboardListView->numberOfRows(2), 2);

    // The pointer is kept to compare later: an equal, valid timer shows that opening the pop-up
    // neither stopped the countdown nor started another.
    const auto countdown = screen->timerStart;
    // Loading has already made requests, so the record is emptied for the count of 1 to mean the
    // refresh within these ten seconds.
    sandbox().clearRequests();
    clock.advance(10);
    EXPECT_TRUE(received(kLivePath, 1));
    EXPECT_TRUE(countdown->isValid());
    EXPECT_EQ(screen->timerStart, countdown);

    // On the dimmed screen above the card, which covers the dim's centre.
    EXPECT_TRUE(ui::tap(screen->transparentView, { 10, screen->leaderboardView->frame().y() / 2 }));
    EXPECT_TRUE(screen->transparentView->isHidden());
    EXPECT_TRUE(screen->leaderboardView->isHidden());

    // Measured before the tap, so that a second push from the same tap would show as stack + 2.
    const auto stack = host.navigation->viewControllers().size();
    EXPECT_TRUE(ui::tap(screen->gamesHistoryImg));
    EXPECT_EQ(host.navigation->viewControllers().size(), stack + 1) << "one tap, one history";
}

TEST_F(GameDetailLeaderboard, ThePopUpsTableListsTheOwnEntryFirstUnderClearHeaders)
{
    auto screen = openLoaded(reply(R"("plays_left":1)"));
    auto& table = *screen->leaderboardListView;
    // Section 2 holds the entries and is empty for a reply without a leaderboard; the other three
    // sections keep their single row in both halves of this test.
    EXPECT_EQ(rowsPerSection(table), (std::vector<int> { 1, 1, 0, 1 }));
    for (int section = 0; section < 4; ++section) {
        EXPECT_EQ(screen->heightForHeader(table, section), 10);
        auto header = screen->viewForHeader(table, section);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->backgroundColor(), graphics::Color::clear());
    }

    std::string rows = liveTournament();
    // The 15 characters are exactly the name field with its comma, so this entry keeps its rank,
    // score and prize but has no name. Its cell must show an empty text.
    rows.replace(rows.find(R"("name":"Meera",)"), 15, "");
    scriptWeb(reply(rows));
    comeBackTo(screen);
    quiet();
    openPopUp(*screen);
    EXPECT_EQ(rowsPerSection(table), (std::vector<int> { 1, 1, 3, 1 }));
    // Row 0 is the user's own entry, placed before rank 1 although its rank is 12. Row 2 is the
    // entry whose name was cut out above.
    const struct {
        int row;
        const char* rank;
        const char* player;
        const char* score;
        const char* prize;
        bool own;
    } shown[] = {
        { 0, "12", "Asha", "340", "0 Coins", true },
        { 1, "1", "Rohan", "900", "50 Coins", false },
        { 2, "2", "", "800", "20 Coins", false },
    };
    for (const auto& c : shown) {
        SCOPED_TRACE(c.row);
        auto cell = leaderboardRow<LeaderboardDataCell>(*screen, 2, c.row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->rank->text(), c.rank);
        EXPECT_EQ(cell->player->text(), c.player);
        EXPECT_EQ(cell->score->text(), c.score);
        EXPECT_EQ(cell->prize->text(), c.prize);
        EXPECT_EQ(cell->rank->textColor(), c.own ? graphics::Color::white() : RuvoUtility::colorFromHex("#323232"));
        EXPECT_EQ(cell->bgView->backgroundColor(),
            c.own ? RuvoUtility::colorFromHex(kPrimary) : graphics::Color::white());
    }
    // One row from each of the four sections, since the rounded corners belong to every kind of
    // cell and not just to the entries.
    for (const ui::IndexPath at : { ui::IndexPath { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 0 } }) {
        auto cell = leaderboardRow<ui::TableViewCell>(*screen, at.section, at.row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->layer().cornerRadius, 10);
        EXPECT_TRUE(cell->clipsToBounds());
    }
}

TEST_F(GameDetailLeaderboard, TheDetailListIsNeverServedAsTheLeaderboard)
{
    auto screen = openLoaded(reply(liveTournament()));
    auto& detail = *screen->tournamentDetailViewList;
    EXPECT_NE(screen->numberOfSections(detail), 4);
    // The controller answers for both tables, so it is asked directly for each row of the detail
    // list, including rows that the table may not have on screen.
    for (int section = 0; section < screen->numberOfSections(detail); ++section) {
        for (int row = 0; row < screen->numberOfRows(detail, section); ++row) {
            auto cell = screen->cellForRow(detail, { section, row });
            EXPECT_FALSE(std::dynamic_pointer_cast<LeaderboardDataCell>(cell));
        }
    }

    // Without the detail list every table is the leaderboard.
    auto held = screen->tournamentDetailViewList;
    // Only the screen's field is emptied: held keeps the table alive for the two calls below and
    // is put back afterwards.
    screen->tournamentDetailViewList.reset();
    EXPECT_EQ(screen->numberOfSections(*held), 4);
    EXPECT_EQ(screen->numberOfRows(*held, 2), 3);
    screen->tournamentDetailViewList = held;
}

TEST_F(GameDetailLeaderboard, ShareSendsTheFilledTextAndItsAddressWhenItIsOne)
{
    dispatch::VirtualClock clock;
    // With the user's rank of 12 the first text becomes an address ending in 12, which is sent a
    // second time as a URL item. The second text is no address, so an absent item takes that
    // place.
    const struct {
        const char* shareText;
        ui::ActivityViewController::Item second;
    } cases[] = {
        { "https://example.com/t/{rank}", ui::ActivityViewController::Item::url("https://example.com/t/12") },
        { "Play with me", ui::ActivityViewController::Item::absent() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shareText);
        auto screen = openLoaded(reply(liveTournament(), std::string(R"("share_text":")") + c.shareText + "\""));
        // Reloading sets up the share row again, and its button must still open the sheet
        // afterwards.
        for (int reload = 0; reload < 3; ++reload)
            screen->leaderboardListView->reloadData();
        openPopUp(*screen);
        auto shareRow = leaderboardRow<LeaderboardShareCell>(*screen, 3, 0);
        ASSERT_TRUE(shareRow);
        ASSERT_TRUE(ui::tap(shareRow->shareButton));
        auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(host.navigation->presentedViewController());
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->items(),
            (std::vector<ui::ActivityViewController::Item> { ui::ActivityViewController::Item::text(screen->shareTextMessage),
                c.second }));
        EXPECT_EQ(sheet->popoverSourceView(), screen->view());
        EXPECT_EQ(sheet->presentedAnimated(), true);

        // Blanked by hand, so that a text found 0.6 virtual seconds later can only come from a
        // tick of the countdown.
        screen->gameEndsIn->setText("");
        clock.advance(0.6);
        EXPECT_FALSE(screen->gameEndsIn->text().empty()) << "the countdown ticks under the sheet";
        sheet->dismiss(false);
        // Back to the root, so that the next case does not open its screen on top of this one.
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(GameDetailLeaderboard, HistoryGetsThePrizeTypeAndTheFilledShareText)
{
    dispatch::VirtualClock clock;
    // Looks at the top of the stack on each call, and gives null when the top screen is not a
    // history.
    auto history = [&] {
        return std::dynamic_pointer_cast<RuvoGamesHistoryVC>(host.navigation->topViewController());
    };

    // Before any reply.
    scriptWeb(R"({"success":false})", "refusal");
    // The scripted answer is held under the name refusal, so the tap comes while the screen has no
    // record and both texts are empty. It is let go only after the history is popped.
    auto screen = open();
    ASSERT_TRUE(ui::tap(screen->gamesHistoryImg));
    ASSERT_TRUE(history());
    EXPECT_EQ(history()->prizeType, "");
    EXPECT_EQ(history()->shareTextMessage, "");
    host.navigation->popToRootViewController(false);
    sandbox().release("refusal");
    quiet();

    screen = openLoaded(reply(liveTournament(), R"("share_text":"Rank {rank} in {prize_type}")"));
    ASSERT_TRUE(ui::tap(screen->gamesHistoryImg));
    ASSERT_TRUE(history());
    EXPECT_EQ(host.navigation->operations().back().animated, true);
    EXPECT_EQ(history()->prizeType, "Coins");
    EXPECT_EQ(history()->shareTextMessage, "Rank 12 in Coins");
    host.navigation->popViewController(false);
    quiet();

    // The live record takes over, without a share text.
    std::string gems = liveTournament();
    // The 20 characters are the prize type field with its value, and only its first occurrence in
    // the body changes.
    gems.replace(gems.find(R"("prize_type":"Coins")"), 20, R"("prize_type":"Gems")");
    scriptLive(reply(gems));
    sandbox().clearRequests();
    clock.advance(10);
    ASSERT_TRUE(received(kLivePath, 1));
    ASSERT_TRUE(ui::tap(screen->gamesHistoryImg));
    ASSERT_TRUE(history());
    EXPECT_EQ(history()->prizeType, "Gems");
    EXPECT_EQ(history()->shareTextMessage, "") << "the history keeps its own text";
}

TEST_F(GameDetailLeaderboard, DatesShowInUtcWhateverTheDevicesZoneAndCalendar)
{
    // In the first case 05:06 at five and a half hours ahead of UTC is 23:36 on the day before,
    // hence Mar 3. Empty or unreadable timestamps give empty texts. In the last case, a parser
    // using the Buddhist calendar would take 2024 for the Gregorian year 1481, which has no Feb
    // 29.
    const struct {
        const char* calendar;
        const char* timestamp;
        const char* time;
        const char* date;
    } cases[] = {
        { "gregorian", "2021-03-04T05:06:07.000+05:30", "23:36", "Mar 3" },
        { "gregorian", "", "", "" },
        { "gregorian", "4 March 2021", "", "" },
        { "buddhist", "2024-02-29T10:00:00.000+00:00", "10:00", "Feb 29" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timestamp);
        device::Device::current().update([&](device::DeviceFacts& facts) { facts.calendarIdentifier = c.calendar; });
        EXPECT_EQ(RuvoGameDetailVC::getTime(c.timestamp), c.time);
        EXPECT_EQ(RuvoGameDetailVC::getDate(c.timestamp), c.date);
    }
}

TEST_F(GameDetailLeaderboard, ARowTapOnlyDeselects)
{
    auto screen = openLoaded(reply(liveTournament()));
    openPopUp(*screen);
    // select() succeeds, yet no row stays selected: the screen gives the selection up at once. The
    // checks after it show that the tap neither closes the pop-up nor opens anything.
    EXPECT_TRUE(screen->leaderboardListView->select({ 2, 1 }));
    EXPECT_FALSE(screen->leaderboardListView->indexPathForSelectedRow());
    EXPECT_FALSE(screen->leaderboardView->isHidden());
    EXPECT_EQ(host.navigation->topViewController(), screen);
    EXPECT_FALSE(host.navigation->presentedViewController());
}
