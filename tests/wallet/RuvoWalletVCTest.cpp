/*
 * Drives the wallet screen against a scripted reply and checks its cards, its buttons and the
 * screens they open. Each test scripts the reply first and then opens the screen. It waits for the
 * loader label to hide, which marks the end of the load, and looks cells up by section, since an
 * entry of wallet_data has a section of its own and the referral card comes after the last one.
 * Later tests put other entries into cells already in use, by reloading or scrolling, to catch
 * state left over from the earlier entry.
 */
#include "WalletScreenFixture.h"

#include "core/RuvoUtility.h"
#include "referrals/ReferralHistoryVC.h"
#include "support/RowsShown.h"
#include "wallet/GiftCardVC.h"
#include "wallet/RuvoWalletBalanceCell.h"
#include "wallet/RuvoWalletVC.h"
#include "wallet/WalletRedeemVC.h"
#include "wallet/WalletReferralCell.h"
#include "wallet/WalletTransactionVC.h"

#include <ruvo/RuvoSDKClosedListener.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Touch.h>

using namespace ruvo;

namespace {

// A complete entry for wallet_data, with braces, to be joined to others by commas. It is not
// redeemable, so its Redeem button is shown but disabled.
const char* kCash = R"({"reward_type":"Cash","balance":500,"total_earned":900,"total_redeemed":400,)"
                    R"("is_redeemable":false,"wallet_message":"Cash out any time","reward_icon":"{{base}}/images/cash.png"})";
const char* kCoins = R"({"reward_type":"Coins","balance":1500,"total_earned":2000,"total_redeemed":500,)"
                     R"("reward_icon":"{{base}}/images/coin.png"})";
// Bare members without outer braces, like the active currency below, for the second argument of
// wallet(). The Stars entry must never show, since the card reads the first entry only.
const char* kReferrals = R"("referral_data":[{"prize_type":"Coins","total_value":120},{"prize_type":"Stars","total_value":9}])";
const char* kActiveCoins = R"("active_currency":{"label":"Coins"})";

class WalletScreen : public test::WalletScreenFixture {
protected:
    std::shared_ptr<RuvoWalletVC> openWallet()
    {
        return open<RuvoWalletVC>("RuvoWalletVC");
    }

    // The loader hides after a failed load as well as a good one, so true means the load is over,
    // not that there are cards.
    static bool settled(const RuvoWalletVC& screen)
    {
        return test::pumpUntil([&] { return screen.loaderLbl->isHidden(); });
    }

    // Null when the section has no cell at the moment, as below the visible part of the table, or
    // when its cell is of another type. longWallet relies on the first case.
    static std::shared_ptr<RuvoWalletBalanceCell> card(const RuvoWalletVC& screen, int section)
    {
        return std::dynamic_pointer_cast<RuvoWalletBalanceCell>(screen.walletListView->cellForRow({ section, 0 }));
    }

    // The referral card's section equals the number of wallet entries: with two entries it is
    // section 2.
    static std::shared_ptr<WalletReferralCell> referralCard(const RuvoWalletVC& screen, int section)
    {
        return std::dynamic_pointer_cast<WalletReferralCell>(screen.walletListView->cellForRow({ section, 0 }));
    }

    // The reply has to be scripted before the screen opens, because opening starts the load. The
    // check is an EXPECT since googletest's ASSERT macros need a function that returns void.
    std::shared_ptr<RuvoWalletVC> shown(const std::string& reply)
    {
        scriptWallet(reply);
        auto screen = openWallet();
        EXPECT_TRUE(settled(*screen));
        return screen;
    }

    // A wallet longer than the screen: a cash card with `cash`'s members on
    // top, then cards of the active Coins without an icon, the last below
    // the screen.
    std::shared_ptr<RuvoWalletVC> longWallet(const std::string& cash)
    {
        // `cash` must hold at least one member, as a comma comes before it. The loop adds sections
        // 1 to 14, which makes 15 entries with the cash card in section 0.
        std::string entries = R"({"reward_type":"Cash","balance":500,)" + cash + "}";
        for (int i = 1; i <= kLastCard; ++i)
            entries += R"(,{"reward_type":"Coins","balance":1500})";
        auto screen = shown(wallet(entries, kActiveCoins));
        // No cell for the last section shows that the table really is longer than the screen.
        // Otherwise scrolling would reuse nothing and the callers would test nothing.
        EXPECT_FALSE(card(*screen, kLastCard));
        return screen;
    }

