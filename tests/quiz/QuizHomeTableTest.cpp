/*
 * Scripts JSON replies for the quiz home screen, opens it, and checks what its table then shows:
 * section counts, row and header heights, and the texts and fonts in the cells. The same table
 * serves three layouts: the tabbed one's Prize tab, its Leaderboard tab, and a themed layout whose
 * sections are ordered by the reply. A reply has to be scripted before the tap or open that
 * requests it. Tests that loop over cases pop back to the navigation root, so each round opens a
 * new screen.
 */
#include "QuizHomeFixture.h"

#include "core/RuvoUtility.h"
#include "quiz/RuvoQuizBannerCell.h"
#include "quiz/RuvoQuizLeaderboardButtonsCell.h"
#include "quiz/RuvoQuizLeaderboardErrorCell.h"
#include "quiz/RuvoQuizLeaderboardImgCell.h"
#include "quiz/RuvoQuizPrizeCell.h"
#include "quiz/RuvoQuizPrizeDetailCell.h"
#include "quiz/RuvoQuizPrizeRankingCell.h"
#include "quiz/RuvoQuizWebVC.h"
#include "quiz/RuvoQuizWinnerCell.h"
#include "quiz/RuvoQuizWinnerHeadingCell.h"
#include "wallet/RuvoWalletVC.h"

#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/graphics/AttributedString.h>
#include <ruvo/platform/net/URLOpenPolicy.h>
#include <ruvo/platform/ui/TextView.h>

using namespace ruvo;

namespace {

// The helpers give two ways to a cell: configured() asks the screen to build one for a row, while
// taps go through the fixture's cell(). Use configured() for checks on rows that may lie below the
// visible part of the table.
class QuizHomeTableTest : public test::QuizHomeFixture {
protected:
    // A themed game with the three items in the given sections.
    static Json themed(int rules, int prizes, int other)
    {
        // The three numbers are section indexes below the banner in section 0. With (2, 1, 3) the
        // prizes come in section 1, the rules picture in section 2 and the other picture in
        // section 3.
        auto reply = game();
        reply["show_theme"] = "dark";
        reply["rules_priority"] = rules;
        reply["prizes_priority"] = prizes;
        reply["other_image_priority"] = other;
        return reply;
    }

    // What each section of the table shows, by its first row's cell.
    static std::vector<std::string> sections(RuvoQuizViewController& screen)
    {
        std::vector<std::string> shown;
        for (int section = 0; section < screen.quizView->numberOfSections(); ++section) {
            // Row 0 is enough to tell sections apart, because a prize section starts with its
            // heading row. The heading text goes into the result, so a comparison also checks the
            // wording.
            auto cell = screen.cellForRow(*screen.quizView, { section, 0 });
            if (std::dynamic_pointer_cast<RuvoQuizBannerCell>(cell))
                shown.push_back("banner");
            else if (auto ranking = std::dynamic_pointer_cast<RuvoQuizPrizeRankingCell>(cell))
                shown.push_back("prizes " + ranking->headingTitle->text());
            else if (auto image = std::dynamic_pointer_cast<RuvoQuizLeaderboardImgCell>(cell))
                shown.push_back("image");
            else
                shown.push_back("?");
        }
        return shown;
    }

    // The row's cell as the table configures it now, wherever the row is.
    template <class Cell>
    static std::shared_ptr<Cell> configured(RuvoQuizViewController& screen, int section, int row = 0)
    {
        // The cast gives null when the row holds another kind of cell, so a test that expects a
        // certain class asserts the result before using it.
        return std::dynamic_pointer_cast<Cell>(screen.cellForRow(*screen.quizView, { section, row }));
    }

