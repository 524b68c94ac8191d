/*
 * Drives the contest screen through the public facade against scripted server replies and checks
 * what its views end up showing. A test first scripts the reply to /api/get_bonanza, then opens
 * the screen or comes back to it, because each appearance sends the request. It then waits for the
 * loader to hide and reads the table's cells, scrolling to each row first. Replies and pictures
 * can be held under a name and released later, which lets a test look at the screen in mid-load or
 * make replies arrive out of order. The sandbox, the navigation stack and the facade's settings
 * are shared by the steps of a test, so loops over cases leave the screen or set up again between
 * rounds.
 */
#include "bonanza/BonanzaScreenFixture.h"

#include "bonanza/BonanzaEventCell.h"
#include "bonanza/ContestLeaderboardCell.h"
#include "bonanza/RuvoBonanzaContestCell.h"
#include "bonanza/RuvoBonanzaLeaderBoardVC.h"
#include "bonanza/RuvoBonanzaPrizeCell.h"
#include "bonanza/RuvoBonanzaVC.h"

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Touch.h>

using namespace ruvo;

namespace {

// The static helpers work on the sandbox or on the screen handed to them, while open() and shown()
// also need the fixture's navigation host. Most tests call shown(); those that must look at the
// screen before its reply, or script something other than a plain body, call open() themselves.
class BonanzaContest : public test::BonanzaScreenFixture {
protected:
    // A successful reply whose contest has these members.
    static std::string contest(const std::string& members, const std::string& replyMembers = R"("title":"Bonanza")")
    {
        // Both arguments are pasted in as raw JSON members, so the caller supplies quotes and
        // inner commas. The separating comma is added only after a non-empty replyMembers, as two
        // commas in a row would not parse: contest of "id":12 with empty replyMembers gives
        // {"success":true,"bonanza":{"id":12}}.
        return R"({"success":true,)" + replyMembers + (replyMembers.empty() ? "" : ",") + R"("bonanza":{)" + members
            + "}}";
    }

    // Not empty, `heldUntil` holds the reply until the test releases it.
    static void scriptContest(const std::string& body, int status = 200, const std::string& heldUntil = "")
    {
        // Tests that come back to the screen without scripting again count on this same reply
        // being given a second time.
        sandbox().script("GET", "/api/get_bonanza", { .status = status, .body = body, .heldUntil = heldUntil });
    }

    // The screen as the facade opens it.
    std::shared_ptr<RuvoBonanzaVC> open()
    {
        // Taken before the facade is called, because a change of the top controller is the only
        // sign that the screen was pushed. This also lets a test open a second screen on top of
        // the first.
        const auto before = host.navigation->topViewController();
        Ruvo::sharedInstance().openBonanzaPage();
        test::pumpUntil([&] { return host.navigation->topViewController() != before; }, 5);
        // The cast gives null when the top controller is some other screen. The expectation
        // records that but does not stop the test, so callers assert the result before they use
        // it.
        auto screen = std::dynamic_pointer_cast<RuvoBonanzaVC>(host.navigation->topViewController());
        EXPECT_TRUE(screen);
        return screen;
    }

    // Waits until the reply of the current appearance was handled.
    static bool settled(const RuvoBonanzaVC& screen)
    {
        // The hidden loader stands for a handled reply, whether it was a success or a failure.
        // After a return this works only because the new appearance shows the loader again;
        // otherwise the wait would end at once on the state left by the reply before.
        return test::pumpUntil([&] { return screen.loaderLbl->isHidden(); });
    }

    std::shared_ptr<RuvoBonanzaVC> shown(const std::string& body)
    {
        scriptContest(body);
        auto screen = open();
        // An EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns one. The null test comes first, so settled() never dereferences a
        // screen that did not open.
        EXPECT_TRUE(screen && settled(*screen));
        return screen;
    }

    // The cell of a row, scrolled on screen.
    template <class C>
    static std::shared_ptr<C> row(const RuvoBonanzaVC& screen, int section, int item = 0)
    {
        // The result is null both when the row has no cell and when its cell is of another type
        // than C, so a wrong type parameter looks the same as a missing row.
        screen.bonanzaListView->scrollToRow({ section, item }, ui::TableView::ScrollPosition::Top, false);
        return std::dynamic_pointer_cast<C>(screen.bonanzaListView->cellForRow({ section, item }));
    }

