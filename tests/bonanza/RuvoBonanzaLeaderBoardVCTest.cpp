/*
 * Drives the leaderboard screen against a scripted sandbox server and checks its table, message
 * label, alerts, timer and lifetime. A test scripts a JSON reply, pushes the screen, waits for the
 * loading label to hide, then reads cells back by section and row. Tests of the countdown create a
 * VirtualClock before the screen and advance it by hand, so the expected clock texts are exact.
 * Replies held under a name let a test look at the screen while a request is still running, or
 * deliver replies out of order. Loops over cases leave the screen before the next case starts.
 */
#include "bonanza/BonanzaScreenFixture.h"

#include "bonanza/BonanzaClockCaption.h"
#include "bonanza/BonanzaLeaderBoardTimerCell.h"
#include "bonanza/LeaderBoardRankCell.h"
#include "bonanza/RuvoBonanzaHistoryVC.h"
#include "bonanza/RuvoBonanzaLeaderBoardVC.h"
#include "core/RuvoStoryboard.h"
#include "core/RuvoUtility.h"
#include "support/RowsShown.h"
#include "support/WindowFaults.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/text/DateFormatter.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Touch.h>

#include <algorithm>
#include <functional>

using namespace ruvo;

namespace {

class BonanzaLeaderboard : public test::BonanzaScreenFixture {
protected:
    // The zone is pinned after the base fixture's own set-up, so that the expected clock texts do
    // not depend on where the tests run.
    void SetUp() override
    {
        BonanzaScreenFixture::SetUp();
        // The clock's fields come from the device's calendar in its zone.
        device::Device::current().update([](device::DeviceFacts& facts) { facts.timeZoneIdentifier = "UTC"; });
    }

    // The scene as the contest's segue makes it, handed `id`, pushed.
    std::shared_ptr<RuvoBonanzaLeaderBoardVC> open(std::optional<std::int64_t> id = 12)
    {
        // Called for its effect alone: the shared instance exists before the storyboard is asked
        // for the scene.
        Ruvo::sharedInstance();
        auto screen = ui::ScreenRegistry::shared().storyboard(kRuvoStoryboard)->instantiate<RuvoBonanzaLeaderBoardVC>(
            "RuvoBonanzaLeaderBoardVC");
        // An EXPECT rather than an ASSERT, because the ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(screen);
        // The id has to be set before the push, since the appearance that follows sends the
        // request with the id in its path.
        screen->bonanzaId = id;
        host.navigation->pushViewController(screen, false);
        return screen;
    }

    // A hidden loading label is the sign that the request has ended, with success or without. The
    // result of the wait is handed back, so callers assert on it before they read the screen.
    static bool settled(const RuvoBonanzaLeaderBoardVC& screen)
    {
        return test::pumpUntil([&] { return screen.loaderLbl->isHidden(); });
    }

    // Not empty, `heldUntil` holds the reply until the test releases it.
    static void scriptLeaderboard(const std::string& body, int status = 200, const std::string& heldUntil = "")
    {
        // The path is fixed to contest 12, the default id of open(). Tests that open the screen
        // without an id script the path ending in 0 themselves.
        sandbox().script("GET", "/api/bonanza_leaderboard/12", { .status = status, .body = body, .heldUntil = heldUntil });
    }

    // The reply is scripted before the screen opens, because the push already sends the request. A
    // screen that does not settle records a failure here but is still returned.
    std::shared_ptr<RuvoBonanzaLeaderBoardVC> shown(const std::string& body)
    {
        scriptLeaderboard(body);
        auto screen = open();
        EXPECT_TRUE(settled(*screen));
        return screen;
    }

    // A successful reply with `entries` players ranked 1, 2 … and these members.
    static std::string reply(int entries, const std::string& members = "")
    {
        // Scores fall as ranks rise: entry 1 gets 999, entry 2 gets 998, entry 5 gets 995. With 0
        // entries the list stays empty and the reply holds an empty array.
        std::string list;
        for (int i = 1; i <= entries; ++i)
            list += std::string(i > 1 ? "," : "") + R"({"rank":)" + std::to_string(i) + R"(,"score":)" + std::to_string(1000 - i)
                + R"(,"user_name":"Player )" + std::to_string(i) + R"("})";
        // Pass members without a comma at either end. For example "players":3 is placed between
        // the message and the leaderboard with its comma added here, while an empty string adds
        // none, so the JSON stays well formed.
        return R"({"success":true,"message":"Top players",)" + members + (members.empty() ? "" : ",")
            + R"("leaderboard":[)" + list + "]}";
    }

    // Brings the row on show first, since the table has no cell for a row that is scrolled away.
    // The result is null when the row shows another kind of cell, which lets callers pick out rank
    // rows by type. The table is left scrolled to that row.
    template <class C>
    static std::shared_ptr<C> row(const RuvoBonanzaLeaderBoardVC& screen, int section, int item = 0)
    {
        screen.bonanzaListView->scrollToRow({ section, item }, ui::TableView::ScrollPosition::Top, false);
        return std::dynamic_pointer_cast<C>(screen.bonanzaListView->cellForRow({ section, item }));
    }

