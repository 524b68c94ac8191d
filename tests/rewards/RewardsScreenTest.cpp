/*
 * Drives the rewards screen through its appearances against scripted sandbox replies and checks
 * what it shows. A test usually scripts the first page, opens the screen and waits for the wallet
 * request, which follows a page that decoded and so marks that page as handled. comeBack makes the
 * screen appear again and load anew, which is how the tests set an earlier reply against a later
 * one. For those races a reply is held under a name, the later one is handled first, and the held
 * one is then released. Loops that open a screen per case pop it at the end of the pass.
 */
#include "RewardsScreenFixture.h"

#include "core/RuvoUtility.h"
#include "core/widgets/ReferralWalletCell.h"
#include "support/Fetch.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/LayoutConstraint.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace ruvo;

namespace {

class RewardsScreen : public test::RewardsScreenFixture { };

// Whether the pixel at the point (x, y) of the image is `hex`, give or take rounding.
bool pixelIs(const graphics::Image& image, double x, double y, const std::string& hex)
{
    // Coordinates come in points and the image is stored in pixels, so they are multiplied by the
    // scale: point 10 at scale 2 reads pixel 20. Fractions are cut off.
    const auto pixel = image.pixelAt(static_cast<int>(x * image.scale()), static_cast<int>(y * image.scale()));
    const auto colour = RuvoUtility::colorFromHex(hex);
    // The expected channel runs from 0 to 1 and is brought to the byte range first. An expected
    // 0.5 becomes 127.5, which accepts 126 to 129.
    auto near = [](std::uint8_t channel, double expected) { return std::abs(channel - expected * 255) <= 1.5; };
    // The pixel must be fully opaque as well, so a colour that merely shines through does not
    // match.
    return pixel.alpha == 255 && near(pixel.red, colour.red) && near(pixel.green, colour.green)
        && near(pixel.blue, colour.blue);
}

// Bare members without braces, because rewardsPage splices them into the reply's object.
const char* kCoverColours = R"("sc_theme":"#7B61FF","sc_secondary_theme":"#FFC82E")";

} // namespace

TEST_F(RewardsScreen, OpensWithTheFirstPageThenTheWallet)
{
    scriptFirstPage(rewardsPage(scratchedCards(2)));
    auto screen = open();
    ASSERT_TRUE(bothArrived(*screen));
    // Waits for stragglers before counting, so that a third API request sent late would also be
    // caught.
    settle();
    std::vector<sandbox::RecordedRequest> requests;
    for (const auto& request : sandbox().requests()) {
        if (request.path.starts_with("/api/"))
            requests.push_back(request);
    }
    ASSERT_EQ(requests.size(), 2u) << "pictures aside";
    EXPECT_EQ(requests[0].method + " " + requests[0].target, "GET /api/v4/user_offers?page=1");
    EXPECT_EQ(requests[1].method + " " + requests[1].target, "GET /api/v1/web_wallet");
    for (const auto& request : requests) {
        EXPECT_EQ(request.header("X-Key"), kPartnerToken);
        EXPECT_TRUE(request.appData);
    }
    EXPECT_EQ(screen->userOffers.size(), 2u);
    EXPECT_EQ(screen->rewardsView->numberOfItems(0), 2);
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    // SetUp clears this flag, so finding it set shows that opening the screen turned it on.
    EXPECT_TRUE(DisplayFlags::rewardsShowCurrencyList);
    for (const auto& closed : { screen->transparentView, screen->unlockedDetail, screen->lockedDetail,
             screen->rewardDetail, screen->scratchView, screen->noDataView })
        EXPECT_TRUE(closed->isHidden()) << closed->name();
}