    static std::vector<int> rowCounts(const RuvoBonanzaVC& screen)
    {
        // One entry per section, so comparing the whole vector checks the number of sections and
        // the rows of each at once.
        std::vector<int> counts;
        for (int section = 0; section < screen.bonanzaListView->numberOfSections(); ++section)
            counts.push_back(screen.bonanzaListView->numberOfRows(section));
        return counts;
    }
};

} // namespace

// Holds each of two replies by name, so that the loading state can be checked before the release
// and the finished state after it, for a first appearance and for a return.
TEST_F(BonanzaContest, OpensLoadingAndShowsTheContestInFiveSections)
{
    scriptContest(contest(R"("id":12,"prizes":[{"from_rank":1},{"from_rank":4}],"events":[{},{},{}])"), 200, "load");
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->bonanzaListView->isHidden());
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled()) << "touches are off while loading";
    EXPECT_EQ(screen->bonanzaListView->numberOfSections(), 0);

    sandbox().release("load");
    ASSERT_TRUE(settled(*screen));
    EXPECT_EQ(gets("/api/"), std::vector<std::string> { "/api/get_bonanza" }) << "no query";
    // The sections are the contest card, the prizes, the headings, the events and the standing.
    // Two prizes and three events therefore give 1, 2, 1, 3, 1; the three single rows do not
    // depend on the lists.
    EXPECT_EQ(rowCounts(*screen), (std::vector<int> { 1, 2, 1, 3, 1 }));
    // The title is the one beside "bonanza" in the reply, not the contest's own, and the button
    // puts a space before it.
    EXPECT_EQ(screen->backBtn->currentTitle(), " Bonanza");
    EXPECT_FALSE(screen->bonanzaListView->isHidden());
    EXPECT_FALSE(screen->ruleImg->isHidden());
    EXPECT_FALSE(screen->ruleBtn->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_EQ(screen->bonanzaListView->estimatedRowHeight(), 400);
    EXPECT_EQ(screen->bonanzaListView->rowHeight(), ui::TableView::kAutomaticDimension);

    // Back from the leaderboard, the contest is asked for again.
    scriptContest(contest(R"("id":12)", ""), 200, "reload");
    // The held reply had to be scripted before this call, since coming back is what sends the
    // request.
    comeBackTo(screen);
    EXPECT_TRUE(screen->bonanzaListView->isHidden());
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    sandbox().release("reload");
    ASSERT_TRUE(settled(*screen));
    // The list again has one entry although the screen has now asked twice, so the request checked
    // earlier no longer counts here.
    EXPECT_EQ(gets("/api/"), std::vector<std::string> { "/api/get_bonanza" });
    EXPECT_EQ(screen->backBtn->currentTitle(), " Contest") << "a reply without a title";
    EXPECT_EQ(rowCounts(*screen), (std::vector<int> { 1, 0, 1, 0, 1 })) << "absent lists give no rows";
}

// Follows the banner's proportions from the picture into the card's constraint and then into its
// laid-out frame, and checks that a later picture replaces the constraint instead of adding to it.
TEST_F(BonanzaContest, TheCardShowsTheContestAndItsBannerAtTheBannersRatio)
{
    // Width over height is the multiplier expected below: 300 / 100 = 3, so the banner's height
    // must be a third of its width.
    const auto wide = servePicture("/images/wide.png", { 300, 100 });
    const auto icon = servePicture("/images/icon.png", { 20, 20 });
    auto screen = shown(contest(R"("title":"Monsoon","description":"Earn points","prizes_title":"Prizes",)"
                                R"("currency_label":"Coins","currency_icon":")"
        + icon + R"(","banner_url":")" + wide + R"(")"));
    auto card = row<RuvoBonanzaContestCell>(*screen, 0);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->bonanzaTitle->text(), "Monsoon");
    EXPECT_EQ(card->bonanzaDesc->text(), "Earn points");
    EXPECT_EQ(card->bonanzaPrize->text(), "Prizes");
    EXPECT_EQ(card->currencyTitle->text(), "Coins");
    ASSERT_TRUE(test::pumpUntil([&] { return card->currencyImg->image() != nullptr; }));
    EXPECT_EQ(card->currencyImg->contentMode(), ui::ImageView::ContentMode::ScaleToFill);

    // The card is looked up again on every turn of the wait, because a pointer taken earlier need
    // not be the row's cell any more once the banner has arrived.
    ASSERT_TRUE(test::pumpUntil([&] {
        card = row<RuvoBonanzaContestCell>(*screen, 0);
        return card && card->aspectConstraint();
    }));
    // The constraint reaches the frame only through a layout pass, so the frame must not be read
    // before this.
    card->layoutIfNeeded();
    ASSERT_EQ(card->bonanzaBannerImg->constraints().size(), 1u);
    EXPECT_EQ(card->bonanzaBannerImg->constraints()[0], card->aspectConstraint());
    EXPECT_EQ(card->aspectConstraint()->multiplier(), 3);
    EXPECT_EQ(card->aspectConstraint()->priority(), 999);
    const auto banner = card->bonanzaBannerImg->frame().size;
    // Without this check a banner that was never laid out would pass the next one, as 0 equals 0 /
    // 3.
    EXPECT_GT(banner.width, 0);
    EXPECT_DOUBLE_EQ(banner.height, banner.width / 3) << "the card follows the picture";

    // A later reply with a square banner: still one constraint, now of ratio 1.
    const auto square = servePicture("/images/square.png", { 100, 100 });
    scriptContest(contest(R"("banner_url":")" + square + R"(")"));
    comeBackTo(screen);
    ASSERT_TRUE(settled(*screen));
    // Waiting for any constraint would not do, since one of ratio 3 may still be left from the
    // first banner. The square picture gives 100 / 100 = 1.
    ASSERT_TRUE(test::pumpUntil([&] {
        card = row<RuvoBonanzaContestCell>(*screen, 0);
        return card && card->aspectConstraint() && card->aspectConstraint()->multiplier() == 1;
    }));
    EXPECT_EQ(card->bonanzaBannerImg->constraints().size(), 1u);
    EXPECT_EQ(card->currencyTitle->text(), "") << "an absent label is cleared";
}