    // Scrolled to the last card; the section of the Coins card that took
    // the place of `cashCard`, or -1.
    static int scrollToReuse(const RuvoWalletVC& screen, const std::shared_ptr<RuvoWalletBalanceCell>& cashCard)
    {
        screen.walletListView->scrollToRow({ kLastCard, 0 }, ui::TableView::ScrollPosition::None, false);
        // Compares pointers, not contents: the same cell object under another section means it was
        // reused. Section 0 is left out because that is the cash entry itself, so callers can take
        // any result above 0 as reuse.
        for (int section = 1; section <= kLastCard; ++section) {
            if (card(screen, section) == cashCard)
                return section;
        }
        return -1;
    }

    static constexpr int kLastCard = 14;
};

// Notes the depth of the navigation stack at the moment of the call, which tells whether the host
// hears before or after the pop. `navigation` has to be set before the callback fires, since it is
// dereferenced there.
struct Listener : RuvoSDKClosedListener {
    void onSDKClosed(const std::string& screenName) override
    {
        heard.push_back(screenName + " " + std::to_string(navigation->viewControllers().size()));
    }
    std::shared_ptr<ui::NavigationController> navigation;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(WalletScreen, LoadsTheWalletWithTouchesOffThenShowsACardPerCurrencyAndTheReferrals)
{
    scriptWallet(wallet(std::string(kCash) + "," + kCoins, std::string(kActiveCoins) + "," + kReferrals));
    auto screen = openWallet();
    // Checked before anything waits for the reply, so this is the state during the load.
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled());
    ASSERT_TRUE(settled(*screen));
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_EQ(requestsTo("/api/v1/web_wallet"), 1);
    EXPECT_EQ(sandbox().requests().front().header("X-Key"), kPartnerToken);
    EXPECT_EQ(screen->bgView->backgroundColor(), RuvoUtility::colorFromHex(kPrimary));

    auto& table = *screen->walletListView;
    ASSERT_EQ(table.numberOfSections(), 3);
    EXPECT_EQ(table.estimatedRowHeight(), 44);
    // The gap between cards is a clear section header, which is why a card is a section with one
    // row and not a row among others.
    for (int section = 0; section < 3; ++section) {
        EXPECT_EQ(table.numberOfRows(section), 1);
        auto header = table.headerView(section);
        ASSERT_TRUE(header) << section;
        EXPECT_EQ(header->frame().size.height, RuvoWalletVC::cellSpacingHeight);
        EXPECT_EQ(header->backgroundColor(), graphics::Color::clear());
    }

    auto cash = card(*screen, 0);
    ASSERT_TRUE(cash);
    // Cash amounts have the rupee sign in front, while other currencies have their name behind the
    // number, as in "1500 Coins" below.
    EXPECT_EQ(cash->balance->text(), "\u20B9" "500");
    EXPECT_EQ(cash->earned->text(), "\u20B9" "900");
    EXPECT_EQ(cash->redeemed->text(), "\u20B9" "400");
    EXPECT_EQ(cash->walletMessage->text(), "Cash out any time");
    EXPECT_EQ(cash->bgView->layer().cornerRadius, 10);

    auto coins = card(*screen, 1);
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->balance->text(), "1500 Coins");
    EXPECT_EQ(coins->earned->text(), "2000 Coins");
    EXPECT_EQ(coins->redeemed->text(), "500 Coins");
    // The icon comes by a request of its own after the cards are shown, so it needs a separate
    // wait.
    EXPECT_TRUE(test::pumpUntil([&] { return coins->rewardImg->image() != nullptr; })) << "the icon loads";
    EXPECT_EQ(coins->rewardImg->contentMode(), ui::ImageView::ContentMode::ScaleToFill);

    auto referrals = referralCard(*screen, 2);
    ASSERT_TRUE(referrals);
    EXPECT_EQ(referrals->referralTitle->text(), "Total Coins Earned from Referrals");
    EXPECT_EQ(referrals->referralPoint->text(), "120 Coins") << "the first referral entry only";
}