TEST_F(RewardsScreen, GreetsWithTheConfiguredName)
{
    struct Case {
        std::optional<std::string> name;
        const char* greeting;
    };
    // A name that was not set and an empty one differ: the first greets "User", the second leaves
    // the place blank. The reply's own user_name appears in none of the greetings.
    const Case cases[] = { { std::nullopt, "Hello User" }, { "", "Hello " }, { "Asha", "Hello Asha" } };
    scriptFirstPage(rewardsPage(scratchedCards(1), R"("user_name":"Server Name")"));
    for (const auto& c : cases) {
        sandbox().clearRequests();
        Ruvo::RUVO_USER_NAME.set(c.name);
        auto screen = open();
        ASSERT_TRUE(pagesShown());
        EXPECT_EQ(screen->userName->text(), c.greeting);
        host.navigation->popViewController(false);
    }
}

TEST_F(RewardsScreen, TheShareStripAndSeeOffersFollowTheReply)
{
    struct Case {
        std::string members;
        double room;
        bool seeOffers;
    };
    // An empty refer_code and a missing one give the same result: the strip is hidden and its room
    // shrinks from 115 to 10. "See Offers" follows its own flag, as the third case shows with the
    // strip hidden and the offers visible.
    const Case cases[] = {
        { R"("refer_code":"ASHA1042","show_see_offer":true)", 115, true },
        { R"("refer_code":"","show_see_offer":false)", 10, false },
        { R"("show_see_offer":true)", 10, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        sandbox().clearRequests();
        // Put together by hand because rewardsPage already writes show_see_offer, and these cases
        // need to set it themselves.
        scriptFirstPage(R"({"success":true,)" + c.members + R"(,"user_offers":[{"is_scratched":true}]})");
        auto screen = open();
        ASSERT_TRUE(pagesShown());
        EXPECT_EQ(screen->showShareConstraint->constant(), c.room);
        EXPECT_EQ(screen->whiteView->isHidden(), c.room == 10);
        if (c.room == 115) {
            EXPECT_EQ(screen->referralCode->text(), "ASHA1042");
        }
        EXPECT_EQ(screen->seeOffers->isHidden(), !c.seeOffers);
        EXPECT_EQ(screen->seeOffersBtn->isHidden(), !c.seeOffers);
        host.navigation->popViewController(false);
    }
}

TEST_F(RewardsScreen, TheGridIsAsHighAsItsCardsAndThePageScrollsToItsEnd)
{
    scriptFirstPage(rewardsPage(scratchedCards(7)));
    auto screen = open();
    ASSERT_TRUE(pagesShown());
    const double content = screen->rewardsView->contentSize().height;
    EXPECT_GT(content, 0);
    // The grid is stretched to its whole content plus 70 points, so the outer page does the
    // scrolling. With content 600 high, both the constraint and the frame would be 670.
    EXPECT_EQ(screen->heightConstraint->constant(), content + 70);
    EXPECT_EQ(screen->rewardsView->frame().height(), content + 70);
    EXPECT_EQ(screen->scrollView->contentSize().height, screen->rewardsView->frame().maxY());
    EXPECT_EQ(screen->rewardsView->visibleCells().size(), 7u) << "every card has its cell in the grown grid";
}

TEST_F(RewardsScreen, AnEmptyFirstPageShowsTheNoDataViewOverTheCardsItHad)
{
    scriptFirstPage(rewardsPage(scratchedCards(20)));
    auto screen = open();
    ASSERT_TRUE(pagesShown());
    // Scrolled away first, so that the offset of -30 checked below can be told from the position
    // the page started in.
    screen->scrollView->setContentOffset({ 0, 200 });

    scriptFirstPage(rewardsPage(""));
    comeBack(screen);
    // The requests were not cleared since the screen opened, so the second wallet request marks
    // the empty page as handled.
    ASSERT_TRUE(pagesShown(2));
    EXPECT_FALSE(screen->noDataView->isHidden());
    for (const auto& closed : { screen->lockedDetail, screen->rewardDetail, screen->transparentView,
             screen->unlockedDetail })
        EXPECT_TRUE(closed->isHidden());
    EXPECT_EQ(screen->userOffers.size(), 20u) << "the old cards stay";
    EXPECT_EQ(screen->rewardsView->numberOfItems(0), 20);
    EXPECT_EQ(screen->scrollView->contentOffset(), (graphics::Point { 0, -30 }));
}

TEST_F(RewardsScreen, OnlyAShortGridScrollsThePageBackToTheTop)
{
    struct Case {
        int cards;
        bool toTop;
    };
    for (const auto c : { Case { 2, true }, Case { 20, false } }) {
        SCOPED_TRACE(c.cards);
        sandbox().clearRequests();
        scriptFirstPage(rewardsPage(scratchedCards(c.cards)));
        auto screen = open();
        // The view is loaded here so that the scroll view exists and can be moved before the wait
        // below lets the first page be shown.
        screen->loadViewIfNeeded();
        screen->scrollView->setContentOffset({ 0, 200 });
        ASSERT_TRUE(pagesShown());
        EXPECT_EQ(screen->scrollView->contentOffset(), (graphics::Point { 0, c.toTop ? -30.0 : 200.0 }));
        host.navigation->popViewController(false);
    }
}

// Without the reply's colours the cover used to be drawn in black: its
// pictures are left as drawn, also after a reply that tinted them.
TEST_F(RewardsScreen, TheCoverIsRenderedInTheReplysColoursForTheCardsOnly)
{
    // The pictures as drawn, a darker silver than the panel.
    const std::string drawn = "#A8A8B5";
    // The order of the cases matters: the reply without colours comes right after one that tinted
    // both pictures, so it fails if a tint is left behind. The last two set one colour each and
    // check that the other picture goes back to its drawn silver.
    const struct {
        std::string members;
        std::string icon;
        std::string reward;
    } cases[] = {
        { kCoverColours, "#7B61FF", "#FFC82E" },
        { "", drawn, drawn },
        { R"("sc_secondary_theme":"#FFC82E")", drawn, "#FFC82E" },
        { R"("sc_theme":"#7B61FF")", "#7B61FF", drawn },
    };
    std::shared_ptr<RuvoRewardsVC> screen;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.members);
        // Empties the shared cover, so that the one found after the page was rendered in this pass
        // and not left from the one before.
        Ruvo::scratchCardImage.set(nullptr);
        scriptFirstPage(rewardsPage(scratchedCards(1), c.members));
        // The same screen is kept for all cases, since a leftover tint could only show on pictures
        // that were tinted before.
        if (screen)
            comeBack(screen);
        else
            screen = open();
        // Requests are cleared by open() alone, so the count grows with each pass: the first waits
        // for one wallet request, the fourth for four.
        ASSERT_TRUE(pagesShown(i + 1));
        const auto cover = Ruvo::scratchCardImage.get();
        ASSERT_TRUE(cover);
        EXPECT_EQ(cover->size(), screen->scratchView->frame().size);
        for (const auto& [picture, colour] : { std::pair { screen->scratchImg, c.icon }, { screen->rewardimg, c.reward } }) {
            const auto frame = picture->frame();
            // Samples the middle of the picture's frame: x 20 and width 60 give 50. The cover has
            // the size of the scratch view, so these positions can be used on it directly.
            EXPECT_TRUE(pixelIs(*cover, frame.x() + frame.width() / 2, frame.y() + frame.height() / 2, colour))
                << picture->name() << " " << colour;
        }
        EXPECT_TRUE(screen->scratchView->isHidden());
        EXPECT_FALSE(store::DefaultsStore::standard().data("scratch_Img")) << "the stored cover is the pop-ups'";
    }
}

TEST_F(RewardsScreen, TheLevelShowsOnlyWhenTheOpenerHandedOne)
{
    scriptFirstPage(rewardsPage(scratchedCards(1)));
    auto none = open();
    ASSERT_TRUE(pagesShown());
    EXPECT_TRUE(none->userLevel->isHidden());
    EXPECT_TRUE(none->levelImg->isHidden());
    host.navigation->popViewController(false);

    auto badge = std::make_shared<const graphics::Image>(4, 4, std::vector<std::uint32_t>(16, 0xFF336699u));
    // open() runs this before the screen is pushed, so the level is in place when the view
    // appears. The checks below therefore need no page to arrive.
    auto gold = open([&](RuvoRewardsVC& screen) {
        screen.levelData = "Gold";
        screen.levelImgData = badge;
    });
    EXPECT_FALSE(gold->userLevel->isHidden());
    EXPECT_FALSE(gold->levelImg->isHidden());
    EXPECT_EQ(gold->userLevel->text(), "Gold");
    // Compares the pointers: the image view must hold the very badge that was handed over.
    EXPECT_EQ(gold->levelImg->image(), badge);
}

// The appearance hides the share strip and "See Offers" until the first page
// shows them: a page that failed or was refused used to leave them hidden.
TEST_F(RewardsScreen, AFirstPageThatFailsLeavesTheScreenAsItWas)
{
    scriptFirstPage(rewardsPage(scratchedCards(3), R"("refer_code":"ASHA")"));
    auto screen = open();
    ASSERT_TRUE(pagesShown());

    struct Case {
        const char* label;
        std::string body;
        bool decodes;
    };
    // `decodes` selects how the test knows that the reply was handled. The refused page is well
    // formed and is followed by the wallet; the other two only leave a line in the log.
    const Case cases[] = {
        { "not json", "<html>", false },
        { "a bad card", rewardsPage(R"({"value":"50"})"), false },
        { "refused", R"({"success":false,"show_see_offer":false,"message":"Try later","user_offers":[]})", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A capture of its own for each pass, so that a decoding message from the case before
        // cannot end the wait early.
        log::Capture console;
        scriptFirstPage(c.body);
        sandbox().clearRequests();
        comeBack(screen);
        if (c.decodes) {
            ASSERT_TRUE(pagesShown()) << "a page that decodes is followed by the wallet";
        } else {
            ASSERT_TRUE(test::pumpUntil([&] { return console.contains("does not decode"); }));
            // Gives a wallet request time to go out before the count of zero is checked; without
            // this the check could pass too soon.
            settle();
            EXPECT_EQ(requestsTo(kWalletPath), 0u);
        }
        EXPECT_EQ(screen->userOffers.size(), 3u);
        EXPECT_TRUE(screen->noDataView->isHidden());
        EXPECT_TRUE(screen->loaderLbl->isHidden());
        EXPECT_FALSE(alert()) << "the server's message is not shown";
        EXPECT_FALSE(screen->whiteView->isHidden());
        EXPECT_EQ(screen->referralCode->text(), "ASHA");
        EXPECT_EQ(screen->showShareConstraint->constant(), 115);
        // The refused reply says show_see_offer is false, yet the button must stay as the last
        // successful page left it.
        EXPECT_FALSE(screen->seeOffers->isHidden());
        EXPECT_FALSE(screen->seeOffersBtn->isHidden());
    }
}

TEST_F(RewardsScreen, AFirstPageOvertakenByALaterOneIsDropped)
{
    // The first request gets the three cards but is held, the second gets two cards at once. Their
    // values start at 10 rather than 1, so the pages can be told apart by content as well as by
    // size.
    sandbox().scriptSequence("GET", kFirstPage,
        { { .status = 200, .body = rewardsPage(scratchedCards(3)), .heldUntil = "older" },
            { 200, rewardsPage(scratchedCards(2, 10)) } });
    auto screen = open();
    // The first request must have reached the sandbox before the screen comes back, otherwise the
    // return's request could be given the held reply.
    ASSERT_TRUE(sandbox().waitForRequest("GET", kFirstPage, 5));
    comeBack(screen);
    ASSERT_TRUE(test::pumpUntil([&] { return screen->userOffers.size() == 2; }));
    sandbox().release("older");
    test::settleRequests();
    ASSERT_EQ(screen->userOffers.size(), 2u) << "the older page landed last";
    EXPECT_EQ(screen->userOffers.front().value, 10);
    EXPECT_EQ(screen->rewardsView->numberOfItems(0), 2);
}

TEST_F(RewardsScreen, AWalletOvertakenByALaterOneIsDropped)
{
    sandbox().scriptSequence("GET", kWalletPath,
        { { .status = 200, .body = R"({"success":true,"wallet_data":[{"balance":10,"reward_type":"Coins"}]})",
              .heldUntil = "older" },
            { 200, R"({"success":true,"wallet_data":[{"balance":25,"reward_type":"Coins"}]})" } });
    scriptFirstPage(rewardsPage(scratchedCards(1)));
    auto screen = open();
    ASSERT_TRUE(pagesShown());
    comeBack(screen);
    ASSERT_TRUE(pagesShown(2));
    // The strip showing an item means that the later wallet was handled, since the earlier one is
    // still held. Only then is the older one let go.
    ASSERT_TRUE(test::pumpUntil([&] { return screen->walletData->numberOfItems(0) == 1; }));
    sandbox().release("older");
    test::settleRequests();
    ASSERT_TRUE(screen->jsonWalletData && screen->jsonWalletData->wallet_data);
    EXPECT_EQ(screen->jsonWalletData->wallet_data->front().balance, 25) << "the older wallet landed last";
}

// Coming back while the first appearance's reply is on its way, and the
// return's request fails: the earlier reply used to be dropped as soon as the
// later request began, and the page stayed without cards or wallet strip. A
// refused first page, which shows no cards, used to drop it too.
TEST_F(RewardsScreen, ALaterRequestThatFailsOrIsRefusedLeavesTheEarlierReplyToShow)
{
    const std::string cards = rewardsPage(scratchedCards(3));
    const std::string coins = R"({"success":true,"wallet_data":[{"balance":10,"reward_type":"Coins"}]})";
    const sandbox::ScriptedReply earlierCards { .status = 200, .body = cards, .heldUntil = "earlier" };
    const sandbox::ScriptedReply earlierCoins { .status = 200, .body = coins, .heldUntil = "earlier" };
    // Kept so that the address can be put back after the case that needs a dead one.
    const auto server = Ruvo::MAIN_URL.get();
    log::Capture console;
    const auto undecodable = [&] { return console.contains("does not decode"); };
    const struct {
        const char* what;
        const char* slowPath; // whose first reply lands last
        std::vector<sandbox::ScriptedReply> firstPages;
        std::vector<sandbox::ScriptedReply> wallets;
        bool noConnection; // for the return's first page
        // Holds once the return's reply was handled, when the earlier one is
        // let land.
        std::function<bool()> laterHandled;
    } cases[] = {
        { "a first page that does not decode", kFirstPage, { earlierCards, { 200, "<html>" } }, { { 200, coins } }, false,
            undecodable },
        // A failed connection shows nothing: every request but the held one ended.
        { "a first page without a connection", kFirstPage, { earlierCards }, { { 200, coins } }, true,
            [] {
                test::settleRequests(1);
                return true;
            } },
        { "a first page refused", kFirstPage, { earlierCards, { 200, R"({"success":false,"show_see_offer":false})" } },
            { { 200, coins } }, false, [] { return requestsTo(kWalletPath) == 1; } },
        { "a wallet that does not decode", kWalletPath, { { 200, cards } }, { earlierCoins, { 200, "<html>" } }, false,
            undecodable },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops replies the previous case left unused, which would otherwise be handed to this
        // one.
        sandbox().clearScripts();
        sandbox().scriptSequence("GET", kFirstPage, c.firstPages);
        sandbox().scriptSequence("GET", kWalletPath, c.wallets);
        auto screen = open();
        // Makes sure the opening request has taken the held reply. In the wallet case it also
        // means that the first page was already shown.
        ASSERT_TRUE(test::pumpUntil([&] { return requestsTo(c.slowPath) == 1; }));
        // The capture is shared by all cases, so an old "does not decode" would satisfy this
        // case's wait at once.
        console.clear();
        // Points the app at a port where nothing listens, just while the screen comes back. The
        // return's first page then fails to connect, while the held request stays open at the
        // sandbox.
        if (c.noConnection)
            Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/");
        comeBack(screen);
        Ruvo::MAIN_URL.set(server);
        ASSERT_TRUE(test::pumpUntil(c.laterHandled));
        sandbox().release("earlier");
        test::settleRequests();

        EXPECT_EQ(screen->userOffers.size(), 3u);
        EXPECT_EQ(screen->rewardsView->numberOfItems(0), 3);
        EXPECT_TRUE(screen->noDataView->isHidden());
        EXPECT_TRUE(screen->loaderLbl->isHidden());
        ASSERT_TRUE(screen->jsonWalletData && screen->jsonWalletData->wallet_data);
        // The balance of 10 comes from the wallet that was asked for first in the last case; there
        // it must survive the later reply that did not decode.
        EXPECT_EQ(screen->jsonWalletData->wallet_data->front().balance, 10);
        EXPECT_EQ(screen->walletData->numberOfItems(0), 1);
        host.navigation->popViewController(false);
    }
}

// A later wallet refused without a message shows nothing (no strip reload, no
// alert), yet it used to count as the wallet shown: the earlier one, still on
// its way with the balances, was dropped and the strip stayed empty. A refusal
// with a message shows its alert, and that is the wallet shown.
TEST_F(RewardsScreen, AWalletRefusalOvertakesAnEarlierWalletOnlyWithItsMessage)
{
    const sandbox::ScriptedReply earlier { .status = 200,
        .body = R"({"success":true,"wallet_data":[{"balance":10,"reward_type":"Coins"}]})",
        .heldUntil = "earlier" };
    const struct {
        const char* what;
        const char* refusal;
        const char* alerted; // the alert's message; none when empty
        int items;
    } cases[] = {
        { "without a message", R"({"success":false})", "", 1 },
        { "without a message, with wallets", R"({"success":false,"wallet_data":[{"balance":3},{"balance":4}]})", "", 1 },
        { "with a message", R"({"success":false,"message":"Wallet is resting"})", "Wallet is resting", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().clearScripts();
        scriptFirstPage(rewardsPage(scratchedCards(1)));
        sandbox().scriptSequence("GET", kWalletPath, { earlier, { 200, c.refusal } });
        auto screen = open();
        ASSERT_TRUE(pagesShown());
        comeBack(screen);
        ASSERT_TRUE(pagesShown(2));
        // Waits until just the held request is left, so the refusal has been handled before the
        // earlier wallet is released.
        test::settleRequests(1);
        sandbox().release("earlier");
        test::settleRequests();

        EXPECT_EQ(alert() ? alert()->message() : "", c.alerted);
        // Asserted, because the cell is fetched by index right after and the loop should not go on
        // with a strip of the wrong length.
        ASSERT_EQ(screen->walletData->numberOfItems(0), c.items);
        if (c.items > 0) {
            auto item = std::dynamic_pointer_cast<ReferralWalletCell>(screen->walletData->cellForItem({ 0, 0 }));
            ASSERT_TRUE(item);
            EXPECT_EQ(item->balance->text(), "10");
        }
        // The alert is presented on the navigation controller that all passes share, so it has to
        // be closed before the next case looks for one.
        if (auto shown = alert()) {
            EXPECT_TRUE(shown->tap("OK"));
        }
        host.navigation->popViewController(false);
    }
}

TEST_F(RewardsScreen, OfflineItSendsNothingAndItsAlertLeaves)
{
    setOnline(false);
    // Noted before the screen is pushed, to compare with where the alert's OK leads.
    auto root = host.navigation->topViewController();
    auto screen = open();
    // Read without waiting: the alert has to be up as soon as the screen was pushed.
    auto offline = alert();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->title(), "No Internet Connection");
    EXPECT_EQ(offline->message(), "Make sure your device is connected to the internet.");
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    // A request sent late would still be recorded while this waits, so the empty list covers more
    // than the moment of opening.
    settle();
    EXPECT_TRUE(sandbox().requests().empty());
    ASSERT_TRUE(offline->tap("OK"));
    // Confirming the alert also takes the rewards screen off the stack.
    EXPECT_EQ(host.navigation->topViewController(), root);
}
