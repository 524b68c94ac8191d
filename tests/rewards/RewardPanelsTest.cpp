/*
 * Drives the rewards screen with simulated taps and scratches, then checks which panel shows, what
 * is sent and how a reply is taken. A test usually builds card JSON with card(), opens the screen
 * on it, taps a row and, for a card to scratch, scratches it and lifts the finger or closes the
 * panel. That sends a claim, a PUT for the card's reference, which the sandbox answers and
 * records. Replies and queued work land later, so checks wait on a pump, and request counts are
 * taken before the step that should raise them. Navigation, sandbox and Ruvo settings outlast one
 * case of a loop.
 */
#include "RewardsScreenFixture.h"

#include "core/DefaultPicture.h"
#include "rewards/RuvoRewardVoucherVC.h"
#include "support/Fetch.h"
#include "wallet/WalletTransactionVC.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <nlohmann/json.hpp>

using namespace ruvo;
using Json = nlohmann::json;
using test::pump;
using test::pumpUntil;

namespace {

constexpr const char* kEarly = "2023-05-01T10:00:00.000+0000";
// What the panels print for the created_at that card() writes. 10:00 at offset +0000 is expected
// as 03:30 PM, five and a half hours later, so the comparisons hold only where dates are shown at
// +05:30.
constexpr const char* kEarlyShown = "Earned on: 01 May 23 03:30 PM";

// A card of reference R1 with these members.
std::string card(const std::string& members)
{
    // The members follow a comma, so they must be non-empty, without braces or a leading comma; an
    // empty string would leave a trailing comma, which is not valid JSON. The reference is fixed,
    // so one reply scripted for R1 serves whichever of these cards is scratched.
    return R"({"ref":"R1","message":"Card message","created_at":"2023-05-01T10:00:00.000+0000",)" + members + "}";
}

// Adds panel states that can be compared as a whole, and the two steps the reply tests share:
// opening a card to scratch with its reply in place, and scratching it far enough to be reported.
class RewardPanels : public test::RewardsScreenFixture {
protected:
    // Tries the three names in turn and returns the first hit, so a caller can pass a panel
    // without knowing what its button is called. Null when the view holds none of them.
    static std::shared_ptr<ui::Button> closeButton(ui::View& panel)
    {
        for (const char* name : { "unlockedCloseBtn", "lockedCloseBtn", "rewardCloseBtn" }) {
            if (auto button = panel.find<ui::Button>(name))
                return button;
        }
        return nullptr;
    }

    // Which of the backdrop and the three panels show, in that order.
    static std::vector<bool> shown(const RuvoRewardsVC& screen)
    {
        std::vector<bool> result;
        // This order gives the vectors below their meaning: backdrop, locked, to scratch, reward.
        // Comparing all four at once also catches a second panel left open beside the expected
        // one.
        for (const auto& view : { screen.transparentView, screen.lockedDetail, screen.unlockedDetail, screen.rewardDetail })
            result.push_back(!view->isHidden());
        return result;
    }

    // The backdrop belongs to an open panel: it shows in both states that have one and is hidden
    // in noPanel(), so a close that left it up would fail the comparison.
    static std::vector<bool> scratchPanel() { return { true, false, true, false }; }
    static std::vector<bool> rewardPanel() { return { true, false, false, true }; }
    static std::vector<bool> noPanel() { return { false, false, false, false }; }

    // Take pagesBefore ahead of the step that triggers the reload. Taken afterwards it could
    // already include the new request, and the wait would run out although the reload happened.
    static bool rewardsReloaded(std::size_t pagesBefore)
    {
        return pumpUntil([pagesBefore] { return requestsTo(kFirstPage) > pagesBefore; }, 5);
    }

    // The screen on a card to scratch, its panel open; the claim of R1 answered with `reply`.
    std::shared_ptr<RuvoRewardsVC> openScratchPanel(const std::string& reply, const std::string& cardMembers
        = R"("locked":false,"is_scratched":false,"value":50)")
    {
        // Scripted before the screen opens, so that no claim can get ahead of its reply.
        sandbox().script("PUT", std::string(kClaimPrefix) + "R1", { .body = reply });
        auto screen = openOn(card(cardMembers));
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return without a value
        // and do not compile in a function that returns one. After a failure the screen is still
        // handed back.
        EXPECT_TRUE(tapCard(*screen, 0));
        EXPECT_EQ(shown(*screen), scratchPanel());
        return screen;
    }

    // Scratched past a fifth and lifted; waits for the reply to be handled.
    static bool claim(const RuvoRewardsVC& screen)
    {
        // The lift is what sends the claim, so the count comes first. The wait ends as soon as
        // claims() has grown; a caller interested in what the reply changes on screen pumps for
        // that change itself.
        const auto before = claims().size();
        // Just enough to be reported: the percentages expected in these tests fit the swept
        // rectangle over an area of 250 by 250, and 125 x 100 / 62500 is 20 %.
        if (!scratchTo(screen, { 125, 100 }) || !liftFinger(screen.scratchCard))
            return false;
        return pumpUntil([&] { return claims().size() > before; }, 5);
    }
};

} // namespace

// Taps ------------------------------------------------------------------------