    // Opens the Leaderboard tab from the Prize tab's top row.
    void openLeaderboardTab(RuvoQuizViewController& screen)
    {
        // The tap requests the leaderboard, so the caller scripts that reply first. A failed
        // ASSERT_TRUE returns from this helper alone, and the calling test carries on.
        auto prize = cell<RuvoQuizPrizeCell>(screen, 0);
        ASSERT_TRUE(prize);
        prize->leaderboardBtn->sendActions(ui::ControlEvent::TouchUpInside);
        settle();
    }
};

TEST_F(QuizHomeTableTest, ThePrizeTabShowsTheBannerThePrizeTableAndTheDetails)
{
    auto reply = game();
    // The bands cover the ways a row can read: one rank with one prize, a span of ranks with a
    // span of prizes, and one rank that isn't the first. Two bands start at rank 4, which shows
    // that rows follow the reply's entries and aren't merged by rank.
    reply["prizes"] = Json::array({
        { { "from_rank", 1 }, { "to_rank", 1 }, { "from_prize", 2000 }, { "to_prize", 2000 } },
        { { "from_rank", 4 }, { "to_rank", 10 }, { "from_prize", 50 }, { "to_prize", 20 } },
        { { "from_rank", 4 }, { "to_rank", 4 }, { "from_prize", 50 }, { "to_prize", 50 } },
    });
    auto screen = openOn(reply);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->quizView->numberOfSections(), 3);
    // Six rows are the heading, the column titles, three bands and the total.
    EXPECT_EQ(screen->quizView->numberOfRows(1), 6);
    for (int section = 0; section < 3; ++section)
        EXPECT_EQ(headerHeight(*screen, section), 0);
    EXPECT_EQ(rowHeight(*screen, 0), 370);
    EXPECT_EQ(rowHeight(*screen, 1, 3), 40);
    EXPECT_EQ(rowHeight(*screen, 2), 108);

    auto top = cell<RuvoQuizPrizeCell>(*screen, 0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->quizTitle->text(), "Ends in");
    auto heading = configured<RuvoQuizPrizeRankingCell>(*screen, 1, 0);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->headingTitle->text(), "Rankings");
    EXPECT_TRUE(heading->leftTitle->isHidden());
    auto titles = configured<RuvoQuizPrizeRankingCell>(*screen, 1, 1);
    EXPECT_EQ(titles->leftTitle->text(), "Rank");
    EXPECT_EQ(titles->rightTitle->text(), "Cash");

    // Bands start at row 2, after the heading and the titles. Equal ends collapse: ranks 4 to 4
    // read "4" and prizes 50 to 50 read "Upto 50", while ranks 4 to 10 with prizes 50 to 20 read
    // "4 to 10" and "50 - 20".
    const struct {
        int row;
        const char* left;
        const char* right;
    } bands[] = { { 2, "1", "Upto 2000" }, { 3, "4 to 10", "50 - 20" }, { 4, "4", "Upto 50" } };
    for (const auto& band : bands) {
        SCOPED_TRACE(band.row);
        // One cell class draws headings, titles, bands and the total, so a band has to show its
        // two columns and hide the heading label as well as set its texts.
        auto row = configured<RuvoQuizPrizeRankingCell>(*screen, 1, band.row);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->leftTitle->text(), band.left);
        EXPECT_EQ(row->rightTitle->text(), band.right);
        EXPECT_FALSE(row->leftTitle->isHidden());
        EXPECT_TRUE(row->headingTitle->isHidden());
        EXPECT_EQ(row->bgView->backgroundColor(), RuvoUtility::colorFromHex("#f7f7f7"));
    }
    // The total follows the last band: 2 rows above the bands plus 3 bands puts it at row 5. Its
    // bold font and white background set it apart from them.
    auto total = configured<RuvoQuizPrizeRankingCell>(*screen, 1, 5);
    EXPECT_EQ(total->leftTitle->text(), "Total Prize Pool:");
    EXPECT_EQ(total->rightTitle->text(), "Upto 5000");
    EXPECT_EQ(total->leftTitle->font(), graphics::Font::boldSystem(14));
    EXPECT_EQ(total->rightTitle->font(), graphics::Font::boldSystem(14));
    EXPECT_EQ(total->bgView->backgroundColor(), graphics::Color::white());

    auto details = configured<RuvoQuizPrizeDetailCell>(*screen, 2);
    ASSERT_TRUE(details && details->txtView->attributedText());
    EXPECT_NE(details->txtView->attributedText()->text().find("Answer fast"), std::string::npos);
    // Attributed text carries a font in each run, so the label's own font would prove nothing. A
    // single run left in another font fails here.
    for (const auto& run : details->txtView->attributedText()->runs())
        EXPECT_EQ(run.attributes.font, graphics::Font::named("Avenir", 16));
}