// The held banner shows that the main queue keeps running during a download; the return to the
// screen then shows that the picture is reused.
TEST_F(BonanzaContest, TheBannerIsNeverDownloadedOnTheMainThreadAndIsKeptForTheScreensLife)
{
    const auto slow = servePicture("/images/slow.png", { 300, 150 }, "banner");
    auto screen = shown(contest(R"("banner_url":")" + slow + R"(")"));
    ASSERT_TRUE(row<RuvoBonanzaContestCell>(*screen, 0));
    // The block is queued once the card is on screen and the banner is still held. If the download
    // blocked the main thread, the block could not run before the release and the wait would fail.
    bool ran = false;
    dispatch::MainQueue::async([&] { ran = true; });
    ASSERT_TRUE(test::pumpUntil([&] { return ran; }, 1));
    auto card = row<RuvoBonanzaContestCell>(*screen, 0);
    EXPECT_FALSE(card->bonanzaBannerImg->image()) << "the main queue ran before the banner arrived";
    EXPECT_FALSE(card->aspectConstraint()) << "the card keeps its own banner height meanwhile";

    sandbox().release("banner");
    ASSERT_TRUE(test::pumpUntil([&] {
        card = row<RuvoBonanzaContestCell>(*screen, 0);
        return card && card->bonanzaBannerImg->image();
    }, 6));
    // 300 / 150 = 2 for this picture.
    EXPECT_EQ(card->aspectConstraint()->multiplier(), 2);

    comeBackTo(screen);
    ASSERT_TRUE(settled(*screen));
    // Nothing waits for a picture between the settled reply and this lookup, so a banner that had
    // to be fetched again would most likely be missing here.
    card = row<RuvoBonanzaContestCell>(*screen, 0);
    ASSERT_TRUE(card && card->bonanzaBannerImg->image()) << "the kept banner is set at once";
    EXPECT_EQ(card->aspectConstraint()->multiplier(), 2);
    // Gives a second download time to be recorded; without it the empty list could merely mean
    // that the request had not gone out yet.
    test::settleRequests();
    EXPECT_TRUE(gets("/images/").empty()) << "no second download";
}