TEST_F(WalletScreen, EmptyWalletDataLeavesTheReferralCardAlone)
{
    // No entries plus the referral card make one section, so the referral card moves up to section
    // 0.
    auto screen = shown(wallet("", kReferrals));
    ASSERT_EQ(screen->walletListView->numberOfSections(), 1);
    EXPECT_TRUE(referralCard(*screen, 0));
}

TEST_F(WalletScreen, TheReferralCardNeedsAFirstEntryThatNamesItsCurrency)
{
    struct Case {
        const char* referrals;
        const char* title;
        const char* points;
    };
    // A first entry with a currency but no total counts as 0. One without a currency blanks both
    // labels, even though the second entry here names Coins with 9. An empty list and a missing
    // list give the same blank card.
    const Case cases[] = {
        { R"("referral_data":[{"prize_type":"Coins"}])", "Total Coins Earned from Referrals", "0 Coins" },
        { R"("referral_data":[{"total_value":120},{"prize_type":"Coins","total_value":9}])", "", "" },
        { R"("referral_data":[])", "", "" },
        { "", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.referrals);
        auto screen = shown(wallet(kCash, c.referrals));
        auto referrals = referralCard(*screen, 1);
        ASSERT_TRUE(referrals);
        EXPECT_EQ(referrals->referralTitle->text(), c.title);
        EXPECT_EQ(referrals->referralPoint->text(), c.points);
        // Back to the root, so the next case opens a new screen instead of stacking on this one.
        host.navigation->popViewController(false);
    }
}

TEST_F(WalletScreen, RedeemButtonFollowsTheCurrencyRules)
{
    const auto primary = RuvoUtility::colorFromHex(kPrimary);
    const auto gray = RuvoUtility::colorFromHex("#d8d8d8");
    struct Case {
        const char* what;
        std::string entry;
        std::string members;
        const char* balance;
        bool hidden;
        bool enabled;
        // Left empty where the case makes no claim about the colour.
        std::optional<graphics::Color> colour;
    };
    // "Cash", spelled exactly so, always shows the button and enables it by is_redeemable; a
    // missing flag counts as false, and the active currency does not matter. Other types show it
    // only if they equal the active currency's label, and stay enabled even when hidden. An empty
    // entry gives "0 ": the amount 0, a space and an empty name.
    const Case cases[] = {
        { "cash, redeemable", R"({"reward_type":"Cash","balance":500,"is_redeemable":true})", "", "\u20B9" "500", false,
            true, primary },
        { "cash, not redeemable", R"({"reward_type":"Cash","balance":500,"is_redeemable":false})", kActiveCoins,
            "\u20B9" "500", false, false, gray },
        { "cash without is_redeemable", R"({"reward_type":"Cash"})", "", "\u20B9" "0", false, false, gray },
        { "active currency", kCoins, kActiveCoins, "1500 Coins", false, true, std::nullopt },
        { "another currency", kCoins, R"("active_currency":{"label":"Stars"})", "1500 Coins", true, true, std::nullopt },
        { "no active currency", kCoins, "", "1500 Coins", true, true, std::nullopt },
        { "lower-case cash is a currency", R"({"reward_type":"cash","balance":250})",
            R"("active_currency":{"label":"cash"})", "250 cash", false, true, std::nullopt },
        { "no amounts, no currency", "{}", "", "0 ", true, true, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = shown(wallet(c.entry, c.members));
        auto cell = card(*screen, 0);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->balance->text(), c.balance);
        EXPECT_EQ(cell->redeem->isHidden(), c.hidden);
        EXPECT_EQ(cell->redeem->isEnabled(), c.enabled);
        if (c.colour) {
            EXPECT_EQ(cell->redeem->backgroundColor(), *c.colour);
        }
        host.navigation->popViewController(false);
    }
}