// The table reuses cells, so each show method must undo what an earlier one left behind. The total
// sets bold fonts and the heading hides the two column labels; a band shown afterwards must have
// neither effect.
TEST_F(QuizHomeTableTest, AReusedPrizeCellShowsWhatItsNewRowSets)
{
    // One cell through the total, the heading and then a band.
    auto cell = ui::ScreenRegistry::shared().makeView<RuvoQuizPrizeRankingCell>("RuvoQuizPrizeRankingCell");
    ASSERT_TRUE(cell);
    // Read before the first show call, since showTotal replaces this font with the bold one.
    const auto layoutFont = cell->leftTitle->font();
    cell->showTotal("Total Prize Pool:", "Upto 5000");
    cell->showHeading("Rankings");
    cell->showColumns("1 to 3", "500 - 100");
    EXPECT_FALSE(cell->leftTitle->isHidden());
    EXPECT_FALSE(cell->rightTitle->isHidden());
    EXPECT_TRUE(cell->headingTitle->isHidden());
    EXPECT_EQ(cell->leftTitle->font(), layoutFont);
    EXPECT_EQ(cell->rightTitle->font(), layoutFont);
}

// An empty prize list is still a valid reply: the band rows drop out and the total moves up to row
// 2, directly below the titles.
TEST_F(QuizHomeTableTest, NoPrizesLeaveTheHeadingTheTitlesAndTheTotal)
{
    auto reply = game();
    reply["prizes"] = Json::array();
    auto screen = openOn(reply);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->quizView->numberOfRows(1), 3);
    EXPECT_EQ(configured<RuvoQuizPrizeRankingCell>(*screen, 1, 2)->leftTitle->text(), "Total Prize Pool:");
}