    // Each section as what its rows show: "timer", "podium", "titles", "own"
    // or "ranked" with its row count.
    static std::vector<std::string> layout(const RuvoBonanzaLeaderBoardVC& screen)
    {
        std::vector<std::string> sections;
        // The colour that marks the user's own row, used below to tell that row from a ranked one,
        // as both have the same cell class.
        const auto own = RuvoUtility::colorFromHex("#F0F0F0");
        for (int section = 0; section < screen.bonanzaListView->numberOfSections(); ++section) {
            // One row stands for its whole section: just the first is looked at, and the ranked
            // section adds its row count.
            screen.bonanzaListView->scrollToRow({ section, 0 }, ui::TableView::ScrollPosition::Top, false);
            auto cell = screen.bonanzaListView->cellForRow({ section, 0 });
            // Column titles, own row and ranked rows share this class, so the order of the tests
            // below matters: the title text is checked first, then the highlight, and what is left
            // counts as ranked.
            auto rank = std::dynamic_pointer_cast<LeaderBoardRankCell>(cell);
            if (std::dynamic_pointer_cast<BonanzaLeaderBoardTimerCell>(cell))
                sections.push_back("timer");
            else if (cell && cell->className() == "RuvoQuizWinnerCell")
                sections.push_back("podium");
            else if (rank && rank->rank->text() == "Rank")
                sections.push_back("titles");
            else if (rank && rank->backgroundColor() == own)
                sections.push_back("own");
            else if (rank)
                sections.push_back("ranked " + std::to_string(screen.bonanzaListView->numberOfRows(section)));
            else
                sections.push_back("?");
        }
        return sections;
    }

    // A server timestamp `fromNow` after the virtual clock's now.
    static std::string endsIn(const dispatch::VirtualClock& clock, dispatch::Duration fromNow)
    {
        // The text keeps milliseconds because tests place ends 600 ms past a full second. On a
        // fresh clock, which starts at 2024-01-01T00:00:00Z, two hours ahead gives a text that
        // begins 2024-01-01T02:00:00.000.
        text::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZ");
        // Zone, calendar and locale are fixed so that the device's settings, which one test
        // changes to a Buddhist calendar, cannot alter the timestamp.
        formatter.setTimeZone("UTC");
        formatter.setCalendar("gregorian");
        formatter.setLocale("en_US_POSIX");
        return formatter.format(clock.now() + fromNow);
    }

    // Looks among the direct subviews by name instead of trusting the screen's messageText field,
    // so a label left behind in the view is noticed. Returns null when there is none.
    std::shared_ptr<ui::Label> messageLabel(RuvoBonanzaLeaderBoardVC& screen)
    {
        std::shared_ptr<ui::Label> found;
        int count = 0;
        for (const auto& view : screen.view()->subviews()) {
            if (view->name() == "messageText") {
                found = std::dynamic_pointer_cast<ui::Label>(view);
                ++count;
            }
        }
        EXPECT_LE(count, 1) << "labels pile up";
        return found;
    }
};

} // namespace

// Three entries are the threshold: below it there is neither a podium nor an own row, even when
// the reply has user_data. With no entries the timer row stands alone, so the column titles go
// too.
TEST_F(BonanzaLeaderboard, AsksForItsContestAndLaysOutBySizeAndStanding)
{
    struct Case {
        int entries;
        bool standing;
        std::vector<std::string> sections;
    };
    const Case cases[] = {
        { 0, false, { "timer" } },
        { 0, true, { "timer" } },
        { 2, false, { "timer", "titles", "ranked 2" } },
        { 2, true, { "timer", "titles", "ranked 2" } },
        { 3, false, { "timer", "podium", "titles", "ranked 3" } },
        { 3, true, { "timer", "podium", "titles", "own", "ranked 3" } },
        { 5, false, { "timer", "podium", "titles", "ranked 5" } },
        { 5, true, { "timer", "podium", "titles", "own", "ranked 5" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + (c.standing ? " with" : " without") + " user_data");
        // Requests of the previous case are dropped, so the check below proves that this opening
        // sent exactly one.
        sandbox().clearRequests();
        auto screen = shown(reply(c.entries, c.standing ? R"("user_data":{"rank":5,"score":40,"user_name":"Asha"})" : ""));
        ASSERT_TRUE(screen);
        EXPECT_EQ(gets("/api/"), std::vector<std::string> { "/api/bonanza_leaderboard/12" });
        EXPECT_EQ(layout(*screen), c.sections);
        host.navigation->popToRootViewController(false);
    }

    // Without an id the screen asks for contest 0, which therefore needs a script of its own.
    sandbox().clearRequests();
    sandbox().script("GET", "/api/bonanza_leaderboard/0", { 200, reply(0) });
    auto noId = open(std::nullopt);
    ASSERT_TRUE(settled(*noId));
    EXPECT_EQ(gets("/api/"), std::vector<std::string> { "/api/bonanza_leaderboard/0" });
}

// With five entries and a standing the sections are 0 timer, 1 podium, 2 titles, 3 own row and 4
// ranked rows. The section numbers used below rest on that order.
TEST_F(BonanzaLeaderboard, RowsShowThePlayersAndOnlyTheOwnRowIsHighlighted)
{
    auto screen = shown(reply(5, R"("players":250,"reward_type":"Coins","user_data":{"rank":5,"score":40,"user_name":"Asha"})"));
    EXPECT_EQ(row<BonanzaLeaderBoardTimerCell>(*screen, 0)->totalUser->text(), "250");

    auto titles = row<LeaderBoardRankCell>(*screen, 2);
    ASSERT_TRUE(titles);
    EXPECT_EQ(titles->rank->text(), "Rank");
    EXPECT_EQ(titles->nameValue->text(), "User");
    // The title over the scores is the reply's reward_type, not a fixed word.
    EXPECT_EQ(titles->score->text(), "Coins");
    EXPECT_FALSE(titles->backgroundColor());

    const auto avenir = graphics::Font::named("Avenir", 14);
    auto own = row<LeaderBoardRankCell>(*screen, 3);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->backgroundColor(), RuvoUtility::colorFromHex("#F0F0F0"));
    struct Case {
        int section;
        int item;
        const char* rank;
        const char* score;
        const char* name;
    };
    // Asha and Player 5 share rank 5 but have scores 40 and 995 (1000 - 5), which shows that the
    // own row is filled from user_data and not from the matching entry of the list.
    const Case cases[] = {
        { 3, 0, "#5", "40", "Asha" },
        { 4, 0, "#1", "999", "Player 1" },
        { 4, 4, "#5", "995", "Player 5" },
    };
    for (const auto& c : cases) {
        auto cell = row<LeaderBoardRankCell>(*screen, c.section, c.item);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->rank->text(), c.rank);
        EXPECT_EQ(cell->score->text(), c.score);
        EXPECT_EQ(cell->nameValue->text(), c.name);
        EXPECT_EQ(cell->rank->textAlignment(), graphics::TextAlignment::Right);
        for (const auto& label : { cell->rank, cell->score, cell->nameValue })
            EXPECT_EQ(label->font(), avenir);
        EXPECT_EQ(cell->backgroundColor().has_value(), c.section == 3) << c.rank;
    }

    // Scrolling the cells around: a cell that served the own row loses its highlight.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass starts with the table at its end, so cells that have already served
        // other rows can come round again. The timer and podium rows are skipped because row()
        // gives null for them.
        for (int section = 0; section < screen->bonanzaListView->numberOfSections(); ++section) {
            for (int item = 0; item < screen->bonanzaListView->numberOfRows(section); ++item) {
                auto cell = row<LeaderBoardRankCell>(*screen, section, item);
                if (cell) {
                    EXPECT_EQ(cell->backgroundColor().has_value(), section == 3) << section << "," << item;
                }
            }
        }
    }

    // Absent numbers and names.
    auto bare = shown(R"({"success":true,"user_data":{},"leaderboard":[{},{},{}]})");
    // An empty user_data object still counts as a standing, so section 3 is the own row here as
    // well. Missing numbers read as 0 and missing texts as empty.
    EXPECT_EQ(row<BonanzaLeaderBoardTimerCell>(*bare, 0)->totalUser->text(), "0");
    EXPECT_EQ(row<LeaderBoardRankCell>(*bare, 2)->score->text(), "") << "no reward type";
    for (const auto& [section, item] : { std::pair { 3, 0 }, std::pair { 4, 2 } }) {
        auto cell = row<LeaderBoardRankCell>(*bare, section, item);
        EXPECT_EQ(cell->rank->text(), "#0");
        EXPECT_EQ(cell->score->text(), "0");
        EXPECT_EQ(cell->nameValue->text(), "");
    }

    // A tap only deselects.
    row<LeaderBoardRankCell>(*bare, 4, 0);
    // The tap is accepted, yet no row stays selected and the same screen remains on top, so
    // choosing a player leads nowhere. The row was scrolled into view just before.
    EXPECT_TRUE(bare->bonanzaListView->select({ 4, 0 }));
    EXPECT_FALSE(bare->bonanzaListView->indexPathForSelectedRow());
    EXPECT_EQ(host.navigation->topViewController(), bare);
}