TEST_F(RewardPanels, ALockedCardOpensTheLockedPanel)
{
    auto screen = openOn(card(R"("locked":true,"is_scratched":false,"unlock_message":"Take the quiz first",
        "unlock_deeplink":"https://app.example/q?id=7")"));
    // Without this check a missing cover image would let the image comparison below pass as null
    // against null.
    ASSERT_TRUE(Ruvo::scratchCardImage.get());
    ASSERT_TRUE(tapCard(*screen, 0));
    EXPECT_EQ(shown(*screen), (std::vector<bool> { true, true, false, false }));
    EXPECT_EQ(screen->checkLockedView, "yes");
    EXPECT_EQ(screen->locMessage->text(), "Card message");
    EXPECT_EQ(screen->locRefNum->text(), "Ref number: #R1");
    EXPECT_EQ(screen->lockedTitle->text(), "Take the quiz first");
    EXPECT_EQ(screen->unlockSCDeeplink, "https://app.example/q?id=7");
    EXPECT_EQ(screen->locScratchImg->image(), Ruvo::scratchCardImage.get());
    EXPECT_EQ(screen->locDate->text(), kEarlyShown);

    ASSERT_TRUE(ui::tap(closeButton(*screen->lockedDetail)));
    EXPECT_EQ(shown(*screen), noPanel());
    // The flag outlives the panel. TheLockedCardsPanelOpensAgainFromTheReloadedList closes a
    // locked card in the same way and expects its panel back after the list is reloaded.
    EXPECT_EQ(screen->checkLockedView, "yes") << "a close keeps it";
}

TEST_F(RewardPanels, ACardToScratchHidesItsRewardUnderTheCover)
{
    struct Case {
        std::string members;
        const char* line;
        const char* smileyCheck;
        // The picture fetched under the cover; "" for none.
        std::string picture;
    };
    // The raw strings below end inside an open JSON string: the quote after "reward_logo": is
    // content, the address is appended, and "\"" closes the value.
    const std::string logo = url("/images/coin.png");
    const std::string fallback = DefaultPicture::reward();
    // The line is value plus type, with Points when the type is missing. A value of 0 or none at
    // all gives the smiley and no picture, whatever the type; for a voucher the line is then
    // empty. A stamp shows its title instead of "1 Stamps". A winning card without a logo falls
    // back to the default picture.
    const Case cases[] = {
        { R"("value":50,"reward_logo":")" + logo + "\"", "50 Points", "no", logo },
        { R"("value":20,"reward_type":"Coins")", "20 Coins", "no", fallback },
        { R"("value":0)", "Better luck next time", "yes", "" },
        { R"("reward_type":"Coins")", "Better luck next time", "yes", "" },
        { R"("value":1,"reward_type":"Stamps","reward_title":"Cafe stamp")", "Cafe stamp", "no", fallback },
        { R"("value":0,"reward_type":"Vouchers")", "", "yes", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        auto screen = openOn(card(R"("locked":false,"is_scratched":false,)" + c.members));
        ASSERT_TRUE(tapCard(*screen, 0));
        EXPECT_EQ(shown(*screen), scratchPanel());
        EXPECT_EQ(screen->checkLockedView, "no");
        EXPECT_EQ(screen->unMessage->text(), "Card message");
        EXPECT_EQ(screen->unRefNum->text(), "Ref number: #R1");
        EXPECT_EQ(screen->unDate->text(), kEarlyShown);
        EXPECT_EQ(screen->refNumber, "R1");
        EXPECT_EQ(screen->unrewardPoints->text(), c.line);
        EXPECT_EQ(screen->smileyCheck, c.smileyCheck);
        // Picture and smiley both start hidden, even though the choice between them is already
        // made and the address already set; ScratchingRevealsTheRewardOrTheSmiley covers how one
        // of them appears.
        EXPECT_TRUE(screen->unrewardImg->isHidden());
        EXPECT_TRUE(screen->unrewardSmileyImg->isHidden());
        EXPECT_EQ(screen->unrewardImg->imageAddress(), c.picture);
        if (!c.picture.empty()) {
            EXPECT_EQ(screen->previousRewardImg, c.picture);
            // The content mode is read only after the picture has arrived, so this wait has to
            // stay in front of it.
            ASSERT_TRUE(pumpUntil([&] { return screen->unrewardImg->image() != nullptr; }));
            EXPECT_EQ(screen->unrewardImg->contentMode(), ui::ImageView::ContentMode::ScaleAspectFit);
        }
        // The next case opens a screen of its own, so this one leaves the stack first.
        host.navigation->popViewController(false);
    }
}

TEST_F(RewardPanels, AScratchedCardOpensItsRewardPanel)
{
    struct Case {
        std::string members;
        const char* line;
        std::string picture;
    };
    const std::string logo = url("/images/coin.png");
    // Unlike on a card still to scratch, a value of 0 reads "0 Points" here and keeps the default
    // picture; the smiley stays hidden in all three cases.
    const Case cases[] = {
        { R"("value":0)", "0 Points", DefaultPicture::reward() },
        { R"("value":20,"reward_type":"Coins","reward_logo":")" + logo + "\"", "20 Coins", logo },
        { R"("value":1,"reward_type":"Stamps","reward_title":"Coffee stamp")", "Coffee stamp",
            DefaultPicture::reward() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        auto screen = openOn(card(R"("locked":false,"is_scratched":true,)" + c.members));
        ASSERT_TRUE(tapCard(*screen, 0));
        EXPECT_EQ(shown(*screen), rewardPanel());
        EXPECT_EQ(screen->checkLockedView, "no");
        EXPECT_EQ(screen->rewardMessage->text(), "Card message");
        EXPECT_EQ(screen->rewardRefNum->text(), "Ref number: #R1");
        EXPECT_EQ(screen->rewardDate->text(), kEarlyShown);
        EXPECT_EQ(screen->rewardPoints->text(), c.line);
        EXPECT_FALSE(screen->rewardImg->isHidden());
        EXPECT_TRUE(screen->rewardSmileyImg->isHidden());
        EXPECT_EQ(screen->rewardImg->imageAddress(), c.picture);

        ASSERT_TRUE(ui::tap(closeButton(*screen->rewardDetail)));
        EXPECT_EQ(shown(*screen), noPanel());
        host.navigation->popViewController(false);
    }
}

TEST_F(RewardPanels, AScratchedVoucherOpensTheOverlayOverTheTopmostScreen)
{
    auto screen = openOn(card(R"("locked":false,"is_scratched":true,"reward_type":"Vouchers",
        "reward_title":"Movie voucher","voucher":{"code":"MOVIE-4X7Q"})"));
    ASSERT_TRUE(tapCard(*screen, 0));
    // Fatal on purpose: front() on an empty list of children would be undefined behaviour.
    ASSERT_EQ(screen->children().size(), 1u);
    auto overlay = std::dynamic_pointer_cast<RuvoRewardVoucherVC>(screen->children().front());
    ASSERT_TRUE(overlay);
    // "Yes" goes with an overlay opened by a tap, whose data sits in userVoucher.
    // AVoucherReplyHidesThePanelsForTheOverlay expects "No" and finds the data as JSON in
    // getVoucherDetail.
    EXPECT_EQ(overlay->navigationInfo, "Yes");
    ASSERT_TRUE(overlay->userVoucher);
    EXPECT_EQ(overlay->userVoucher->ref, "R1");
    EXPECT_EQ(overlay->voucherCode->text(), "MOVIE-4X7Q");
    EXPECT_EQ(overlay->view()->superview(), screen->view());
    EXPECT_EQ(shown(*screen), noPanel()) << "the panels are left as they were";
}

TEST_F(RewardPanels, AWalletItemOpensItsTransactions)
{
    // Both the flag and the wallet reply are set before openOn(), so they are in place when the
    // screen loads.
    DisplayFlags::rewardsWalletEnabled = true;
    scriptWallet(R"({"success":true,"wallet_data":[{"reward_type":"Coins","balance":5},
        {"reward_type":"Cash","balance":9}]})");
    // Two cards and two wallet entries give both lists the rows 0 and 1. The locked card at row 1
    // opens a panel that can be closed again, and its tap leaves the 1 that getIndexPath is
    // checked for at the end.
    auto screen = openOn(card(R"("locked":false,"is_scratched":true)") + "," + card(R"("locked":true)"));
    ASSERT_TRUE(tapCard(*screen, 1));
    ASSERT_TRUE(ui::tap(closeButton(*screen->lockedDetail)));
    ASSERT_TRUE(pumpUntil([&] { return screen->walletData->numberOfItems(0) == 2; }));

    // Rows no list holds open nothing.
    screen->didSelectItem(*screen->walletData, { 0, 2 });
    // With two entries in a list, 2 is the first row past its end and -1 the one before its start.
    // The calls go straight to the screen's handler, so its own range check is what is tested.
    screen->didSelectItem(*screen->rewardsView, { 0, 2 });
    screen->didSelectItem(*screen->rewardsView, { 0, -1 });
    EXPECT_EQ(host.navigation->topViewController(), screen);
    EXPECT_EQ(shown(*screen), noPanel());

    ASSERT_TRUE(screen->walletData->select({ 0, 1 }));
    auto transactions = std::dynamic_pointer_cast<WalletTransactionVC>(host.navigation->topViewController());
    ASSERT_TRUE(transactions);
    EXPECT_TRUE(host.navigation->operations().back().animated);
    // The pushed screen receives the whole wallet reply plus the row tapped, not just the one
    // entry. Both pointer-like members are tested before the size is read through them.
    ASSERT_TRUE(transactions->jsonData && transactions->jsonData->wallet_data);
    EXPECT_EQ(transactions->jsonData->wallet_data->size(), 2u);
    EXPECT_EQ(transactions->getindex, 1);
    EXPECT_EQ(screen->getIndexPath, 1) << "the last card tapped";
}