TEST_F(QuizHomeTableTest, TheThemedLayoutPutsEachItemInItsSection)
{
    // In the last case the other picture asks for section 5, but the table has sections 0 to 3.
    // Section 3 is then claimed by no item and still shows an image cell, so the list of sections
    // reads the same as with priority 3.
    const struct {
        int rules, prizes, other;
        std::vector<std::string> shown;
    } cases[] = {
        { 2, 1, 3, { "banner", "prizes Today's Rewards", "image", "image" } },
        { 1, 2, 3, { "banner", "image", "prizes Today's Rewards", "image" } },
        { 1, 2, 5, { "banner", "image", "prizes Today's Rewards", "image" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rules << ", " << c.prizes << ", " << c.other);
        auto screen = openOn(themed(c.rules, c.prizes, c.other));
        ASSERT_TRUE(screen);
        EXPECT_EQ(sections(*screen), c.shown);
        // The themed layout spaces its sections with 10 point headers, where the Prize tab has
        // none. Its banner and prize rows differ too: 276 and 44 high against 370 and 40.
        for (int section = 0; section < 4; ++section)
            EXPECT_EQ(headerHeight(*screen, section), 10);
        EXPECT_EQ(rowHeight(*screen, 0), 276);
        // The prize section moves with its priority, so the checks index it by c.prizes. Row 1
        // holds the column titles, whose right one reads "Points" here and "Cash" in the Prize
        // tab.
        EXPECT_EQ(rowHeight(*screen, c.prizes, 1), 44);
        EXPECT_EQ(configured<RuvoQuizPrizeRankingCell>(*screen, c.prizes, 1)->rightTitle->text(), "Points");
        EXPECT_EQ(screen->quizView->numberOfRows(c.prizes), 4);
        // Back to the root, so the next case's screen isn't stacked on this one.
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizHomeTableTest, AnUnmatchedThemedSectionShowsTheRulesPictureSmallAndLeadsNowhere)
{
    // Priorities 1, 2 and 5 leave section 3 without an item. The rules picture and its link are
    // both supplied, so the small height and the ignored tap come from the unmatched section and
    // not from absent data.
    auto reply = themed(1, 2, 5);
    reply["rules_image"] = servePicture("/images/rules-7.png", { 750, 300 });
    reply["rules_image_deeplink"] = "https://quiz.example/rules";
    auto screen = openOn(reply);
    ASSERT_TRUE(screen);
    // The same 750 by 300 picture is 150 high in a section that matches its priority; here the row
    // stays at 44.
    EXPECT_EQ(rowHeight(*screen, 3), 44);
    screen->didSelectRow(*screen->quizView, { 3, 0 });
    EXPECT_EQ(top(), screen);
}

TEST_F(QuizHomeTableTest, APictureRowTakesThePicturesHeightAtTheTablesWidth)
{
    auto reply = themed(1, 2, 3);
    reply["rules_image"] = servePicture("/images/rules-7.png", { 750, 300 });
    reply["other_image"] = url("/images/missing-7.png");
    auto screen = openOn(reply);
    ASSERT_TRUE(screen);
    // The table is 375 wide, so a 750 by 300 picture scales to 375 * 300 / 750 = 150. Without a
    // picture there is no ratio to work from, and the row falls back to the automatic height.
    EXPECT_EQ(rowHeight(*screen, 1), 150);
    EXPECT_EQ(rowHeight(*screen, 3), ui::TableView::kAutomaticDimension) << "no picture came";
}

// A picture belongs to the address it came from. When a reload brings a new address, the old
// picture must not stay under it, even if the new one yields nothing; when the address is
// unchanged, a failed download must not take the picture away.
TEST_F(QuizHomeTableTest, APictureGivenAnotherAddressThatBringsNoneIsGone)
{
    auto reply = themed(1, 2, 3);
    reply["rules_image"] = servePicture("/images/rules-7.png", { 750, 300 });
    reply["other_image"] = servePicture("/images/other-7.png", { 600, 200 });
    auto screen = openOn(reply);
    ASSERT_TRUE(screen);
    // Both pictures must be in place first, or their absence later would prove nothing. At 375
    // wide, 600 by 200 gives 375 * 200 / 600 = 125.
    ASSERT_EQ(rowHeight(*screen, 1), 150);
    ASSERT_EQ(rowHeight(*screen, 3), 125);

    // An address that is none, and one whose download fails.
    reply["rules_image"] = "not an address";
    reply["other_image"] = url("/images/missing-7.png");
    // prizeBtn() fetches the quiz again, so the changed reply is scripted before it.
    scriptGame(reply);
    screen->prizeBtn();
    // Opening the screen made the first game request and prizeBtn() the second. Waiting for the
    // count first makes sure the reload has started before settling.
    ASSERT_TRUE(test::pumpUntil([] { return requestCount(kGamePath) == 2; }));
    settle();
    // The address is stored as it came, even though no picture can be loaded from it; the image is
    // what gets cleared.
    EXPECT_EQ(screen->ruleUrl, "not an address");
    EXPECT_FALSE(screen->ruleImage);
    EXPECT_FALSE(screen->otherImage);
    EXPECT_EQ(rowHeight(*screen, 1), ui::TableView::kAutomaticDimension);
    EXPECT_EQ(rowHeight(*screen, 3), ui::TableView::kAutomaticDimension);

    // The same address again keeps its picture when its download fails.
    reply["other_image"] = servePicture("/images/other-7.png", { 600, 200 });
    scriptGame(reply);
    screen->prizeBtn();
    ASSERT_TRUE(test::pumpUntil([] { return requestCount(kGamePath) == 3; }));
    settle();
    ASSERT_EQ(rowHeight(*screen, 3), 125);
    // Just the picture's reply changes. The game reply scripted above still names the same
    // address, so the height of 125 has to come from the picture already held.
    sandbox().script("GET", "/images/other-7.png", { 404, "" });
    screen->prizeBtn();
    ASSERT_TRUE(test::pumpUntil([] { return requestCount(kGamePath) == 4; }));
    settle();
    EXPECT_EQ(rowHeight(*screen, 3), 125);
}

// A themed row's link is either a web address, which opens in the quiz's web page, or names the
// wallet, bare or behind the host's scheme. Both spellings of the wallet link must end on the
// wallet screen.
TEST_F(QuizHomeTableTest, AThemedPictureFollowsItsLink)
{
    // The host can open its own scheme, but the web page could not show it.
    net::URLOpenPolicy::shared().setRegisteredSchemes({ "hostapp" });
    // The policy is shared by the whole process. Resetting it in a destructor also covers a failed
    // ASSERT, which returns from the test early and would otherwise leave the scheme registered
    // for later tests.
    struct SchemesBack {
        ~SchemesBack() { net::URLOpenPolicy::shared().setRegisteredSchemes({}); }
    } schemesBack;
    // The last case means something only if the scheme really is openable, so this is checked
    // before any screen opens.
    ASSERT_TRUE(net::URLOpenPolicy::shared().canOpen("hostapp://ruvo_wallet"));
    const struct {
        const char* link;
        const char* opens;
    } cases[] = {
        { "https://quiz.example/rules", "web" },
        { "ruvo_wallet", "wallet" },
        { "hostapp://ruvo_wallet", "wallet" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        auto reply = themed(1, 2, 3);
        reply["rules_image_deeplink"] = c.link;
        auto screen = openOn(reply);
        ASSERT_TRUE(screen);
        // Rules priority 1 puts the linked picture in section 1.
        screen->didSelectRow(*screen->quizView, { 1, 0 });
        if (std::string(c.opens) == "web") {
            auto page = std::dynamic_pointer_cast<RuvoQuizWebVC>(top());
            ASSERT_TRUE(page);
            EXPECT_EQ(page->urlToOpen, c.link);
            EXPECT_TRUE(lastPushAnimated());
        } else {
            // The wallet may take a few turns of the loop to appear, so it is waited for, whereas
            // the web page must be on top as soon as the row is selected.
            EXPECT_TRUE(test::pumpUntil([&] { return std::dynamic_pointer_cast<RuvoWalletVC>(top()) != nullptr; }));
        }
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizHomeTableTest, InTheTabbedLayoutsARowTapOpensNothing)
{
    // The links are set but there is no theme, so a row that followed them would show up as a new
    // top screen.
    auto reply = game();
    reply["rules_image_deeplink"] = "https://quiz.example/rules";
    reply["other_image_deeplink"] = "ruvo_wallet";
    auto screen = openOn(reply);
    ASSERT_TRUE(screen);
    for (int section = 0; section < 3; ++section)
        screen->didSelectRow(*screen->quizView, { section, 0 });
    // A wallet link can open its screen with a delay, so the loop runs once before checking that
    // nothing was pushed.
    test::pump();
    EXPECT_EQ(top(), screen);
}

TEST_F(QuizHomeTableTest, TheLeaderboardTabStopsTheCountdownAndListsTheEntries)
{
    // Without a podium the sections are image, tabs, heading and entries; a podium goes in before
    // the heading and makes five. Three entries bring it, two or none don't.
    const struct {
        int entries;
        int sections;
        bool podium;
    } cases[] = { { 2, 4, false }, { 3, 5, true }, { 0, 4, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        auto screen = openOn(game());
        ASSERT_TRUE(screen);
        // The countdown must be running here, or finding it stopped after the tab change would
        // prove nothing.
        ASSERT_TRUE(screen->timer && screen->timer->isValid());
        scriptLeaderboard(c.entries);
        openLeaderboardTab(*screen);
        // Either a missing timer or an invalidated one counts as stopped.
        EXPECT_FALSE(screen->timer && screen->timer->isValid());
        ASSERT_EQ(screen->quizView->numberOfSections(), c.sections);
        EXPECT_TRUE(configured<RuvoQuizLeaderboardImgCell>(*screen, 0));
        EXPECT_EQ(rowHeight(*screen, 0), 162);
        EXPECT_TRUE(configured<RuvoQuizLeaderboardButtonsCell>(*screen, 1));
        EXPECT_EQ(rowHeight(*screen, 1), 46);
        EXPECT_EQ(headerHeight(*screen, 1), 10);
        // The podium takes section 2 when there is one and pushes the heading to 3. The entries
        // come right after the heading, and their section remains with no rows when the list is
        // empty.
        const int heading = c.podium ? 3 : 2;
        EXPECT_EQ(headerHeight(*screen, heading), 0);
        EXPECT_EQ(rowHeight(*screen, heading), 44);
        EXPECT_EQ(configured<RuvoQuizWinnerHeadingCell>(*screen, heading)->rank->text(), "Rank");
        EXPECT_EQ(screen->quizView->numberOfRows(heading + 1), c.entries);
        if (c.podium) {
            EXPECT_EQ(rowHeight(*screen, 2), 160);
            auto podium = configured<RuvoQuizWinnerCell>(*screen, 2);
            ASSERT_TRUE(podium);
            EXPECT_EQ(podium->firstPlace->text(), "Player 1");
            EXPECT_EQ(podium->thirdPlace->text(), "Player 3");
        }
        // The entries fall by 10 points and 1 prize per row, so row 2 reads "Player 3", rank 3,
        // score 880 and prize 48. Distinct values in each column would expose swapped labels or a
        // wrong row.
        for (int row = 0; row < c.entries; ++row) {
            auto entry = configured<RuvoQuizWinnerHeadingCell>(*screen, heading + 1, row);
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->userName->text(), "Player " + std::to_string(row + 1));
            EXPECT_EQ(entry->rank->text(), std::to_string(row + 1));
            EXPECT_EQ(entry->score->text(), std::to_string(900 - 10 * row));
            EXPECT_EQ(entry->prize->text(), std::to_string(50 - row));
            for (const auto& label : { entry->rank, entry->userName, entry->score, entry->prize })
                EXPECT_EQ(label->font(), graphics::Font::named("Avenir", 14)) << label->name();
        }
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizHomeTableTest, ScrolledBackUpTheHeadingRowShowsTheColumnTitles)
{
    auto screen = openOn(game());
    ASSERT_TRUE(screen);
    // Forty entries make the table long enough for the heading to scroll out of view.
    scriptLeaderboard(40);
    openLeaderboardTab(*screen);
    // Image, tabs, podium, heading, then the entries in section 4.
    ASSERT_EQ(screen->quizView->numberOfSections(), 5);
    // Taken while the heading is first on screen, before scrolling can hand it a cell that an
    // entry has used.
    const auto layoutFont = cell<RuvoQuizWinnerHeadingCell>(*screen, 3)->rank->font();
    screen->quizView->scrollToRow({ 4, 39 }, ui::TableView::ScrollPosition::Bottom, false);
    // The heading and the entries share a cell class. Once the heading has left the screen, the
    // cell it gets on return may have shown an entry, with that entry's texts and its Avenir 14
    // font, and all of it must be set back.
    EXPECT_FALSE(screen->quizView->cellForRow({ 3, 0 })) << "the heading scrolled away";
    screen->quizView->scrollToRow({ 0, 0 }, ui::TableView::ScrollPosition::Top, false);
    auto heading = cell<RuvoQuizWinnerHeadingCell>(*screen, 3);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->userName->text(), "Name");
    EXPECT_EQ(heading->rank->text(), "Rank");
    EXPECT_EQ(heading->prize->text(), "Prize");
    for (const auto& label : { heading->rank, heading->userName, heading->score, heading->prize })
        EXPECT_EQ(label->font(), layoutFont) << label->name();
}

// Walks one screen through the replies in turn, so each step depends on the state the last one
// left. A notice keeps the rows, a failure replaces the table with a single error row, and either
// a list or a notice ends the failure.
TEST_F(QuizHomeTableTest, LeaderboardRepliesNoticeFailureAndBack)
{
    auto screen = openOn(game());
    ASSERT_TRUE(screen);
    scriptLeaderboard(2);
    openLeaderboardTab(*screen);

    // A successful reply with a message and no leaderboard is a notice: it is shown as an alert
    // and leaves the list alone. The four sections below are the two earlier entries, without a
    // podium.
    scriptReply(kLeaderboardPath, { { "success", true }, { "message", "Results at 9 pm" } });
    screen->leaderboardBtn();
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "Alert");
    EXPECT_EQ(shown->message(), "Results at 9 pm");
    EXPECT_TRUE(shown->tap("OK"));
    EXPECT_EQ(screen->quizLeaderboardList.size(), 2u) << "the rows stay";
    EXPECT_EQ(screen->quizView->numberOfSections(), 4);

    scriptReply(kLeaderboardPath, { { "success", false }, { "message", "No leaderboard yet" } });
    screen->leaderboardBtn();
    settle();
    ASSERT_EQ(screen->quizView->numberOfSections(), 1);
    EXPECT_EQ(rowHeight(*screen, 0), 350);
    auto error = cell<RuvoQuizLeaderboardErrorCell>(*screen, 0);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorMsg->text(), "No leaderboard yet");

    scriptLeaderboard(3);
    screen->leaderboardBtn();
    settle();
    EXPECT_EQ(screen->quizView->numberOfSections(), 5) << "a good reply clears the failure";

    // The three entries loaded above outlive this failure: once the notice has cleared it, the
    // table has five sections again, podium included, though no new rows were sent.
    scriptReply(kLeaderboardPath, { { "success", false }, { "message", "No leaderboard yet" } });
    screen->leaderboardBtn();
    settle();
    scriptReply(kLeaderboardPath, { { "success", true }, { "message", "Results at 9 pm" } });
    screen->leaderboardBtn();
    shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->tap("OK"));
    EXPECT_EQ(screen->quizView->numberOfSections(), 5) << "the notice clears it too";

    // The error row's prize tab loads the quiz again, without the loader.
    scriptReply(kLeaderboardPath, { { "success", false }, { "message", "No leaderboard yet" } });
    screen->leaderboardBtn();
    settle();
    cell<RuvoQuizLeaderboardErrorCell>(*screen, 0)->prizeBtn->sendActions(ui::ControlEvent::TouchUpInside);
    // Checked before settling, while the reload is still under way; afterwards the loader would be
    // hidden in any case.
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    settle();
    // One request from opening the screen and one from the error row's prize tab.
    EXPECT_EQ(requestCount(kGamePath), 2u);
    EXPECT_TRUE(cell<RuvoQuizPrizeCell>(*screen, 0));
}

TEST_F(QuizHomeTableTest, ALeaderboardReplyThatChangesNothingLeavesASlowerOneToShowItsRows)
{
    // The tab tapped twice on a slow connection: the second reply comes back
    // first with no rows, and the first one's rows are what the tab shows.
    const Json later[] = {
        { { "success", false } },
        { { "success", true } },
        { { "success", true }, { "message", "Results at 9 pm" } },
    };
    int round = 0;
    for (const auto& reply : later) {
        SCOPED_TRACE(reply.dump());
        // Each round holds its reply under its own name, so a release can't reach another round's
        // reply.
        const auto held = "rows " + std::to_string(++round);
        auto screen = openOn(game());
        ASSERT_TRUE(screen);
        // Starts the count again, so that the wait for one leaderboard request below refers to
        // this round.
        sandbox().clearRequests();
        // Replies are handed out in request order: the first gets five rows but is held until
        // released, the second is answered at once.
        sandbox().scriptSequence("GET", kLeaderboardPath,
            { { .status = 200, .body = Json { { "success", true }, { "leaderboard", entries(5) } }.dump(), .heldUntil = held },
                { .status = 200, .body = reply.dump() } });
        screen->leaderboardBtn();
        // The first request must have arrived before the second is made, or the two could get each
        // other's replies.
        ASSERT_TRUE(test::pumpUntil([] { return requestCount(kLeaderboardPath) == 1; }));
        screen->leaderboardBtn();
        test::settleRequests(1);
        // The rows are still held, so an empty list shows that the second reply alone has been
        // handled.
        EXPECT_TRUE(screen->quizLeaderboardList.empty());

        sandbox().release(held);
        settle();
        EXPECT_EQ(screen->quizLeaderboardList.size(), 5u);
        EXPECT_EQ(screen->quizView->numberOfSections(), 5);
        // The notice leaves an alert up, which is dismissed before the next round.
        if (reply.contains("message")) {
            auto notice = alert();
            ASSERT_TRUE(notice);
            EXPECT_TRUE(notice->tap("OK"));
        }
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizHomeTableTest, OfflineATabShowsTheOfflineAlertWhoseOKLeaves)
{
    auto screen = openOn(game());
    ASSERT_TRUE(screen);
    // The connection goes after the quiz has loaded, so the tab's own check is what raises the
    // alert.
    setOnline(false);
    cell<RuvoQuizPrizeCell>(*screen, 0)->leaderboardBtn->sendActions(ui::ControlEvent::TouchUpInside);
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "No Internet Connection");
    EXPECT_TRUE(shown->tap("OK"));
    EXPECT_TRUE(test::pumpUntil([&] { return top() == host.root; }));
    settle();
    // The tab must find out that it is offline before sending anything, so no leaderboard request
    // is recorded.
    EXPECT_EQ(requestCount(kLeaderboardPath), 0u);
}

} // namespace