// The title comes from the reply's message and the places from the first three entries in order.
// Entries without names must give empty labels, not the texts of the layout.
TEST_F(BonanzaLeaderboard, ThePodiumNamesTheFirstThreeUnderTheMessage)
{
    struct Case {
        std::string body;
        std::vector<std::string> texts; // topTitle, firstPlace, secondPlace, thirdPlace
    };
    const Case cases[] = {
        { reply(5), { "Top players", "Player 1", "Player 2", "Player 3" } },
        { R"({"success":true,"leaderboard":[{},{},{}]})", { "", "", "", "" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        auto screen = shown(c.body);
        // Section 1 is the podium because both replies have at least three entries. With fewer it
        // would hold the column titles.
        screen->bonanzaListView->scrollToRow({ 1, 0 }, ui::TableView::ScrollPosition::Top, false);
        auto podium = screen->bonanzaListView->cellForRow({ 1, 0 });
        ASSERT_TRUE(podium);
        const char* outlets[] = { "topTitle", "firstPlace", "secondPlace", "thirdPlace" };
        for (std::size_t i = 0; i < 4; ++i) {
            auto label = podium->find<ui::Label>(outlets[i]);
            ASSERT_TRUE(label) << outlets[i];
            EXPECT_EQ(label->text(), c.texts[i]) << outlets[i];
        }
        host.navigation->popToRootViewController(false);
    }
}

// The colour is red while the cell is made and blue afterwards. A red picture therefore proves
// that the tint is taken once at creation and does not follow later changes.
TEST_F(BonanzaLeaderboard, TheTimerCellIsStyledInThePrimaryColourOfItsWake)
{
    Ruvo::RUVO_COLOR_PRIMARY.set("#FF0000");
    auto cell = ui::ScreenRegistry::shared().makeView<BonanzaLeaderBoardTimerCell>("BonanzaLeaderBoardTimerCell");
    ASSERT_TRUE(cell);
    Ruvo::RUVO_COLOR_PRIMARY.set("#0000FF");
    const auto& layer = cell->timerView->layer();
    EXPECT_EQ(layer.shadowOpacity, 0.4);
    EXPECT_EQ(layer.shadowOffset, (graphics::Size { 0.3, 0.3 }));
    EXPECT_EQ(layer.shadowRadius, 0.7);
    EXPECT_EQ(layer.shadowColor, graphics::Color::darkGray());
    EXPECT_FALSE(cell->timerView->clipsToBounds());
    const auto picture = cell->timerImg->image();
    ASSERT_TRUE(picture);
    // The middle pixel is read because it is expected to lie inside the drawn shape, where the
    // tint is opaque: full red, no green or blue, full alpha.
    EXPECT_EQ(picture->pixelAt(picture->pixelWidth() / 2, picture->pixelHeight() / 2), (graphics::Rgba { 255, 0, 0, 255 }));
}

// Each screen keeps one message label: an earlier version added a new one at
// every empty reply and forgot the old, which stayed over the list.
TEST_F(BonanzaLeaderboard, OneEmptyListMessageComesAndGoesWithTheEntries)
{
    auto screen = shown(reply(0));
    // An empty list leaves the timer section alone in the table, and the message label is a
    // subview of the screen's view, not a row.
    EXPECT_EQ(screen->bonanzaListView->numberOfSections(), 1);
    auto label = messageLabel(*screen);
    ASSERT_TRUE(label);
    EXPECT_EQ(label, screen->messageText);
    const double width = screen->view()->frame().width();
    // The label leaves 10 points at each side: on a view 320 points wide it would be 300 by 30,
    // centred at 160, 300.
    EXPECT_EQ(label->frame().size, (graphics::Size { width - 20, 30 }));
    EXPECT_EQ(label->center(), (graphics::Point { width / 2, 300 }));
    EXPECT_EQ(label->font(), graphics::Font::named("Avenir", 16));
    EXPECT_EQ(label->textAlignment(), graphics::TextAlignment::Center);
    EXPECT_EQ(label->text(), "Top players");
    // Later subviews are drawn over earlier ones, so the label has to be last to show above the
    // list.
    EXPECT_EQ(screen->view()->subviews().back(), label) << "on top";

    struct Step {
        std::string body;
        const char* shows;
    };
    // Replies with and without entries alternate, so the label has to change its text, go, come
    // back and go again. The third reply has no leaderboard member at all and counts as empty.
    const Step steps[] = {
        { R"({"success":true,"message":"Nobody yet","leaderboard":[]})", "Nobody yet" },
        { reply(2), nullptr },
        { R"({"success":true,"message":"Still nobody"})", "Still nobody" },
        { reply(5), nullptr },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.body);
        // Scripted before the screen is brought back, because the new appearance sends the
        // request.
        scriptLeaderboard(step.body);
        comeBackTo(screen);
        ASSERT_TRUE(settled(*screen));
        auto shownLabel = messageLabel(*screen);
        if (step.shows) {
            ASSERT_TRUE(shownLabel);
            EXPECT_EQ(shownLabel->text(), step.shows);
            // Compared with the label from the first reply, so the one that returns after a list
            // with entries must be the same object, not a new one that looks alike.
            EXPECT_EQ(shownLabel, label) << "the same label";
        } else {
            EXPECT_FALSE(shownLabel);
        }
    }
}

// Each case starts on a new virtual clock and checks the row just before and just after the first
// tick, which comes 0.6 seconds after the screen starts counting.
TEST_F(BonanzaLeaderboard, TheClockCountsDownToTheContestsEnd)
{
    using namespace std::chrono;
    struct Case {
        const char* what;
        dispatch::Duration left; // at the first tick
        const char* value;
        const char* caption;
        bool stops;
    };
    // Days and hours are left out while they are zero, minutes and seconds stay. 26 h 3 min 4 s is
    // one day and 2 h, hence 01:02:03:04. Part of a second is cut off, so 500 ms reads 00:00 and
    // stops the timer, and an end 90 seconds past reads 00:00 too, not a negative time.
    const Case cases[] = {
        { "a day and more", hours(26) + minutes(3) + seconds(4), "01:02:03:04", "Days  Hrs  Mns  Sec", false },
        { "under a day", hours(23) + minutes(59) + seconds(59), "23:59:59", "Hrs  Mns  Sec", false },
        { "under an hour", minutes(59) + seconds(59), "59:59", "Mns  Sec", false },
        { "a hundred days", hours(24 * 100), "100:00:00:00", "Days  Hrs  Mns  Sec", false },
        { "half a second", milliseconds(500), "00:00", "Mns  Sec", true },
        { "ended", -seconds(90), "00:00", "Mns  Sec", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dispatch::VirtualClock clock;
        // The extra 600 ms is used up by the wait for the first tick, so exactly c.left remains
        // when the clock is first written. No entries are needed, as the timer row shows without
        // them.
        auto screen = shown(reply(0, R"("ends_at":")" + endsIn(clock, c.left + milliseconds(600)) + R"(")"));
        ASSERT_TRUE(screen);
        auto cell = row<BonanzaLeaderBoardTimerCell>(*screen, 0);
        ASSERT_TRUE(cell && screen->timerStart);
        const auto before = cell->timerValue->text();
        // Half a second falls short of the first tick; the 0.1 below completes the 0.6 seconds.
        clock.advance(0.5);
        EXPECT_EQ(cell->timerValue->text(), before) << "nothing before the first tick";
        clock.advance(0.1);
        EXPECT_EQ(cell->timerValue->text(), c.value);
        EXPECT_EQ(cell->timerTime->text(), c.caption);
        // The screen clears timerStart once the count reaches zero, so a null pointer is the sign
        // of a finished countdown.
        EXPECT_EQ(screen->timerStart == nullptr, c.stops);
        host.navigation->popToRootViewController(false);
    }

    // The end is read in the server's own form whatever the device's calendar
    // (a Buddhist one would take 2024 for a year of its own): the first tick
    // is at 2024-01-01T00:00:00.600Z.
    {
        device::Device::current().update([](device::DeviceFacts& facts) { facts.calendarIdentifier = "buddhist"; });
        dispatch::VirtualClock clock;
        // 07:33:04.600 at +0530 is 02:03:04.600 UTC on 2 January. Taking away the first tick's
        // time of 00:00:00.600 on 1 January leaves 1 day, 2 h, 3 min and 4 s.
        auto screen = shown(reply(0, R"("ends_at":"2024-01-02T07:33:04.600+0530")"));
        auto cell = row<BonanzaLeaderBoardTimerCell>(*screen, 0);
        ASSERT_TRUE(cell);
        clock.advance(0.6);
        EXPECT_EQ(cell->timerValue->text(), "01:02:03:04");
        host.navigation->popToRootViewController(false);
    }

    // An end that does not read writes nothing and keeps the timer.
    for (const char* members : { R"("ends_at":"30 June 2030")", R"("players":3)" }) {
        SCOPED_TRACE(members);
        dispatch::VirtualClock clock;
        auto screen = shown(reply(0, members));
        auto cell = row<BonanzaLeaderBoardTimerCell>(*screen, 0);
        ASSERT_TRUE(cell);
        const auto before = cell->timerValue->text();
        // Twice the wait to the first tick, so the tick handler has run and the unchanged text is
        // not just the state before it.
        clock.advance(1.2);
        EXPECT_EQ(cell->timerValue->text(), before);
        ASSERT_TRUE(screen->timerStart);
        EXPECT_TRUE(screen->timerStart->isValid());
        host.navigation->popToRootViewController(false);
    }
}

namespace {

// One word or group of digits with its horizontal centre. The centre is in the coordinates of a
// common view, so words from two labels can be compared directly.
struct DrawnWord {
    std::string text;
    double centreX;
};

// The words of the texts drawn by `view` and its shown subviews, split at
// `separator`, each with the middle of its drawn glyphs across, in the
// coordinates of `in`; left to right.
void collectDrawnWords(const ui::View& view, const ui::View& in, char separator, std::vector<DrawnWord>& words)
{
    // Hiding a view hides its subviews too, so the whole branch is left out.
    if (view.isHidden())
        return;
    if (const auto drawn = view.drawnText()) {
        const auto& text = drawn->text;
        // Separators are stepped over one at a time, so a run of them makes no empty words: "Mns
        // Sec" gives "Mns" from 0 to 3 and "Sec" from 5 to 8.
        for (std::size_t start = 0; start < text.size();) {
            if (text[start] == separator) {
                ++start;
                continue;
            }
            // After the last word find returns npos, and the minimum turns that into the end of
            // the text.
            const auto end = std::min(text.find(separator, start), text.size());
            // The cursor positions before the first and after the last character are the word's
            // left and right edges, and their mean is its middle.
            const double middle = (drawn->layout.cursorRect(start).x() + drawn->layout.cursorRect(end).x()) / 2;
            // The layout's positions are relative to the drawn text, so its origin is added before
            // the point is converted to the common view. Only x is kept, hence the 0 for y.
            words.push_back({ text.substr(start, end - start), view.convert({ drawn->origin.x + middle, 0 }, &in).x });
            start = end;
        }
    }
    for (const auto& subview : view.subviews())
        collectDrawnWords(*subview, in, separator, words);
}

std::vector<DrawnWord> drawnWords(const ui::View& view, const ui::View& in, char separator)
{
    std::vector<DrawnWord> words;
    collectDrawnWords(view, in, separator, words);
    // Words are gathered in the order of the view tree, which need not be the order on screen.
    // Sorting by centre makes index i mean the same column in both lists.
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.centreX < b.centreX; });
    return words;
}

} // namespace