// Whatever goes wrong with the banner, the card's text must still appear and no ratio constraint
// may be made, as there is no picture size to take it from.
TEST_F(BonanzaContest, BannerAddressesThatBringNoPictureLeaveTheCardAsItIs)
{
    sandbox().script("GET", "/images/page.html", { 200, "<html></html>", { { "Content-Type", "text/html" } } });
    struct Case {
        const char* what;
        std::string address;
    };
    // Each address fails at a different stage: the first is no URL, the second answers with status
    // 200 but with HTML instead of a picture, and the third finds no server listening on its port.
    const Case cases[] = {
        { "no URL", "not a url" },
        { "no picture", url("/images/page.html") },
        { "refused", "http://127.0.0.1:1/banner.png" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = shown(contest(R"("title":"T","banner_url":")" + c.address + R"(")"));
        ASSERT_TRUE(screen);
        // This call brings the card on screen; the lookup after settling reads the cell as it
        // stands once the requests are over.
        row<RuvoBonanzaContestCell>(*screen, 0);
        test::settleRequests();
        auto card = row<RuvoBonanzaContestCell>(*screen, 0);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->bonanzaTitle->text(), "T");
        EXPECT_FALSE(card->bonanzaBannerImg->image());
        EXPECT_FALSE(card->aspectConstraint());
        host.navigation->popViewController(false);
    }
    // An address that brought nothing is not fetched again on the screen's next appearance.
    auto screen = shown(contest(R"("banner_url":")" + url("/images/page.html") + R"(")"));
    // Makes sure the first fetch really took place before the screen is left. Otherwise the empty
    // list at the end could mean that the address was never tried, not that it was not tried
    // twice.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/images/page.html", 5));
    test::settleRequests();
    comeBackTo(screen);
    ASSERT_TRUE(settled(*screen));
    row<RuvoBonanzaContestCell>(*screen, 0);
    test::settleRequests();
    EXPECT_TRUE(gets("/images/").empty());
}