TEST_F(WalletScreen, CardsRouteWithACopyOfTheWalletAllPushedAnimated)
{
    // Cash that may be redeemed: a disabled Redeem takes no finger.
    auto screen = shown(wallet(std::string(R"({"reward_type":"Cash","balance":500,"is_redeemable":true},)") + kCoins
            + R"(,{"reward_type":"cash","balance":250})",
        std::string(kActiveCoins) + "," + kReferrals));
    // Returns to the wallet after each press, so that the next pushed screen is the result of the
    // next press alone.
    auto back = [&] { host.navigation->popToViewController(screen, false); };
    bool animated = false;

    auto cash = card(*screen, 0);
    ASSERT_TRUE(cash);
    ASSERT_TRUE(ui::tap(cash->redeem)) << "within its row";
    auto redeem = pushed<WalletRedeemVC>(&animated);
    ASSERT_TRUE(redeem) << "cash redeems to a bank account";
    EXPECT_TRUE(animated);
    EXPECT_EQ(redeem->getindex, 0);
    // The redeem screen gets the index and all the entries together, so getindex must point into
    // this same list.
    ASSERT_TRUE(redeem->jsonWallet && redeem->jsonWallet->wallet_data);
    EXPECT_EQ(redeem->jsonWallet->wallet_data->size(), 3u) << "the whole reply";
    back();

    card(*screen, 1)->redeem->sendActions(ui::ControlEvent::TouchUpInside);
    auto gifts = pushed<GiftCardVC>(&animated);
    ASSERT_TRUE(gifts);
    EXPECT_TRUE(animated);
    EXPECT_EQ(gifts->giftCardBalance, "1500 Coins");
    EXPECT_EQ(gifts->rewardIcon, url("/images/coin.png"));
    back();

    card(*screen, 2)->redeem->sendActions(ui::ControlEvent::TouchUpInside);
    gifts = pushed<GiftCardVC>();
    ASSERT_TRUE(gifts) << "lower-case cash goes to the gift cards";
    EXPECT_EQ(gifts->giftCardBalance, "250 cash");
    // This entry has no reward_icon, and the gift-card screen gets an empty string for it.
    EXPECT_EQ(gifts->rewardIcon, "");
    back();

    ASSERT_TRUE(ui::tap(card(*screen, 1)->transactions));
    auto transactions = pushed<WalletTransactionVC>(&animated);
    ASSERT_TRUE(transactions);
    EXPECT_TRUE(animated);
    EXPECT_EQ(transactions->getindex, 1);
    ASSERT_TRUE(transactions->jsonData && transactions->jsonData->wallet_data);
    EXPECT_EQ(transactions->jsonData->wallet_data->size(), 3u);
    back();

    referralCard(*screen, 3)->history->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_TRUE(pushed<ReferralHistoryVC>(&animated));
    EXPECT_TRUE(animated);
    back();
}

TEST_F(WalletScreen, ATagThatIsNoEntryOpensNothing)
{
    auto screen = shown(wallet(kCash));
    const auto before = host.navigation->operationCount();
    // With one entry, 0 is the sole valid tag. -1 lies below the range, 1 is the first past the
    // end and also the referral card's section, and 1 << 30 is far outside. Both actions must
    // check the tag before they use it as an index.
    for (int tag : { -1, 1, 1 << 30 }) {
        ui::Button button;
        button.setTag(tag);
        screen->redeemAction(button);
        screen->transactionAction(button);
    }
    EXPECT_EQ(host.navigation->operationCount(), before);
}

TEST_F(WalletScreen, ReusedCardsGetTheirTargetsOnce)
{
    auto screen = shown(wallet(std::string(kCash) + "," + kCoins, kActiveCoins));
    // Each reload configures the cards again. If that added the button targets every time, one
    // press would push several screens; the expected 3 are the root, the wallet and one gift-card
    // screen.
    screen->walletListView->reloadData();
    screen->walletListView->reloadData();
    card(*screen, 1)->redeem->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(host.navigation->viewControllers().size(), 3u) << "one gift-card screen";
}

TEST_F(WalletScreen, AReusedCardShowsNoMessageOfTheEntryItShowedBefore)
{
    auto screen = shown(wallet(std::string(kCash) + "," + kCoins, kActiveCoins));
    const auto first = card(*screen, 0);
    ASSERT_EQ(first->walletMessage->text(), "Cash out any time");
    // Changes the model in place, so the same screen and its cells show the entries in the other
    // order after the reload.
    auto& entries = *screen->jsonData->wallet_data;
    std::swap(entries[0], entries[1]);
    screen->walletListView->reloadData();
    // Without this the next check could pass on a new cell, which has no old message to drop.
    ASSERT_EQ(card(*screen, 0), first) << "the card is reused for the other entry";
    EXPECT_EQ(first->walletMessage->text(), "");
    EXPECT_EQ(card(*screen, 1)->walletMessage->text(), "Cash out any time");
}