// Scratching ------------------------------------------------------------------

TEST_F(RewardPanels, ScratchingRevealsTheRewardOrTheSmiley)
{
    struct Case {
        std::string members;
        bool smiley;
    };
    // Only the value differs, so it alone decides which of the two images comes out.
    const Case cases[] = { { R"("value":50)", false }, { R"("value":0)", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        auto screen = openOn(card(R"("locked":false,"is_scratched":false,)" + c.members));
        ASSERT_TRUE(tapCard(*screen, 0));
        // 125 x 80 / 62500 is 16 %, below the fifth that gets a card reported. The reward is
        // uncovered all the same: revealing does not wait for the reporting threshold.
        ASSERT_TRUE(scratchTo(*screen, { 125, 80 }));
        EXPECT_EQ(screen->unrewardSmileyImg->isHidden(), !c.smiley);
        EXPECT_EQ(screen->unrewardImg->isHidden(), c.smiley);
        EXPECT_FALSE(screen->unrewardPoints->isHidden());
        EXPECT_EQ(screen->scratchPercentage, "16");
        EXPECT_EQ(screen->checkScratchTouch, "yes");
        ASSERT_TRUE(scratchTo(*screen, { 125, 100 }));
        EXPECT_EQ(screen->scratchPercentage, "20");
        // Cancelled instead of lifted: at 20 % a lift would send a claim, which this test has no
        // use for.
        ui::touch(screen->scratchCard, ui::TouchPhase::Cancelled, {});
        host.navigation->popViewController(false);
    }
}

TEST_F(RewardPanels, AFifthScratchedIsReportedAtTheTouchEndOrTheClose)
{
    struct Case {
        const char* what;
        // Where the finger went; none: it only tapped the card.
        std::optional<graphics::Point> to;
        // Whether the close button is tapped after the lift. The finger is lifted in each case, so
        // a closing case tests both events in a row.
        bool close;
        bool reports;
    };
    // A lift reports from 20 % on: 125 x 95 is 19 % and stays silent, 125 x 100 is 20 % and
    // reports. A close asks for less: 50 x 63 is about 5 %, too little for the lift, yet the close
    // reports it. A tap that scratched nothing is reported by neither.
    const Case cases[] = {
        { "19 % and lifted", graphics::Point { 125, 95 }, false, false },
        { "20 % and lifted", graphics::Point { 125, 100 }, false, true },
        { "all of it and lifted", graphics::Point { 249, 249 }, false, true },
        { "5 % and closed", graphics::Point { 50, 63 }, true, true },
        { "a tap, closed", std::nullopt, true, false },
    };
    // Set to a real value so that the empty X-EXT-UID expected below means something: the claim
    // does not carry the id even when there is one.
    Ruvo::RUVO_EXTERNAL_USER_ID.set("u-1042");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = openOn(card(R"("locked":false,"is_scratched":false,"value":50)"));
        ASSERT_TRUE(tapCard(*screen, 0));
        if (c.to) {
            ASSERT_TRUE(scratchTo(*screen, *c.to));
        } else {
            ASSERT_TRUE(ui::touch(screen->scratchCard, ui::TouchPhase::Began, { { 40, 40 } }));
            pump();
        }
        ASSERT_TRUE(liftFinger(screen->scratchCard));
        pump();
        if (c.close) {
            ASSERT_TRUE(ui::tap(closeButton(*screen->unlockedInnerView)));
        }
        // With nothing to report there is no reply to wait for, so the panel closes at once. The
        // cover's points, however, are cleared by work queued on the main queue, which is why they
        // are checked both before and after the pump.
        if (c.close && !c.reports) {
            EXPECT_EQ(shown(*screen), noPanel());
            EXPECT_TRUE(screen->unrewardImg->isHidden());
            EXPECT_TRUE(screen->unrewardPoints->isHidden());
            EXPECT_FALSE(screen->scratchCard->co_ordinates.empty()) << "until the main queue turns";
            pump();
            EXPECT_TRUE(screen->scratchCard->co_ordinates.empty()) << "the cover whole again";
            EXPECT_EQ(screen->scratchCard->min_x, ScratchCard::kNoMinimum);
            EXPECT_EQ(screen->scratchCard->max_y, ScratchCard::kNoMaximum);
        }
        if (c.reports) {
            auto claim = sandbox().waitForRequest([](const auto& r) { return r.method == "PUT"; }, 5);
            ASSERT_TRUE(claim);
            EXPECT_EQ(claim->target, "/api/scratch_user_offer/R1");
            EXPECT_EQ(Json::parse(claim->body), Json::object());
            EXPECT_EQ(claim->header("X-EXT-UID"), "");
            EXPECT_FALSE(claim->header("X-App-Data").empty());
            // Waiting for the reward panel makes sure the reply has been handled before the screen
            // is popped. It opens in the closing case too.
            ASSERT_TRUE(pumpUntil([&] { return !screen->rewardDetail->isHidden(); }));
        } else {
            // That something was not sent can only be checked after giving it time to arrive.
            settle();
            EXPECT_TRUE(claims().empty());
        }
        host.navigation->popViewController(false);
        settle();
        // The next case may expect claims() to be empty, so this case's requests must not carry
        // over.
        sandbox().clearRequests();
    }
    // The id is shared state and would otherwise stay set for tests that run later in the same
    // process.
    Ruvo::RUVO_EXTERNAL_USER_ID.set("");
}