// The captions were spaced evenly under the clock, up to 9 points off the
// digits they name ("Hrs" under ":12"): each word stands centred under its
// own group of digits, however many fields the clock shows, and apart from
// its neighbours under the narrowest digits.
TEST_F(BonanzaLeaderboard, EachCaptionWordIsCentredUnderItsDigits)
{
    using namespace std::chrono;
    struct Case {
        dispatch::Duration left;
        std::vector<std::string> words;
    };
    // The cases cover four, three and two fields, a day count of three digits, and groups made of
    // ones.
    const Case cases[] = {
        { hours(24 * 3 + 12) + minutes(34) + seconds(56), { "Days", "Hrs", "Mns", "Sec" } },
        { hours(24 * 11 + 11) + minutes(11) + seconds(11), { "Days", "Hrs", "Mns", "Sec" } },
        { hours(24 * 100 + 11) + minutes(11) + seconds(11), { "Days", "Hrs", "Mns", "Sec" } },
        { hours(12) + minutes(8) + seconds(1), { "Hrs", "Mns", "Sec" } },
        { minutes(41) + seconds(11), { "Mns", "Sec" } },
    };
    for (const auto& c : cases) {
        dispatch::VirtualClock clock;
        auto screen = shown(reply(0, R"("ends_at":")" + endsIn(clock, c.left + milliseconds(600)) + R"(")"));
        auto cell = row<BonanzaLeaderBoardTimerCell>(*screen, 0);
        ASSERT_TRUE(cell);
        clock.advance(0.6);
        // The tick has just changed the texts, so layout is brought up to date before positions
        // are measured.
        cell->layoutIfNeeded();
        SCOPED_TRACE(cell->timerValue->text());
        // The digits are split at the colons and the captions at the spaces, which gives one entry
        // for each field on either side.
        const auto groups = drawnWords(*cell->timerValue, *cell, ':');
        const auto words = drawnWords(*cell->timerTime, *cell, ' ');
        // Both sizes are asserted before the loop, which uses one index for all three lists. A
        // missing field ends the test here instead of reading past the end.
        ASSERT_EQ(words.size(), c.words.size());
        ASSERT_EQ(groups.size(), words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(words[i].text, c.words[i]);
            EXPECT_NEAR(words[i].centreX, groups[i].centreX, 0.5) << words[i].text << " under " << groups[i].text;
        }
        EXPECT_EQ(test::windowFaults(*host.window), "");
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(BonanzaLeaderboard, ANewEndIsCountedToAndATickOffScreenStillStopsAtZero)
{
    using namespace std::chrono;
    dispatch::VirtualClock clock;
    // Thirty entries make the list long enough to scroll the timer row off the screen later on.
    auto screen = shown(reply(30, R"("ends_at":")" + endsIn(clock, hours(2) + milliseconds(600)) + R"(")"));
    auto cell = row<BonanzaLeaderBoardTimerCell>(*screen, 0);
    clock.advance(0.6);
    EXPECT_EQ(cell->timerValue->text(), "02:00:00");

    // A later reply with another end: the next tick counts to it.
    scriptLeaderboard(reply(30, R"("ends_at":")" + endsIn(clock, minutes(5) + milliseconds(600)) + R"(")"));
    comeBackTo(screen);
    ASSERT_TRUE(settled(*screen));
    // Fetched again because the reload may have given the timer row another cell.
    cell = row<BonanzaLeaderBoardTimerCell>(*screen, 0);
    clock.advance(0.6);
    EXPECT_EQ(cell->timerValue->text(), "05:00");

    // Scrolled away, the tick writes nothing but its zero stops the timer.
    screen->bonanzaListView->scrollToRow({ 3, 29 }, ui::TableView::ScrollPosition::Bottom, false);
    // Confirms that the timer row has no cell now; otherwise the rest would not test a tick with
    // nowhere to write.
    ASSERT_FALSE(screen->bonanzaListView->cellForRow({ 0, 0 }));
    // The test keeps its own reference, because the screen drops timerStart at zero and the timer
    // could then not be asked whether it is still valid.
    auto timer = screen->timerStart;
    ASSERT_TRUE(timer);
    // Five minutes, or 300 seconds, were left at the last tick, so 301 seconds pass the end.
    clock.advance(301);
    EXPECT_FALSE(timer->isValid());
    EXPECT_FALSE(screen->timerStart);
}

TEST_F(BonanzaLeaderboard, TheHistoryControlHandsOnTheContestAndTheCountdownStopsWhileAway)
{
    using namespace std::chrono;
    dispatch::VirtualClock clock;
    // The history screen sends a request of its own when it appears, so that needs a reply as
    // well.
    sandbox().script("GET", "/api/bonanza_history/12", { 200, R"({"success":true,"history":[]})" });
    auto screen = shown(reply(5, R"("ends_at":")" + endsIn(clock, hours(2)) + R"(")"));
    auto first = screen->timerStart;
    ASSERT_TRUE(first && first->isValid());

    ASSERT_TRUE(ui::tap(screen->historyBtn));
    auto history = top<RuvoBonanzaHistoryVC>();
    ASSERT_TRUE(history) << "the segue showHistory";
    EXPECT_EQ(history->bonanzaId, 12);
    EXPECT_FALSE(first->isValid()) << "stopped on leaving";
    EXPECT_FALSE(screen->timerStart);
    // The history request has to be finished before the log is cleared below, or it could turn up
    // among the requests counted after the return.
    ASSERT_TRUE(test::pumpUntil([&] { return history->loaderLbl->isHidden(); }));

    // Back again: the list hides and is asked for anew, the clock of the
    // reply held running meanwhile.
    sandbox().clearRequests();
    // The reply is held so that the state during the reload can be checked: list hidden, loading
    // label shown, countdown already running.
    scriptLeaderboard(reply(5, R"("ends_at":")" + endsIn(clock, hours(2)) + R"(")"), 200, "reload");
    host.navigation->popViewController(false);
    EXPECT_TRUE(screen->bonanzaListView->isHidden());
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    ASSERT_TRUE(screen->timerStart);
    EXPECT_TRUE(screen->timerStart->isValid());
    sandbox().release("reload");
    ASSERT_TRUE(settled(*screen));
    EXPECT_EQ(gets("/api/"), std::vector<std::string> { "/api/bonanza_leaderboard/12" });

    // However often the timer row is built again, one timer runs.
    std::vector<std::shared_ptr<dispatch::Timer>> timers { screen->timerStart };
    // Reloading builds the timer row again, and that replaces the screen's timer. The three
    // collected pointers let the test check that the replaced ones were stopped and not merely
    // forgotten.
    screen->bonanzaListView->reloadData();
    timers.push_back(screen->timerStart);
    screen->bonanzaListView->reloadData();
    timers.push_back(screen->timerStart);
    // Long enough for three ticks at 0.6 seconds, so a replaced timer that still ran would have
    // had its chance to act.
    clock.advance(1.8);
    ASSERT_TRUE(timers.back() && timers.back()->isValid());
    EXPECT_EQ(timers.back(), screen->timerStart);
    for (std::size_t i = 0; i + 1 < timers.size(); ++i)
        EXPECT_FALSE(timers[i]->isValid()) << "timer " << i << " replaced";

    // Without an id, none is handed on.
    host.navigation->popToRootViewController(false);
    sandbox().script("GET", "/api/bonanza_leaderboard/0", { 200, reply(0) });
    auto noId = open(std::nullopt);
    ASSERT_TRUE(settled(*noId));
    ASSERT_TRUE(ui::tap(noId->historyBtn));
    auto noIdHistory = top<RuvoBonanzaHistoryVC>();
    ASSERT_TRUE(noIdHistory);
    EXPECT_FALSE(noIdHistory->bonanzaId);
}

// Coming back from the score history used to leave the clock stopped until
// a reload succeeded, the page blank after one that failed, and a refusal
// replaced the reply shown, its end and rows with it. The board shown stays
// and its clock runs from the appearance on, counting to the end it showed.
TEST_F(BonanzaLeaderboard, AReloadThatFailsOrIsRefusedLeavesTheBoardOnShowWithItsClockRunning)
{
    using namespace std::chrono;
    dispatch::VirtualClock clock;
    for (const auto& reload : failedReloads("/api/bonanza_leaderboard/12")) {
        SCOPED_TRACE(reload.what);
        // The SDK is set up anew for each case, since a failing reload may involve changed shared
        // settings.
        Ruvo::sharedInstance().initSDK("pt-bonanza-41e2", Ruvo::RUVO_ENVIRONMENT_STAGING);
        // The board has 250 players, five entries and no standing, values that can be recognised
        // after the failed reload. The end is taken from the clock's present time, which moves on
        // from case to case.
        auto screen = shown(reply(5, R"("players":250,"ends_at":")" + endsIn(clock, hours(2) + milliseconds(600)) + R"(")"));
        ASSERT_TRUE(screen);
        reload.script();
        comeBackTo(screen);
        // Checked before the reload has been waited for, so the running timer cannot be owed to
        // its reply.
        ASSERT_TRUE(screen->timerStart && screen->timerStart->isValid()) << "the clock runs at appearance";
        clock.advance(0.6);
        ASSERT_TRUE(settled(*screen));
        answer(reload);

        EXPECT_FALSE(screen->bonanzaListView->isHidden());
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_EQ(layout(*screen), (std::vector<std::string> { "timer", "podium", "titles", "ranked 5" }));
        auto cell = row<BonanzaLeaderBoardTimerCell>(*screen, 0);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->totalUser->text(), "250");
        clock.advance(0.6);
        // The end was set 2 h and 0.6 s ahead. Two advances of 0.6 s leave 1 h 59 min 59.4 s, and
        // the fraction is cut off.
        EXPECT_EQ(cell->timerValue->text(), "01:59:59");
        EXPECT_EQ(cell->timerTime->text(), "Hrs  Mns  Sec");
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(BonanzaLeaderboard, APoppedScreenIsReleasedWithItsTimer)
{
    using namespace std::chrono;
    dispatch::VirtualClock clock;
    auto screen = shown(reply(3, R"("ends_at":")" + endsIn(clock, hours(2)) + R"(")"));
    // The cell itself is not needed; the call puts the timer row on show, and building that row is
    // what starts the timer.
    row<BonanzaLeaderBoardTimerCell>(*screen, 0);
    std::weak_ptr<dispatch::Timer> timer = screen->timerStart;
    ASSERT_FALSE(timer.expired());
    std::weak_ptr<RuvoBonanzaLeaderBoardVC> weak = screen;
    // The test's own reference has to go before the screen is popped, or the weak pointer could
    // not expire. From here on the screen is reached through the navigation controller.
    screen.reset();
    ASSERT_TRUE(ui::tap(host.navigation->topViewController()->view()->find("backBtn")));
    test::pump();
    clock.advance(0.6);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(timer.expired());

    // A running countdown alone does not keep a screen: one let go of without
    // disappearing (its host dropped it) goes at once, and its timer at its next tick.
    auto kept = ui::ScreenRegistry::shared().storyboard(kRuvoStoryboard)->instantiate<RuvoBonanzaLeaderBoardVC>(
        "RuvoBonanzaLeaderBoardVC");
    // Asking for the view loads it without any appearance. This screen is not pushed, so the cells
    // are registered and the data is filled in by hand below.
    ASSERT_TRUE(kept && kept->view());
    for (const char* cell : { "BonanzaLeaderBoardTimerCell", "LeaderBoardRankCell", "RuvoQuizWinnerCell" })
        kept->bonanzaListView->registerCell(cell, cell);
    kept->jsonData = json::Decoder::decode<RuvoBonanzaContestLeaderData>(
        reply(3, R"("ends_at":")" + endsIn(clock, hours(2)) + R"(")"));
    kept->bonanzaListView->reloadData();
    timer = kept->timerStart;
    weak = kept;
    ASSERT_FALSE(timer.expired());
    kept.reset();
    // Expires before the clock moves, which shows that the timer holds no owning reference to the
    // screen. The timer itself lives until its next tick finds the screen gone.
    EXPECT_TRUE(weak.expired());
    clock.advance(0.6);
    EXPECT_TRUE(timer.expired());

    // And while its request runs.
    scriptLeaderboard(reply(0), 200, "leaderboard");
    // Just a weak pointer is kept, so the navigation stack is the screen's owner and the pop below
    // can release it while the reply is still held.
    std::weak_ptr<RuvoBonanzaLeaderBoardVC> loading = open();
    host.navigation->popViewController(false);
    test::pump();
    EXPECT_TRUE(loading.expired());
    // The request must have reached the sandbox before the reply is released, so that the reply
    // really arrives after the screen has gone.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/bonanza_leaderboard/12", 5));
    sandbox().release("leaderboard");
    test::settleRequests();
    EXPECT_TRUE(loading.expired());
}

TEST_F(BonanzaLeaderboard, FailuresLeaveAUsableScreen)
{
    // On a first load there is no earlier board to fall back on, so a refusal leaves the list
    // hidden, unlike a refused reload. The server's message is shown in an alert.
    auto refused = shown(R"({"success":false,"message":"Leaderboard closed"})");
    auto shownAlert = alert();
    ASSERT_TRUE(shownAlert);
    EXPECT_EQ(shownAlert->title(), "Alert");
    EXPECT_EQ(shownAlert->message(), "Leaderboard closed");
    EXPECT_TRUE(refused->loaderLbl->isHidden());
    EXPECT_TRUE(refused->view()->isUserInteractionEnabled());
    EXPECT_TRUE(refused->bonanzaListView->isHidden());
    ASSERT_TRUE(shownAlert->tap("OK"));
    host.navigation->popToRootViewController(false);

    // A function instead of a reply text, because one case changes the server address and scripts
    // no answer at all.
    struct Case {
        const char* what;
        std::function<void()> script;
    };
    const Case cases[] = {
        { "refused, no message", [] { scriptLeaderboard(R"({"success":false})"); } },
        { "no server", [] { Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/"); } },
        { "error page", [] { scriptLeaderboard("<html>Bad gateway</html>", 502); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set up again before the case's script runs, since a case may have changed a shared
        // setting such as MAIN_URL. The order matters: the script's change has to come last.
        Ruvo::sharedInstance().initSDK("pt-bonanza-41e2", Ruvo::RUVO_ENVIRONMENT_STAGING);
        c.script();
        auto listener = std::make_shared<Listener>(host.navigation);
        Ruvo::sharedInstance().delegate.set(listener);
        // open() is used rather than shown(), which would script a successful or refused reply
        // over the case's own failure.
        auto screen = open();
        ASSERT_TRUE(settled(*screen));
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_TRUE(screen->bonanzaListView->isHidden());
        ASSERT_TRUE(ui::tap(screen->backBtn));
        EXPECT_EQ(host.navigation->topViewController(), host.root);
        EXPECT_TRUE(listener->heard.empty()) << "the host is not told";
    }

    // The override has to be in place before the screen opens, because the connection is checked
    // before a request is sent.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    sandbox().clearRequests();
    auto offline = open();
    auto offlineAlert = alert();
    ASSERT_TRUE(offlineAlert);
    EXPECT_EQ(offlineAlert->title(), "No Internet Connection");
    // Gives a request that was sent after all the time to reach the sandbox, so that the empty log
    // below means something.
    test::settleRequests();
    EXPECT_TRUE(sandbox().requests().empty());
    ASSERT_TRUE(offlineAlert->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
}

// Every appearance asks for the leaderboard again. A slower reply of an
// earlier appearance used to replace the one a later appearance had shown; a
// later refusal, which shows no board, used to drop it.
TEST_F(BonanzaLeaderboard, ASlowerReplyOfAnEarlierAppearanceShowsUnlessALaterOneShowedItsBoard)
{
    const struct {
        const char* what;
        std::string later;
        const char* players;
        std::vector<std::string> layout;
    } cases[] = {
        { "a later board", reply(4, R"("players":9)"), "9", { "timer", "podium", "titles", "ranked 4" } },
        { "a later refusal", R"({"success":false})", "5", { "timer", "podium", "titles", "ranked 3" } },
    };
    // The two replies differ both in players (5 against 9) and in entries (3 against 4), so the
    // count and the layout each tell which board is on show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().clearRequests();
        // The name includes the case, so releasing the reply of one case cannot release that of
        // the other.
        const std::string earlier = std::string("earlier reply, ") + c.what;
        // Replies are handed out in the order of the requests: the first appearance gets the held
        // one, the second gets its answer at once.
        sandbox().scriptSequence("GET", "/api/bonanza_leaderboard/12",
            { { .status = 200, .body = reply(3, R"("players":5)"), .heldUntil = earlier }, { .status = 200, .body = c.later } });
        auto screen = open();
        // The first request must have arrived before the screen appears again, or the second might
        // take the held reply meant for it.
        ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/bonanza_leaderboard/12", 5));
        comeBackTo(screen);
        ASSERT_TRUE(settled(*screen));
        // Released after the later reply has been dealt with, which makes the earlier request the
        // slower one.
        sandbox().release(earlier);
        test::settleRequests();
        EXPECT_FALSE(screen->bonanzaListView->isHidden());
        auto timer = row<BonanzaLeaderBoardTimerCell>(*screen, 0);
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->totalUser->text(), c.players);
        EXPECT_EQ(layout(*screen), c.layout);
        host.navigation->popToRootViewController(false);
    }
}

// The column titles' row, scrolled away and back, used to take the cell of a
// player's row and keep its font; the timer row, filled again from a reply
// without an end, kept the clock of the reply before, where a fresh row shows
// the layout's until the first tick.
TEST_F(BonanzaLeaderboard, AReusedRowShowsWhatAFreshRowShows)
{
    using namespace std::chrono;
    dispatch::VirtualClock clock;
    // Forty entries fill more than one screen, and the reply has no end, so the timer row has no
    // time to count to.
    const auto players = reply(40, R"("players":250,"reward_type":"Coins","user_data":{"rank":5,"score":40,"user_name":"Asha"})");
    using Step = std::function<void(const std::shared_ptr<RuvoBonanzaLeaderBoardVC>&)>;
    // A case shows the first reply, brings the table into some state with before, and returns to
    // the players reply with refill. The result must match a screen that has shown nothing else.
    struct Case {
        const char* what;
        std::string first;
        Step before;
        Step refill;
    };
    const Case cases[] = {
        { "scrolled away and back", players,
            [](const auto& screen) {
                auto& table = *screen->bonanzaListView;
                // The last section holds the ranked players. Going to its last row pushes the
                // upper rows off screen, which frees their cells for reuse.
                const int last = table.numberOfSections() - 1;
                table.scrollToRow({ last, table.numberOfRows(last) - 1 }, ui::TableView::ScrollPosition::Bottom, false);
            },
            [](const auto& screen) {
                screen->bonanzaListView->scrollToRow({ 0, 0 }, ui::TableView::ScrollPosition::Top, false);
            } },
        { "another reply", reply(3, R"("ends_at":")" + endsIn(clock, hours(2) + milliseconds(600)) + R"(")"),
            [&](const auto& screen) {
                clock.advance(0.6);
                // Makes sure that a time has really been written, so that a clock kept by mistake
                // would differ from a fresh row. A failed ASSERT inside a lambda leaves the
                // lambda, not the test.
                ASSERT_EQ(row<BonanzaLeaderBoardTimerCell>(*screen, 0)->timerValue->text(), "02:00:00");
            },
            [&](const auto& screen) {
                scriptLeaderboard(players);
                comeBackTo(screen);
                ASSERT_TRUE(settled(*screen));
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto reused = shown(c.first);
        c.before(reused);
        // The clock is not advanced after the refill, so both screens are compared before a tick
        // could write to the timer row.
        const auto shownReused = test::rowsShownWhenRefilled(*reused->bonanzaListView, [&] { c.refill(reused); });
        host.navigation->popViewController(false);

        auto fresh = shown(players);
        EXPECT_EQ(shownReused, test::rowsShown(*fresh->bonanzaListView));
        host.navigation->popViewController(false);
    }
}