TEST_F(WalletScreen, AReusedCardDropsTheIconOfTheCurrencyItShowedBefore)
{
    // The cash icon shown before the card scrolls away, or still on its way then.
    for (const bool onItsWay : { false, true }) {
        SCOPED_TRACE(onItsWay);
        // The flag becomes 0 or 1 in the name, so each pass has its own picture and the wait for
        // the request below cannot match the other pass.
        const auto path = "/images/cash-" + std::to_string(onItsWay) + ".png";
        const auto icon = onItsWay ? servePicture(path, { 2, 2 }, "cash icon") : servePicture(path, { 2, 2 });
        auto screen = longWallet(R"("reward_icon":")" + icon + R"(")");
        const auto cashCard = card(*screen, 0);
        ASSERT_TRUE(cashCard);
        if (!onItsWay) {
            ASSERT_TRUE(test::pumpUntil([&] { return cashCard->rewardImg->image() != nullptr; }));
        }
        ASSERT_GT(scrollToReuse(*screen, cashCard), 0) << "a Coins card reuses the cash card";
        // Makes sure the icon was really asked for; otherwise an empty image view would prove
        // nothing.
        ASSERT_TRUE(sandbox().waitForRequest("GET", path, 10));
        // Released only after the card shows Coins, so the late picture arrives for an entry the
        // card no longer holds.
        if (onItsWay)
            sandbox().release("cash icon");
        // Gives the late reply time to land before the image is checked. The Coins cards have no
        // icon, so any picture here belongs to the cash entry.
        test::settleRequests();
        EXPECT_FALSE(cashCard->rewardImg->image());
        host.navigation->popViewController(false);
    }
}

TEST_F(WalletScreen, AReusedCardSetsItsOwnRedeemState)
{
    // The cash entry leaves Redeem disabled and gray, so the Coins entry has to set the enabled
    // state and the colour itself and cannot count on the defaults of a new cell.
    auto screen = longWallet(R"("is_redeemable":false)");
    const auto cashCard = card(*screen, 0);
    ASSERT_TRUE(cashCard);
    ASSERT_FALSE(cashCard->redeem->isEnabled());
    ASSERT_GT(scrollToReuse(*screen, cashCard), 0) << "a Coins card reuses the cash card";
    EXPECT_FALSE(cashCard->redeem->isHidden());
    EXPECT_TRUE(cashCard->redeem->isEnabled());
    EXPECT_EQ(cashCard->redeem->backgroundColor(), RuvoUtility::colorFromHex(kPrimary));
    EXPECT_TRUE(ui::tap(cashCard->redeem));
    auto gifts = pushed<GiftCardVC>();
    ASSERT_TRUE(gifts);
    // The balance shows that the press was routed by the new entry, not by the cash entry the card
    // held before.
    EXPECT_EQ(gifts->giftCardBalance, "1500 Coins");
}

TEST_F(WalletScreen, BackTellsTheHostThenPops)
{
    auto listener = std::make_shared<Listener>();
    listener->navigation = host.navigation;
    Ruvo::sharedInstance().setSDKClosedListener(listener);
    auto screen = shown(wallet(kCash));
    EXPECT_TRUE(ui::tap(screen->backBtn));
    // A depth of 2 is the root plus the wallet, so the wallet was still on the stack when the
    // listener was called.
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "Wallet 2" })) << "told before the pop";
    EXPECT_EQ(host.navigation->topViewController(), host.root);

    // Clears the listener for the second half, where Back must work with nobody to tell.
    Ruvo::sharedInstance().delegate.set(nullptr);
    screen = shown(wallet(kCash));
    EXPECT_TRUE(ui::tap(screen->backBtn));
    EXPECT_EQ(host.navigation->topViewController(), host.root) << "without a listener it only pops";
}