TEST_F(RewardPanels, OfflineAReportShowsTheOfflineAlertAndSendsNothing)
{
    auto screen = openOn(card(R"("locked":false,"is_scratched":false,"value":50)"));
    ASSERT_TRUE(tapCard(*screen, 0));
    // Goes offline only after the card is open, since loading the list needs the connection.
    setOnline(false);
    ASSERT_TRUE(scratchTo(*screen, { 125, 100 }));
    ASSERT_TRUE(liftFinger(screen->scratchCard));
    auto offline = alert();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->title(), "No Internet Connection");
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    ASSERT_TRUE(offline->tap("OK"));
    EXPECT_NE(host.navigation->topViewController(), screen) << "OK pops the screen";
    settle();
    EXPECT_TRUE(claims().empty());
}

// Replies ---------------------------------------------------------------------

TEST_F(RewardPanels, ARewardReplyShowsTheRewardPanelThenReloadsThePage)
{
    const std::string logo = url("/images/coin.png");
    auto screen = openScratchPanel(R"({"success":true,"user_offer":{"is_scratched":true,"value":50,
        "message":"You won 50 Points","ref":"R1","created_at":"2023-05-01T10:00:00.000+0000"}})",
        R"("locked":false,"is_scratched":false,"value":50,"reward_logo":")" + logo + "\"");
    // Counted before the claim, because the reload follows the reply and could be under way by the
    // time the panel is checked.
    const auto pages = requestsTo(kFirstPage);
    ASSERT_TRUE(claim(*screen));
    ASSERT_TRUE(pumpUntil([&] { return !screen->rewardDetail->isHidden(); }));
    pump();
    EXPECT_EQ(shown(*screen), rewardPanel());
    EXPECT_EQ(screen->rewardMessage->text(), "You won 50 Points");
    EXPECT_EQ(screen->rewardRefNum->text(), "Ref number: #R1");
    EXPECT_EQ(screen->rewardPoints->text(), "50 Points");
    EXPECT_EQ(screen->rewardDate->text(), kEarlyShown);
    // The reply names no logo, so this address can only come from the card that was tapped.
    EXPECT_EQ(screen->rewardImg->imageAddress(), logo);
    EXPECT_FALSE(screen->rewardImg->isHidden());
    EXPECT_TRUE(screen->rewardSmileyImg->isHidden());
    // Percentage and touch flag return to their starting values together. If they stayed, a later
    // lift or close could report the same card a second time.
    EXPECT_EQ(screen->scratchPercentage, "0");
    EXPECT_EQ(screen->checkScratchTouch, "no");
    EXPECT_TRUE(screen->scratchCard->co_ordinates.empty()) << "the cover reset at once";
    pump();
    EXPECT_TRUE(screen->unrewardImg->isHidden());
    EXPECT_TRUE(screen->unrewardPoints->isHidden());
    ASSERT_TRUE(rewardsReloaded(pages));
    EXPECT_EQ(targetsOf(kFirstPage).back(), "/api/v4/user_offers?page=1");

    // Reported once: a late touch end of the card sends nothing more.
    notify::NotificationCenter::defaultCenter().post(ScratchCard::kNotificationName, screen->scratchCard.get());
    // The post names the card as its sender, just as its own touch end would. With the percentage
    // back at "0" and the flag at "no" it finds nothing to report, and the wait gives an unwanted
    // second claim time to show up before the count.
    settle();
    EXPECT_EQ(claims().size(), 1u);
}