// Prizes and events share one cell type, so a single table of cases covers both: prizes fill it
// with ranks and amounts, events with a label and a score.
TEST_F(BonanzaContest, PrizeEventAndHeadingRowsShowTheirNumbersAsReceived)
{
    auto screen = shown(contest(R"("score_label":"pts","events_title":"Earn points",)"
                                R"("prizes":[{"from_rank":1,"to_rank":3,"from_prize":500,"to_prize":100},)"
                                R"({"from_rank":4,"to_rank":4,"to_prize":50}],)"
                                R"("events":[{"label":"Pay a bill","score":40,"deeplink":"https://example.com/pay"},{}])"));
    struct Case {
        int section;
        int item;
        const char* left;
        const char* right;
    };
    // Missing values show as empty text, not as zero. The second prize has no from_prize, so its
    // right side is " - 50", and the event without members leaves both sides blank.
    const Case cases[] = {
        { 1, 0, "1 to 3", "500 - 100" },
        { 1, 1, "4 to 4", " - 50" },
        { 3, 0, "Pay a bill", "40" },
        { 3, 1, "", "" },
    };
    for (const auto& c : cases) {
        auto cell = row<RuvoBonanzaPrizeCell>(*screen, c.section, c.item);
        ASSERT_TRUE(cell) << c.section << "," << c.item;
        EXPECT_EQ(cell->leftPrize->text(), c.left);
        EXPECT_EQ(cell->rightPrize->text(), c.right);
    }
    auto headings = row<BonanzaEventCell>(*screen, 2);
    ASSERT_TRUE(headings);
    EXPECT_EQ(headings->eventTitle->text(), "Earn points");
    EXPECT_EQ(headings->eventName->text(), "pts");

    // A tap on an event only takes the selection away: no link opens, nothing is pushed.
    row<RuvoBonanzaPrizeCell>(*screen, 3, 0);
    EXPECT_TRUE(screen->bonanzaListView->select({ 3, 0 }));
    // Lets work queued by the selection run, so that a push or an opened link put off to the main
    // queue would be seen by the checks below.
    test::pump();
    EXPECT_FALSE(screen->bonanzaListView->indexPathForSelectedRow());
    EXPECT_EQ(host.navigation->topViewController(), screen);
    EXPECT_TRUE(ui::Application::shared().openedURLs().empty());

    // Opened over the first screen, which is still on the stack. An empty prize list and an absent
    // event list must both give a section without rows.
    auto empty = shown(contest(R"("prizes":[],"events_title":"Earn")"));
    EXPECT_EQ(rowCounts(*empty), (std::vector<int> { 1, 0, 1, 0, 1 }));
    EXPECT_EQ(row<BonanzaEventCell>(*empty, 2)->eventTitle->text(), "Earn") << "the headings stay";
}

// The presence of user_data decides whether the row shows the user's rank and score or the
// message. The button leads on in both cases and hands over the contest's id.
TEST_F(BonanzaContest, TheStandingRowLeadsToTheLeaderboardWithTheContestsId)
{
    struct Case {
        std::string members;
        bool standing;
        const char* rank;
        const char* score;
        std::optional<std::int64_t> handedId;
    };
    // With user_data present, a missing rank or score counts as 0 and a missing score_label leaves
    // just the space after the number, hence "0 ". A missing id is handed on as no value, not as
    // 0. The texts of the first case are not compared, since its labels are hidden.
    const Case cases[] = {
        { R"("id":12,"score_label":"pts")", false, "", "", 12 },
        { R"("id":12,"score_label":"pts","user_data":{"score":40})", true, "Your Rank #0 ", "40 pts", 12 },
        { R"("user_data":{"rank":7})", true, "Your Rank #7 ", "0 ", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        auto screen = shown(contest(c.members));
        ASSERT_TRUE(screen);
        auto cell = row<ContestLeaderboardCell>(*screen, 4);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->rank->isHidden(), !c.standing);
        EXPECT_EQ(cell->score->isHidden(), !c.standing);
        EXPECT_EQ(cell->message->isHidden(), c.standing);
        if (c.standing) {
            EXPECT_EQ(cell->rank->text(), c.rank);
            EXPECT_EQ(cell->score->text(), c.score);
        }
        EXPECT_EQ(cell->leaderboard->currentTitle(), "View Full Leaderboard");

        cell->leaderboard->sendActions(ui::ControlEvent::TouchUpInside);
        auto leaderboard = top<RuvoBonanzaLeaderBoardVC>();
        ASSERT_TRUE(leaderboard) << "the segue showLeaderboard";
        EXPECT_EQ(leaderboard->bonanzaId, c.handedId);
        // Takes away both the leaderboard and the contest screen, so the next case opens from the
        // root again.
        host.navigation->popToRootViewController(false);
    }
}

// Leaving must work with and without a listener. The listener notes which controller was on top
// when it was called, and that is how the order of the call and the pop is proved.
TEST_F(BonanzaContest, BackTellsTheListenerBeforeThePop)
{
    for (const bool withListener : { true, false }) {
        SCOPED_TRACE(withListener);
        auto listener = std::make_shared<Listener>(host.navigation);
        // The listener exists in both rounds but is registered only in the first. Setting null in
        // the second also removes the one from the round before, so its own list has to stay
        // empty.
        Ruvo::sharedInstance().delegate.set(withListener ? listener : nullptr);
        auto screen = shown(contest(""));
        ASSERT_TRUE(ui::tap(screen->backBtn));
        test::pump();
        EXPECT_EQ(host.navigation->topViewController(), host.root);
        EXPECT_EQ(listener->heard, withListener ? std::vector<std::string> { "Bonanza Contest" } : std::vector<std::string> {});
        if (withListener) {
            ASSERT_EQ(listener->topWhenHeard.size(), 1u);
            EXPECT_EQ(listener->topWhenHeard[0], screen) << "heard before the pop";
        }
    }
}

// Opens and closes the panel with its own buttons. The rules arrive as HTML and must be shown as
// plain text in the label's font, without their tags.
TEST_F(BonanzaContest, TheRulesPanelShowsTheRulesAndClosesAgain)
{
    auto screen = shown(contest(R"("rules":"<p>Points count <b>until</b> the end.</p>")"));
    EXPECT_TRUE(screen->ruleView->isHidden());
    EXPECT_TRUE(screen->ruleViewData->isHidden());
    ASSERT_TRUE(ui::tap(screen->ruleBtn));
    EXPECT_FALSE(screen->ruleView->isHidden());
    EXPECT_FALSE(screen->ruleViewData->isHidden());
    EXPECT_EQ(screen->ruleLbl->text(), "Points count until the end.");
    EXPECT_EQ(screen->ruleLbl->font(), graphics::Font::named("Avenir", 14));
    EXPECT_EQ(screen->ruleLbl->textAlignment(), graphics::TextAlignment::Justified);
    ASSERT_TRUE(ui::tap(screen->ruleViewData->find("crossBtn")));
    EXPECT_TRUE(screen->ruleView->isHidden());
    EXPECT_TRUE(screen->ruleViewData->isHidden());

    // The rules icon is drawn white.
    const auto icon = screen->ruleImg->image();
    ASSERT_TRUE(icon);
    // Samples the pixel in the middle of the image, so this relies on the icon having a drawn part
    // there; a transparent centre would fail whatever the tint.
    EXPECT_EQ(icon->pixelAt(icon->pixelWidth() / 2, icon->pixelHeight() / 2), (graphics::Rgba { 255, 255, 255, 255 }));

    // A contest without rules still opens the panel, with an empty text.
    auto noRules = shown(contest(""));
    ASSERT_TRUE(ui::tap(noRules->ruleBtn));
    EXPECT_EQ(noRules->ruleLbl->text(), "");
}

// No contest was shown on this screen before the refusal, so there is nothing to keep and the
// table stays hidden. Touches must be back on, or the user could not leave.
TEST_F(BonanzaContest, ARefusalWithAMessageShowsTheAlertOverAHiddenTable)
{
    auto screen = shown(R"({"success":false,"message":"The contest has ended"})");
    auto shownAlert = alert();
    ASSERT_TRUE(shownAlert);
    EXPECT_EQ(shownAlert->title(), "Alert");
    EXPECT_EQ(shownAlert->message(), "The contest has ended");
    for (const auto& hidden : std::initializer_list<std::shared_ptr<ui::View>> {
             screen->bonanzaListView, screen->ruleImg, screen->ruleBtn, screen->loaderLbl })
        EXPECT_TRUE(hidden->isHidden()) << hidden->name();
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_TRUE(shownAlert->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), screen) << "OK only closes the alert";
}

// Each return hides the contest until its reload answers; a reload that
// failed used to leave the page blank, and a refusal replaced the contest
// shown, so that the leaderboard was asked for contest 0.
TEST_F(BonanzaContest, AReloadThatFailsOrIsRefusedLeavesTheContestOnShow)
{
    // Every section gets a distinct value here, so that the checks after the reload can tell the
    // kept contest from an empty or partly replaced one.
    const auto held = contest(R"("id":12,"title":"Monsoon","prizes":[{"from_rank":1,"to_rank":3,"from_prize":500,"to_prize":100}],)"
                              R"("events":[{"label":"Pay","score":40}],"user_data":{"rank":2,"score":9})");
    for (const auto& reload : failedReloads("/api/get_bonanza")) {
        SCOPED_TRACE(reload.what);
        Ruvo::sharedInstance().initSDK("pt-bonanza-41e2", Ruvo::RUVO_ENVIRONMENT_STAGING);
        auto screen = shown(held);
        ASSERT_TRUE(screen);
        // The failure is scripted only after the contest has been shown, so it meets the second
        // appearance and not the first.
        reload.script();
        comeBackTo(screen);
        ASSERT_TRUE(settled(*screen));
        answer(reload);

        for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>> {
                 screen->bonanzaListView, screen->ruleImg, screen->ruleBtn })
            EXPECT_FALSE(view->isHidden()) << view->name();
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_EQ(screen->backBtn->currentTitle(), " Bonanza");
        EXPECT_EQ(rowCounts(*screen), (std::vector<int> { 1, 1, 1, 1, 1 }));
        EXPECT_EQ(row<RuvoBonanzaContestCell>(*screen, 0)->bonanzaTitle->text(), "Monsoon");
        EXPECT_EQ(row<RuvoBonanzaPrizeCell>(*screen, 1)->leftPrize->text(), "1 to 3");
        EXPECT_EQ(row<RuvoBonanzaPrizeCell>(*screen, 3)->leftPrize->text(), "Pay");
        auto standing = row<ContestLeaderboardCell>(*screen, 4);
        ASSERT_TRUE(standing);
        EXPECT_EQ(standing->rank->text(), "Your Rank #2 ");
        ASSERT_TRUE(ui::tap(standing->leaderboard));
        auto leaderboard = top<RuvoBonanzaLeaderBoardVC>();
        ASSERT_TRUE(leaderboard);
        // The id comes from the contest that was kept; a reload that dropped it would hand over
        // something other than 12.
        EXPECT_EQ(leaderboard->bonanzaId, 12);
        host.navigation->popToRootViewController(false);
    }
}