TEST_F(WalletScreen, OfflineShowsTheAlertAndSendsNothing)
{
    // Has to come before the screen opens, as the connection matters when the load starts.
    setOnline(false);
    auto screen = openWallet();
    test::settleRequests();
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    auto shownAlert = alert();
    ASSERT_TRUE(shownAlert);
    EXPECT_EQ(shownAlert->title(), "No Internet Connection");
    EXPECT_TRUE(shownAlert->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), host.root) << "OK leaves the screen";
    EXPECT_TRUE(sandbox().requests().empty());
}

TEST_F(WalletScreen, ARefusedWalletShowsItsMessageAndNoCards)
{
    // The refused reply carries an entry on purpose: the section count of 0 below shows that its
    // data is ignored, not that it was empty.
    auto screen = shown(R"({"success":false,"message":"Wallet is paused","wallet_data":[{"reward_type":"Cash"}]})");
    test::pump();
    auto shownAlert = alert();
    ASSERT_TRUE(shownAlert);
    EXPECT_EQ(shownAlert->title(), "Alert");
    EXPECT_EQ(shownAlert->message(), "Wallet is paused");
    EXPECT_EQ(shownAlert->actionTitles(), (std::vector<std::string> { "OK" }));
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_EQ(screen->walletListView->numberOfSections(), 0) << "the table is not reloaded";
}

// A wallet that never came or did not decode used to leave the loader up and
// the screen deaf to touches.
TEST_F(WalletScreen, AFailedLoadLeavesAUsableScreen)
{
    struct Case {
        const char* what;
        std::function<void()> script;
        // The text expected on the console, or null where the case expects none in particular.
        const char* line;
    };
    // The cases fail at different stages: no reply at all, JSON with a string where success should
    // be a boolean, a body that is not JSON, and a valid refusal with nothing to say. None of them
    // raises an alert.
    const Case cases[] = {
        { "no server", [] { Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/"); }, "v1/web_wallet: no reply" },
        { "undecodable", [] { scriptWallet(R"({"success":"yes"})"); }, "does not decode" },
        { "error page", [] { scriptWallet("<html>oops</html>", 502); }, "does not decode" },
        { "success false, no message", [] { scriptWallet(R"({"success":false})"); }, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs before the script, because the first case then changes MAIN_URL, a static setting
        // that outlives its pass.
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        c.script();
        // Must exist before the screen opens, so that it catches what the load writes.
        log::Capture console;
        auto screen = openWallet();
        ASSERT_TRUE(settled(*screen));
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_EQ(screen->walletListView->numberOfSections(), 0);
        EXPECT_FALSE(alert());
        if (c.line) {
            EXPECT_TRUE(console.contains(c.line));
        }
        EXPECT_TRUE(ui::tap(screen->backBtn));
        EXPECT_EQ(host.navigation->topViewController(), host.root) << "back works";
    }
}

// The referral card of a wallet whose referrals name no currency used to
// keep the earnings of the wallet it showed before.
TEST_F(WalletScreen, AReusedCardShowsWhatAFreshCardOfItsEntryShows)
{
    // The first wallet fills the cells with values the second lacks or has elsewhere: the two
    // entries trade places, and the referral entry changes from 120 Coins to one without a
    // currency.
    auto reused = shown(wallet(std::string(kCash) + "," + kCoins, std::string(kActiveCoins) + "," + kReferrals));
    auto second = wallet(std::string(kCoins) + "," + kCash, R"("referral_data":[{"total_value":4}])");
    // As the sandbox serves it, with its own address for the pictures.
    for (auto at = second.find("{{base}}"); at != std::string::npos; at = second.find("{{base}}"))
        second.replace(at, 8, url(""));
    const auto shownReused = test::rowsShownWhenRefilled(*reused->walletListView, [&] {
        // Decoded straight into the open screen without a request, so the existing cells are
        // filled again instead of a new screen being built.
        reused->jsonData = json::Decoder::decode<RuvoWalletModel>(second);
        // A failure here leaves only the lambda, so the reload is skipped but the test goes on.
        ASSERT_TRUE(reused->jsonData);
        reused->walletListView->reloadData();
    });
    host.navigation->popViewController(false);

    auto fresh = shown(second);
    // The fresh screen has no earlier entry to remember, so any difference is something the reused
    // cells kept from the first wallet.
    EXPECT_EQ(shownReused, test::rowsShown(*fresh->walletListView));
}