TEST_F(RewardPanels, TheRewardLineOfAReply)
{
    struct Case {
        const char* what;
        std::string cardMembers;
        std::string userOffer;
        const char* line;
        const char* ref;
        // Kept apart from the line, as one does not follow from the other: "Better luck next time"
        // comes with the smiley for 0, but with the picture for "50" and 50.5.
        bool smiley;
    };
    // Only a number without a fraction counts as a value: 50.0 reads "50 Points", while the string
    // "50" and 50.5 fall back to the losing line. What the reply leaves out is filled in: the
    // stamp's title comes from the tapped card, a missing reference shows as #qwe.
    const Case cases[] = {
        { "nothing won, the smiley", R"("value":0)", R"("value":0,"ref":"R1")", "Better luck next time",
            "Ref number: #R1", true },
        { "a stamp, the title the tap kept", R"("value":1,"reward_type":"Stamps","reward_title":"Cafe stamp")",
            R"("value":1,"reward_type":"Stamps","ref":"R1")", "Cafe stamp", "Ref number: #R1", false },
        { "no reference", R"("value":50)", R"("value":50,"reward_type":"Coins")", "50 Coins", "Ref number: #qwe",
            false },
        { "a value that is no whole number", R"("value":50)", R"("value":"50","ref":"R1")", "Better luck next time",
            "Ref number: #R1", false },
        { "a whole number with a decimal point", R"("value":50)", R"("value":50.0,"ref":"R1")", "50 Points",
            "Ref number: #R1", false },
        { "a fraction", R"("value":50)", R"("value":50.5,"ref":"R1")", "Better luck next time", "Ref number: #R1",
            false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = openScratchPanel(R"({"success":true,"user_offer":{"is_scratched":true,)" + c.userOffer + "}}",
            R"("locked":false,"is_scratched":false,)" + c.cardMembers);
        ASSERT_TRUE(claim(*screen));
        ASSERT_TRUE(pumpUntil([&] { return !screen->rewardDetail->isHidden(); }));
        EXPECT_EQ(screen->rewardPoints->text(), c.line);
        EXPECT_EQ(screen->rewardRefNum->text(), c.ref);
        EXPECT_EQ(screen->rewardSmileyImg->isHidden(), !c.smiley);
        EXPECT_EQ(screen->rewardImg->isHidden(), c.smiley);
        // None of these replies has a created_at, so the label stands without a date; the card's
        // own date is not used in its place.
        EXPECT_EQ(screen->rewardDate->text(), "Earned on: ");
        host.navigation->popViewController(false);
        settle();
        sandbox().clearRequests();
    }
}

TEST_F(RewardPanels, AVoucherReplyHidesThePanelsForTheOverlay)
{
    // nlohmann::json turns a list of pairs that start with a string into an object, so this is an
    // object with a nested voucher object.
    const Json userOffer { { "is_scratched", true }, { "reward_type", "Vouchers" }, { "ref", "R1" },
        { "voucher", { { "code", "BOOK-9K2M" } } } };
    auto screen = openScratchPanel(Json { { "success", true }, { "user_offer", userOffer } }.dump());
    const auto pages = requestsTo(kFirstPage);
    ASSERT_TRUE(claim(*screen));
    ASSERT_TRUE(pumpUntil([&] { return !screen->children().empty(); }));
    auto overlay = std::dynamic_pointer_cast<RuvoRewardVoucherVC>(screen->children().front());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->navigationInfo, "No");
    // The overlay gets the complete user_offer object, not only its voucher part.
    EXPECT_EQ(overlay->getVoucherDetail, userOffer);
    EXPECT_EQ(overlay->voucherCode->text(), "BOOK-9K2M");
    EXPECT_EQ(shown(*screen), noPanel());
    EXPECT_TRUE(screen->unrewardImg->isHidden());
    EXPECT_TRUE(screen->unrewardPoints->isHidden());
    // The list is loaded again although the overlay is open. The scripted card is still one to
    // scratch, so row 0 can be tapped again below.
    ASSERT_TRUE(rewardsReloaded(pages));

    // The card is gone: the next card, closed untouched, reports nothing.
    ASSERT_TRUE(ui::tap(overlay->view()->find<ui::Button>("closeBtn")));
    ASSERT_TRUE(tapCard(*screen, 0));
    ASSERT_TRUE(ui::tap(closeButton(*screen->unlockedInnerView)));
    settle();
    // Still the one claim from before: had the scratch state outlived the voucher reply, closing
    // the untouched card would have sent another.
    EXPECT_EQ(claims().size(), 1u);
    EXPECT_EQ(shown(*screen), noPanel());
}

TEST_F(RewardPanels, ARefusalShowsTheMessageAndTheCardIsReportedAgain)
{
    auto screen = openScratchPanel(R"({"success":false,"message":"Try again later"})");
    const auto pages = requestsTo(kFirstPage);
    ASSERT_TRUE(claim(*screen));
    ASSERT_TRUE(pumpUntil([&] { return alert() != nullptr; }));
    auto refusal = alert();
    EXPECT_EQ(refusal->title(), "Alert");
    EXPECT_EQ(refusal->message(), "Try again later");
    EXPECT_EQ(refusal->actionTitles(), std::vector<std::string> { "OK" });
    ASSERT_TRUE(refusal->tap("OK"));
    // A refusal leaves panel and scratch state alone, which is what lets the same card be reported
    // again without more scratching.
    EXPECT_EQ(shown(*screen), scratchPanel());
    EXPECT_EQ(screen->checkScratchTouch, "yes");

    // Lifted again without scratching more: the state the refusal left reports.
    ASSERT_TRUE(ui::touch(screen->scratchCard, ui::TouchPhase::Began, { { 1, 1 } }));
    ASSERT_TRUE(liftFinger(screen->scratchCard));
    ASSERT_TRUE(pumpUntil([] { return claims().size() == 2; }, 5));
    settle();
    // Compared after both refusals, with the count taken before the first claim, so neither of
    // them may load the list.
    EXPECT_EQ(requestsTo(kFirstPage), pages) << "no reload";
    // The second claim meets the same scripted refusal, so its alert may be up by now and is
    // dismissed if it is.
    if (auto second = alert())
        second->tap("OK");
}