// A reply that never came, did not decode or was refused without a word used
// to leave the loader up and the screen deaf to touches.
TEST_F(BonanzaContest, AFailedReplyLeavesAUsableScreen)
{
    struct Case {
        const char* what;
        std::function<void()> script;
    };
    // The cases fail at different points: before a connection, in the HTTP status, in decoding and
    // in the reply's own success flag. The undecodable one is valid JSON that claims success, but
    // its id is a string where the other replies have a number.
    const Case cases[] = {
        { "refused, no message", [] { scriptContest(R"({"success":false})"); } },
        { "no server", [] { Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/"); } },
        { "error page", [] { scriptContest("<html>Bad gateway</html>", 502); } },
        { "undecodable", [] { scriptContest(R"({"success":true,"bonanza":{"id":"12"}})"); } },
        { "no address", [] { Ruvo::MAIN_URL.set("not an address"); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two of the cases overwrite MAIN_URL, which outlasts a single round, so the setup is
        // repeated for each case and comes before its script.
        Ruvo::sharedInstance().initSDK("pt-bonanza-41e2", Ruvo::RUVO_ENVIRONMENT_STAGING);
        c.script();
        // Uses open() and not shown(), because shown() would script a reply of its own over the
        // one the case has set.
        auto screen = open();
        ASSERT_TRUE(screen && settled(*screen)) << "the loader hides";
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_TRUE(screen->bonanzaListView->isHidden());
        EXPECT_FALSE(host.navigation->presentedViewController()) << "no alert";
        ASSERT_TRUE(ui::tap(screen->backBtn));
        EXPECT_EQ(host.navigation->topViewController(), host.root) << "back works";
    }
}

// Being offline is noticed before anything is sent, so there is no reply to wait for. OK leaves
// the screen here, unlike the OK of a refusal, which only closes the alert.
TEST_F(BonanzaContest, OfflineItAsksForNothingAndOkLeaves)
{
    // Must be set before the screen opens, as the first appearance already depends on it.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    auto screen = open();
    auto shownAlert = alert();
    ASSERT_TRUE(shownAlert);
    EXPECT_EQ(shownAlert->title(), "No Internet Connection");
    EXPECT_EQ(shownAlert->message(), "Make sure your device is connected to the internet.");
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    // Lets a request sent late be recorded before the list is checked to be empty.
    test::settleRequests();
    EXPECT_TRUE(sandbox().requests().empty());
    ASSERT_TRUE(shownAlert->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
}

// Leaves two transfers pending, the first contest's banner and the reply of a second appearance,
// and then closes the screen. Neither may own it, and both must be able to finish after it is
// gone.
TEST_F(BonanzaContest, AClosedScreenIsNotKeptAliveByItsRequestOrItsBanner)
{
    const auto slow = servePicture("/images/slow.png", { 300, 150 }, "banner");
    auto screen = shown(contest(R"("banner_url":")" + slow + R"(")"));
    ASSERT_TRUE(row<RuvoBonanzaContestCell>(*screen, 0));
    scriptContest(contest(""), 200, "reload");
    comeBackTo(screen);
    std::weak_ptr<RuvoBonanzaVC> weak = screen;
    // The test's own reference has to go as well as the navigation stack's, or the weak pointer
    // could not expire whatever the requests hold.
    screen.reset();
    host.navigation->popViewController(false);
    test::pump();
    // Checked while both transfers are still held, so an owning reference in either of them would
    // show here. The second check, after the releases, covers a completion that runs without its
    // screen.
    EXPECT_TRUE(weak.expired());
    // Confirms that the reload was really sent; otherwise releasing it would prove nothing.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/get_bonanza", 5));
    sandbox().release("banner");
    sandbox().release("reload");
    test::settleRequests();
    EXPECT_TRUE(weak.expired());
}

// A reply whose pictures have no usable address used to leave the card with
// the currency icon and banner of the contest shown before.
TEST_F(BonanzaContest, AReplyWithoutUsablePictureAddressesShowsNoEarlierPictures)
{
    const auto wide = servePicture("/images/wide.png", { 300, 100 });
    const auto icon = servePicture("/images/icon.png", { 20, 20 });
    const auto pictured = contest(R"("title":"T","currency_icon":")" + icon + R"(","banner_url":")" + wide + R"(")");
    struct Case {
        const char* what;
        std::string reply;
    };
    // The last case is a success without a contest. Unlike a refusal, which keeps the contest on
    // show, it must clear the pictures.
    const Case cases[] = {
        { "absent", contest(R"("title":"T")") },
        { "empty", contest(R"("title":"T","currency_icon":"","banner_url":"")") },
        { "no address", contest(R"("title":"T","currency_icon":"not an address","banner_url":"no address either")") },
        { "no contest", R"({"success":true})" },
    };
    // One screen serves all the cases, because only a card that has already shown pictures can
    // wrongly keep them.
    auto screen = shown(pictured);
    ASSERT_TRUE(screen);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the pictures back at the start of each case, since the case before has cleared
        // them. The wait below makes sure both have arrived before the reply under test is sent.
        scriptContest(pictured);
        comeBackTo(screen);
        ASSERT_TRUE(settled(*screen));
        std::shared_ptr<RuvoBonanzaContestCell> card;
        ASSERT_TRUE(test::pumpUntil([&] {
            card = row<RuvoBonanzaContestCell>(*screen, 0);
            return card && card->currencyImg->image() && card->bonanzaBannerImg->image();
        }));

        scriptContest(c.reply);
        comeBackTo(screen);
        ASSERT_TRUE(settled(*screen));
        row<RuvoBonanzaContestCell>(*screen, 0);
        // An unwanted picture could also arrive late, so the card is read only after the requests
        // have settled.
        test::settleRequests();
        card = row<RuvoBonanzaContestCell>(*screen, 0);
        ASSERT_TRUE(card);
        EXPECT_FALSE(card->currencyImg->image());
        EXPECT_FALSE(card->bonanzaBannerImg->image());
        EXPECT_FALSE(card->aspectConstraint());
    }
}

// A contest whose banner is on its way used to show the banner of the one
// before, which then gave way to its own.
TEST_F(BonanzaContest, TheCardShowsNoEarlierBannerWhileItsOwnIsOnItsWay)
{
    // The two pictures differ in ratio, 3 for the first and 100 / 100 = 1 for the second, so the
    // multiplier tells at the end whose banner the card follows.
    const auto wide = servePicture("/images/wide.png", { 300, 100 });
    const auto slow = servePicture("/images/slow.png", { 100, 100 }, "banner");
    auto screen = shown(contest(R"("banner_url":")" + wide + R"(")"));
    ASSERT_TRUE(screen);
    std::shared_ptr<RuvoBonanzaContestCell> card;
    ASSERT_TRUE(test::pumpUntil([&] {
        card = row<RuvoBonanzaContestCell>(*screen, 0);
        return card && card->bonanzaBannerImg->image();
    }));

    scriptContest(contest(R"("banner_url":")" + slow + R"(")"));
    comeBackTo(screen);
    ASSERT_TRUE(settled(*screen));
    // The second contest is handled by now but its banner is still held, so a picture found here
    // could only be the earlier one.
    card = row<RuvoBonanzaContestCell>(*screen, 0);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->bonanzaBannerImg->image());
    EXPECT_FALSE(card->aspectConstraint()) << "the card's own banner height meanwhile";
    sandbox().release("banner");
    ASSERT_TRUE(test::pumpUntil([&] {
        card = row<RuvoBonanzaContestCell>(*screen, 0);
        return card && card->aspectConstraint() && card->aspectConstraint()->multiplier() == 1;
    }, 5));
}

// Every appearance asks for the contest again. A slower reply of an earlier
// appearance used to replace the contest a later one had shown; a later
// refusal, which shows no contest, used to drop it, leaving the screen empty.
TEST_F(BonanzaContest, ASlowerReplyOfAnEarlierAppearanceShowsUnlessALaterOneShowedItsContest)
{
    const struct {
        const char* what;
        std::string later;
        const char* title;
    } cases[] = {
        { "a later contest", contest(R"("title":"New contest")", R"("title":"New")"), "New" },
        { "a later refusal", R"({"success":false})", "Old" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the requests of the case before, so that the wait for the first request is met
        // by one of this case.
        sandbox().clearRequests();
        // The name differs for each case, so that a release made in the first one cannot let the
        // reply of the second through early.
        const std::string earlier = std::string("earlier reply, ") + c.what;
        // The replies are given in the order of the requests: the first appearance gets the held
        // one and the second gets c.later at once.
        sandbox().scriptSequence("GET", "/api/get_bonanza",
            { { .status = 200, .body = contest(R"("title":"Old contest")", R"("title":"Old")"), .heldUntil = earlier },
                { .status = 200, .body = c.later } });
        auto screen = open();
        ASSERT_TRUE(screen);
        // The first request must have gone out before the screen is left, so that it takes the
        // held reply and the return takes the later one.
        ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/get_bonanza", 5));
        comeBackTo(screen);
        ASSERT_TRUE(settled(*screen));
        // The earlier reply comes in only now, after the later one was handled. In the first case
        // it must be ignored, so the screen keeps "New"; in the second the refusal showed no
        // contest, so the late reply fills the screen with "Old".
        sandbox().release(earlier);
        test::settleRequests();
        EXPECT_EQ(screen->backBtn->currentTitle(), std::string(" ") + c.title);
        EXPECT_FALSE(screen->bonanzaListView->isHidden());
        auto card = row<RuvoBonanzaContestCell>(*screen, 0);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->bonanzaTitle->text(), std::string(c.title) + " contest");
        host.navigation->popToRootViewController(false);
    }
}