TEST_F(RewardPanels, AClosedPanelClosesWhateverTheReplySays)
{
    struct Case {
        const char* what;
        std::string reply;
        // The alert the reply brings; none: no alert.
        std::optional<std::string> message;
        // Closed while the report of a lifted finger is on its way, rather
        // than closed after a little scratching.
        bool closedWhileReporting = false;
    };
    // The close is honoured for a refusal, for a card reported as not scratched and for a reply
    // that is no JSON. Only the refusals, which bring a message, also raise an alert.
    const Case cases[] = {
        { "refused", R"({"success":false,"message":"Try again later"})", "Try again later" },
        { "not scratched", R"({"success":true,"user_offer":{"is_scratched":false}})", std::nullopt },
        { "unreadable", "<html>busy</html>", std::nullopt },
        { "refused, closed while reporting", R"({"success":false,"message":"Not yet"})", "Not yet", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The delay leaves room to close the panel and to see it still open before the reply
        // lands.
        sandbox().script("PUT", std::string(kClaimPrefix) + "R1", { .body = c.reply, .delaySeconds = 0.3 });
        auto screen = openOn(card(R"("locked":false,"is_scratched":false,"value":50)"));
        ASSERT_TRUE(tapCard(*screen, 0));
        // Two ways to the same pending close. At 20 % the lift sends the claim and the close comes
        // while it is on its way; at 5 % the lift sends nothing and the close itself sends the
        // claim.
        const auto to = c.closedWhileReporting ? graphics::Point { 125, 100 } : graphics::Point { 50, 63 };
        ASSERT_TRUE(scratchTo(*screen, to));
        ASSERT_TRUE(liftFinger(screen->scratchCard));
        if (c.closedWhileReporting) {
            // Makes sure the claim has gone out before the close; otherwise the case would not
            // test a close during a report.
            ASSERT_TRUE(sandbox().waitForRequest("PUT", std::string(kClaimPrefix) + "R1", 5));
        }
        ASSERT_TRUE(ui::tap(closeButton(*screen->unlockedInnerView)));
        EXPECT_EQ(shown(*screen), scratchPanel()) << "until the reply";

        ASSERT_TRUE(pumpUntil([&] { return shown(*screen) == noPanel(); }, 5));
        if (c.message) {
            ASSERT_TRUE(pumpUntil([&] { return alert() != nullptr; }));
            EXPECT_EQ(alert()->message(), *c.message);
            ASSERT_TRUE(alert()->tap("OK"));
        }
        settle();
        // One claim in either case, so closing while a report is on its way does not send a second
        // one.
        EXPECT_EQ(claims().size(), 1u);
        EXPECT_FALSE(alert());

        // The card, still to scratch, is reported once scratched again.
        ASSERT_TRUE(tapCard(*screen, 0));
        EXPECT_EQ(shown(*screen), scratchPanel());
        ASSERT_TRUE(scratchTo(*screen, { 125, 100 }) && liftFinger(screen->scratchCard));
        ASSERT_TRUE(pumpUntil([] { return claims().size() == 2; }, 5));
        // The second reply is delayed as well. It has to be dealt with here, or its alert could
        // turn up in the next case.
        test::settleRequests();
        if (auto second = alert())
            second->tap("OK");
        host.navigation->popViewController(false);
        sandbox().clearRequests();
    }
}

TEST_F(RewardPanels, ARewardWithoutAPictureOfItsOwnShowsNoneAfterTheReply)
{
    const std::string logo = url("/images/coin.png");
    sandbox().script("PUT", std::string(kClaimPrefix) + "R1",
        { .body = R"({"success":true,"user_offer":{"is_scratched":true,"value":50,"ref":"R1"}})" });
    // The second card has an empty logo, not a missing one. A missing logo gets the default
    // picture on a tap, as ACardToScratchHidesItsRewardUnderTheCover shows; with the empty one no
    // picture is expected here.
    auto screen = openOn(card(R"("locked":false,"is_scratched":true,"value":5,"reward_logo":")" + logo + "\"") + ","
        + card(R"("locked":false,"is_scratched":false,"value":50,"reward_logo":"")"));
    ASSERT_TRUE(tapCard(*screen, 0));
    // The first card's picture must really be loaded, or finding none at the end would prove
    // nothing.
    ASSERT_TRUE(pumpUntil([&] { return screen->rewardImg->image() != nullptr; }));
    ASSERT_TRUE(ui::tap(closeButton(*screen->rewardDetail)));

    ASSERT_TRUE(tapCard(*screen, 1));
    ASSERT_TRUE(claim(*screen));
    ASSERT_TRUE(pumpUntil([&] { return !screen->rewardDetail->isHidden(); }));
    // Gives a picture fetch still on its way the chance to finish, so that a late one would be
    // caught below.
    test::settleRequests();
    EXPECT_EQ(screen->rewardPoints->text(), "50 Points");
    EXPECT_FALSE(screen->rewardImg->image()) << "the picture of the card shown before";
    EXPECT_EQ(screen->rewardImg->imageAddress(), "");
}

TEST_F(RewardPanels, ANotScratchedReplyReloadsWithoutTouchingThePanels)
{
    auto screen = openScratchPanel(R"({"success":true,"user_offer":{"is_scratched":false}})");
    const auto pages = requestsTo(kFirstPage);
    ASSERT_TRUE(claim(*screen));
    ASSERT_TRUE(rewardsReloaded(pages));
    // The panel stays because nobody asked to close it; with a close pending, the same reply hides
    // it, as AClosedPanelClosesWhateverTheReplySays checks.
    EXPECT_EQ(shown(*screen), scratchPanel());
}

TEST_F(RewardPanels, ASuccessWhileOfflineShowsThePanelThenTheOfflineAlert)
{
    sandbox().script("PUT", std::string(kClaimPrefix) + "R1",
        { .body = R"({"success":true,"user_offer":{"is_scratched":true,"value":5}})", .delaySeconds = 0.5 });
    auto screen = openOn(card(R"("locked":false,"is_scratched":false,"value":50)"));
    ASSERT_TRUE(tapCard(*screen, 0));
    const auto pages = requestsTo(kFirstPage);
    ASSERT_TRUE(scratchTo(*screen, { 125, 100 }) && liftFinger(screen->scratchCard));
    ASSERT_TRUE(sandbox().waitForRequest("PUT", std::string(kClaimPrefix) + "R1", 5));
    // The order matters: the claim has to be out before the connection goes, since a lift made
    // offline shows the alert and sends nothing. The half-second delay keeps the reply back until
    // then.
    setOnline(false);
    ASSERT_TRUE(pumpUntil([&] { return alert() != nullptr; }));
    EXPECT_EQ(alert()->title(), "No Internet Connection");
    EXPECT_EQ(shown(*screen), rewardPanel());
    // The 5 comes from the reply; the card itself said 50.
    EXPECT_EQ(screen->rewardPoints->text(), "5 Points");
    settle();
    // Offline, the reload that normally follows a success is not attempted; the alert takes its
    // place.
    EXPECT_EQ(requestsTo(kFirstPage), pages);
}

// The report's reply lands once another screen was pushed over the rewards:
// the alert's OK used to close that screen and leave the rewards under it.
TEST_F(RewardPanels, AnOfflineAlertOfALateReplyLeavesTheRewardsNotTheScreenOverThem)
{
    sandbox().script("PUT", std::string(kClaimPrefix) + "R1",
        { .body = R"({"success":true,"user_offer":{"is_scratched":true,"value":5}})", .delaySeconds = 0.5 });
    auto screen = openOn(card(R"("locked":false,"is_scratched":false,"value":50)"));
    ASSERT_TRUE(tapCard(*screen, 0));
    ASSERT_TRUE(scratchTo(*screen, { 125, 100 }) && liftFinger(screen->scratchCard));
    ASSERT_TRUE(sandbox().waitForRequest("PUT", std::string(kClaimPrefix) + "R1", 5));
    auto over = std::make_shared<ui::ViewController>();
    host.navigation->pushViewController(over, false);
    setOnline(false);
    ASSERT_TRUE(pumpUntil([&] { return alert() != nullptr; }));
    EXPECT_EQ(alert()->title(), "No Internet Connection");
    ASSERT_TRUE(alert()->tap("OK"));
    // The rewards screen is taken out from between the other two. Popping whatever is on top would
    // have removed the wrong one and left root and rewards.
    EXPECT_EQ(host.navigation->viewControllers(), (std::vector<std::shared_ptr<ui::ViewController>> { host.root, over }));
    settle();
}

TEST_F(RewardPanels, AReplyThatCannotBeReadChangesNothingButEndsTheWait)
{
    struct Case {
        const char* what;
        sandbox::ScriptedReply reply;
        // When set, the claim goes to a closed port and never reaches the sandbox; the scripted
        // reply then serves only the second claim, sent after the address is restored.
        bool transportFails = false;
    };
    const Case cases[] = {
        { "no server", {}, true },
        { "no JSON", { .body = "<html>busy</html>" } },
        { "no Boolean success", { .body = R"({"success":"true"})" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().script("PUT", std::string(kClaimPrefix) + "R1", c.reply);
        auto screen = openOn(card(R"("locked":false,"is_scratched":false,"value":50)"));
        ASSERT_TRUE(tapCard(*screen, 0));
        if (c.transportFails)
            Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/");
        // Started just before the scratch, so that log lines from opening the screen cannot
        // satisfy the wait below.
        log::Capture console;
        const auto pages = requestsTo(kFirstPage);
        ASSERT_TRUE(scratchTo(*screen, { 125, 100 }) && liftFinger(screen->scratchCard));
        // The log line is the only sign that the failed reply was handled, as neither panels nor
        // alerts change.
        ASSERT_TRUE(pumpUntil([&] { return console.contains("scratch report"); }, 5));
        EXPECT_EQ(shown(*screen), scratchPanel());
        EXPECT_FALSE(alert());
        // Has to be restored before the close, or the second report would go to the closed port
        // too.
        Ruvo::MAIN_URL.set(sandbox().apiURL());
        // Counted at this point because it differs by case: 0 when the first claim never reached
        // the sandbox, 1 when it was answered with something unreadable.
        const auto sent = claims().size();
        ASSERT_TRUE(ui::tap(closeButton(*screen->unlockedInnerView))) << "reported again";
        ASSERT_TRUE(pumpUntil([&] { return claims().size() == sent + 1; }, 5));
        settle();
        EXPECT_EQ(requestsTo(kFirstPage), pages);
        host.navigation->popViewController(false);
        sandbox().clearRequests();
    }
}

// What the report is sure of ----------------------------------------------------

TEST_F(RewardPanels, OnlyItsOwnCardReportsAndOneReportAtATime)
{
    // The reply is held back until release("report"), so the touches and the close below all
    // happen while the first report is still waiting.
    sandbox().script("PUT", std::string(kClaimPrefix) + "R1",
        { .body = R"({"success":true,"user_offer":{"is_scratched":false}})", .heldUntil = "report" });
    auto screen = openOn(card(R"("locked":false,"is_scratched":false,"value":50)"));
    ASSERT_TRUE(tapCard(*screen, 0));
    ASSERT_TRUE(scratchTo(*screen, { 125, 100 }));
    // Leaves 20 % scratched without reporting it, so a claim after the other card's lift could
    // only come from taking that lift for this card's own.
    ui::touch(screen->scratchCard, ui::TouchPhase::Cancelled, {});

    auto otherCard = host.root->view()->add<ScratchCard>("otherCard", { 0, 0, 200, 200 });
    ASSERT_TRUE(ui::touch(otherCard, ui::TouchPhase::Began, { { 5, 5 } }));
    ASSERT_TRUE(liftFinger(otherCard));
    settle();
    EXPECT_TRUE(claims().empty()) << "another card's lifted finger";

    // This touch and lift report the 20 % from before. The lift at 125 x 110, which is 22 %, and
    // the close that follow would each qualify too, but find a report already waiting.
    ASSERT_TRUE(ui::touch(screen->scratchCard, ui::TouchPhase::Began, { { 0, 0 } }));
    ASSERT_TRUE(liftFinger(screen->scratchCard));
    ASSERT_TRUE(scratchTo(*screen, { 125, 110 }) && liftFinger(screen->scratchCard));
    ASSERT_TRUE(ui::tap(closeButton(*screen->unlockedInnerView)));
    // Taken before the release, because the reply says not scratched and so triggers the reload
    // that shows it was handled.
    const auto pages = requestsTo(kFirstPage);
    sandbox().release("report");
    ASSERT_TRUE(rewardsReloaded(pages));
    settle();
    EXPECT_EQ(claims().size(), 1u) << "while the report waits";
}

TEST_F(RewardPanels, TheReferenceIsOnePathSegment)
{
    struct Case {
        const char* ref;
        const char* target;
    };
    // Left as they are, the slash would start another path segment and the question mark a query.
    // An empty reference still sends a claim, to the path with nothing after its last slash.
    const Case cases[] = { { "a/b?c", "/api/scratch_user_offer/a%2Fb%3Fc" }, { "", "/api/scratch_user_offer/" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref);
        // Built with Json instead of card(), which fixes the reference to R1.
        auto screen = openOn(Json { { "locked", false }, { "is_scratched", false }, { "ref", c.ref } }.dump());
        ASSERT_TRUE(tapCard(*screen, 0));
        ASSERT_TRUE(scratchTo(*screen, { 125, 100 }) && liftFinger(screen->scratchCard));
        auto claim = sandbox().waitForRequest([](const auto& r) { return r.method == "PUT"; }, 5);
        ASSERT_TRUE(claim);
        EXPECT_EQ(claim->target, c.target);
        host.navigation->popViewController(false);
        settle();
        sandbox().clearRequests();
    }
}

// The panel of a locked card on the way back ----------------------------------

TEST_F(RewardPanels, TheLockedCardsPanelOpensAgainFromTheReloadedList)
{
    const std::string logo = url("/images/coin.png");
    auto screen = openOn(card(R"("locked":false,"is_scratched":false,"value":0)") + ","
        + card(R"("locked":true,"is_scratched":false,"value":50,"reward_logo":")" + logo + "\""));
    // A card tapped before leaves its smiley choice behind.
    ASSERT_TRUE(tapCard(*screen, 0));
    ASSERT_TRUE(ui::tap(closeButton(*screen->unlockedInnerView)));
    ASSERT_TRUE(tapCard(*screen, 1));
    // The locked card at row 1 is now the last one tapped, and closing its panel does not forget
    // it.
    ASSERT_TRUE(ui::tap(closeButton(*screen->lockedDetail)));

    // Both entries share the reference R1, so the right one is known by its row. Its new message
    // shows that the panel is filled from the reloaded list and not from the card as it was
    // tapped.
    scriptFirstPage(rewardsPage(card(R"("locked":false,"is_scratched":false,"value":0)") + ","
        + R"({"ref":"R1","message":"Unlocked: scratch it","locked":false,"is_scratched":false,"value":50,
            "reward_logo":")" + logo + "\"}"));
    // Starts the request count afresh, so pagesShown() answers for the reload and not for the
    // first load.
    sandbox().clearRequests();
    comeBack(screen);
    ASSERT_TRUE(pagesShown());
    EXPECT_EQ(shown(*screen), scratchPanel());
    EXPECT_EQ(screen->checkLockedView, "no");
    EXPECT_EQ(screen->unMessage->text(), "Unlocked: scratch it");
    EXPECT_EQ(screen->unrewardPoints->text(), "50 Points");
    EXPECT_EQ(screen->smileyCheck, "no") << "its own reward, not the smiley of the card tapped before";
    EXPECT_EQ(screen->previousRewardImg, logo);
    // The reopened panel starts unscratched, so closing it straight away has nothing to report.
    EXPECT_EQ(screen->scratchPercentage, "0");

    // A list that no longer reaches the card opens nothing.
    scriptFirstPage(rewardsPage(card(R"("locked":false,"is_scratched":true)") + "," + card(R"("locked":true)")));
    comeBack(screen);
    // Nothing was cleared since the last return, so this reload is the second one counted.
    ASSERT_TRUE(pagesShown(2));
    ASSERT_TRUE(tapCard(*screen, 1));
    ASSERT_TRUE(ui::tap(closeButton(*screen->lockedDetail)));
    // One entry is left while the remembered row is 1, just past the end. The lookup has to check
    // the new length before it reads the row.
    scriptFirstPage(rewardsPage(card(R"("locked":true)")));
    sandbox().clearRequests();
    comeBack(screen);
    ASSERT_TRUE(pagesShown());
    EXPECT_EQ(shown(*screen), noPanel());
}
