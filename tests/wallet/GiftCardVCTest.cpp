/*
 * Exercises the gift card list from loading to purchase against a scripted sandbox. The catalogue
 * reply fills the rows, the balance comes from the text handed over or from a wallet request, and
 * a row's currency button fills the one pop-up, whose buy button posts the purchase. Scripts have
 * to be set before the screen opens, because opening it starts the loading; a test then waits for
 * the loader to hide before it uses the rows. Many cases turn on timing: a reply may land after
 * the pop-up was closed, reopened for another card, or after the screen itself has gone.
 */
#include "WalletScreenFixture.h"

#include "core/RuvoUtility.h"
#include "wallet/GiftCardCell.h"
#include "wallet/GiftCardDetailVC.h"
#include "wallet/GiftCardVC.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TextField.h>
#include <ruvo/platform/ui/Touch.h>

#include <nlohmann/json.hpp>

using namespace ruvo;

namespace {

// In a scripted body {{base}} arrives as the sandbox's own address; the wallet icon test checks
// this by comparing with url(). The price of 1000 equals the default balance, so one coin less is
// enough to refuse the card.
const char* kBookCard = R"({"is_active":true,"name":"Book","value":"500","sku":"BK-500","currency_req":1000,)"
                    R"("currency_label":"Coins","image_url":"{{base}}/images/gift_books.png"})";
// Inactive and without a currency label, to show that such a card is still listed and which unit
// its price falls back to.
const char* kUnlabelled = R"({"is_active":false,"name":"Music","value":"250","sku":"MU-250","currency_req":1000})";
// Little more than the flag that decoding needs, so value, price and sku take their fallbacks.
const char* kNoPrice = R"({"is_active":true,"name":"Free"})";
// Differs from the book in name, value, sku and price, so a test can tell whose pop-up is shown,
// and is affordable with the default balance.
const char* kMusicCard = R"({"is_active":true,"name":"Music","value":"250","sku":"MU-250","currency_req":500})";

std::string catalogue(const std::string& cards)
{
    return R"({"success":true,"gift_cards":[)" + cards + "]}";
}

class GiftCards : public test::WalletScreenFixture {
protected:
    static void scriptCatalogue(const std::string& body, int status = 200)
    {
        sandbox().script("GET", "/api/gift_cards", { status, body });
    }

    // A `delay` above 0 keeps the purchase running, so that a test can act before its reply lands.
    static void scriptPurchase(const std::string& body, double delay = 0)
    {
        sandbox().script("POST", "/api/buy_gift_cards", { 200, body, {}, delay });
    }

    // Returns without waiting for the load. An empty `balance` makes the list ask the wallet as
    // well as the catalogue.
    std::shared_ptr<GiftCardVC> openList(const std::string& balance = "1000 Coins", const std::string& icon = "")
    {
        return open<GiftCardVC>("GiftCardVC", [&](GiftCardVC& screen) {
            screen.giftCardBalance = balance;
            screen.rewardIcon = icon;
        });
    }

    // A list of these cards, loaded, with `balance`.
    std::shared_ptr<GiftCardVC> shown(const std::string& cards, const std::string& balance = "1000 Coins")
    {
        scriptCatalogue(catalogue(cards));
        auto screen = openList(balance);
        EXPECT_TRUE(settled(*screen));
        return screen;
    }

    // The loader hides once the catalogue request has ended, well or badly. This says nothing
    // about the wallet, whose reply is awaited through jsonWalletData.
    static bool settled(const GiftCardVC& screen)
    {
        return test::pumpUntil([&] { return screen.loaderLbl->isHidden(); });
    }

    static std::shared_ptr<GiftCardCell> row(const GiftCardVC& screen, int index)
    {
        return std::dynamic_pointer_cast<GiftCardCell>(screen.giftCardListView->cellForRow({ 0, index }));
    }

    // Presses the row's currency button but does not check that the pop-up opened, since a price
    // above the balance is refused with an alert. The ASSERT leaves this helper only.
    static void openPopup(const GiftCardVC& screen, int index)
    {
        auto cell = row(screen, index);
        ASSERT_TRUE(cell);
        cell->currency->sendActions(ui::ControlEvent::TouchUpInside);
    }

    // The list refuses to buy while either field is empty, so a test that wants a request sent
    // fills both.
    static void fill(const GiftCardVC& screen, const std::string& name, const std::string& email)
    {
        screen.popup.nameFld->setText(name);
        screen.popup.emailFld->setText(email);
    }

    // The message of the alert the screen or its navigation controller shows, "" for none.
    std::string alertMessage()
    {
        test::pump();
        auto shown = alert();
        return shown ? shown->message() : "";
    }
};

} // namespace

TEST_F(GiftCards, RowsShowTheCatalogue)
{
    // A complete card, an inactive one without a label, and one without value or price.
    auto screen = shown(std::string(kBookCard) + "," + kUnlabelled + "," + kNoPrice);
    test::settleRequests();
    EXPECT_EQ(requestsTo("/api/gift_cards"), 1);
    EXPECT_EQ(requestsTo("/api/v1/web_wallet"), 0) << "the balance was handed over";
    // A screen that is loading does not take touches, so this has to be restored by the time the
    // load is over.
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    const auto primary = RuvoUtility::colorFromHex(kPrimary);
    EXPECT_EQ(screen->bgView->backgroundColor(), primary);
    EXPECT_EQ(screen->popup.buy->backgroundColor(), primary);
    ASSERT_EQ(screen->giftCardListView->numberOfRows(0), 3) << "an inactive card is listed";
    EXPECT_EQ(screen->giftCardListView->rectForRow({ 0, 1 }).size.height, 90);
    auto book = row(*screen, 0);
    EXPECT_EQ(book->name->text(), "Book");
    EXPECT_EQ(book->value->text(), "\u20B9" "500");
    EXPECT_EQ(book->currencyBal->text(), "1000");
    // The picture comes through a request of its own and may appear later than the row's texts.
    EXPECT_TRUE(test::pumpUntil([&] { return book->cardImg->image() != nullptr; }));
    auto unpriced = row(*screen, 2);
    // A missing value shows the word "Ruvo" after the rupee sign, while a missing price shows as
    // 0.
    EXPECT_EQ(unpriced->value->text(), "\u20B9" "Ruvo");
    EXPECT_EQ(unpriced->currencyBal->text(), "0");
}

TEST_F(GiftCards, BalanceComesFromTheTextOrTheWallet)
{
    struct Case {
        const char* given;
        std::string wallet;
        std::int64_t mainBalance;
        const char* shown;
        bool asksWallet;
    };
    // The number is the text before the first blank and has to be whole: "+12" gives 12, while
    // "12x" and "+-12" give 0, as does a twenty-digit number, which does not fit 64 bits. The text
    // itself is shown unchanged. If nothing stands before the first blank, as in "" or " 5 Coins",
    // the wallet is asked. Of its entries the last one that is not Cash and has a balance stays:
    // Coins, Stars, then Gems without a balance gives "7 Stars". A wallet of Cash alone leaves 0
    // and the given text.
    const Case cases[] = {
        { "1200 Coins", "", 1200, "1200 Coins", false },
        { "12x Coins", "", 0, "12x Coins", false },
        { "+12 Coins", "", 12, "+12 Coins", false },
        { "+-12 Coins", "", 0, "+-12 Coins", false },
        { "99999999999999999999 Coins", "", 0, "99999999999999999999 Coins", false },
        { "", wallet(R"({"reward_type":"Cash","balance":300},{"reward_type":"Coins","balance":1500,"reward_icon":"{{base}}/images/coin.png"})"),
            1500, "1500 Coins", true },
        { "", wallet(R"({"reward_type":"Coins","balance":1500},{"reward_type":"Stars","balance":7},{"reward_type":"Gems"})"),
            7, "7 Stars", true },
        { " 5 Coins", wallet(R"({"reward_type":"Cash","balance":300})"), 0, " 5 Coins", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // Requests are counted per case, so the log has to start empty.
        sandbox().clearRequests();
        if (!c.wallet.empty())
            scriptWallet(c.wallet);
        scriptCatalogue(catalogue(kBookCard));
        auto screen = openList(c.given);
        ASSERT_TRUE(settled(*screen));
        // The hidden loader vouches for the catalogue only; the balance is not final before the
        // wallet's reply is in.
        if (c.asksWallet) {
            ASSERT_TRUE(test::pumpUntil([&] { return screen->jsonWalletData.has_value(); }));
        }
        test::settleRequests();
        EXPECT_EQ(screen->mainBalance, c.mainBalance);
        EXPECT_EQ(screen->balance->text(), c.shown);
        EXPECT_EQ(requestsTo("/api/v1/web_wallet"), c.asksWallet ? 1 : 0);
        host.navigation->popViewController(false);
    }
}

TEST_F(GiftCards, AWalletIconReachesTheHeaderAndTheRows)
{
    scriptWallet(wallet(R"({"reward_type":"Coins","balance":1500,"reward_icon":"{{base}}/images/coin.png"})"));
    scriptCatalogue(catalogue(kBookCard));
    auto screen = openList("");
    // The two requests run side by side, so both have to be in before the header and the rows are
    // compared.
    ASSERT_TRUE(test::pumpUntil([&] { return screen->jsonWalletData && screen->loaderLbl->isHidden(); }));
    EXPECT_EQ(screen->rewardIcon, url("/images/coin.png"));
    // The text is rebuilt from the wallet as amount, blank and reward type, the same form a caller
    // would hand over.
    EXPECT_EQ(screen->giftCardBalance, "1500 Coins");
    EXPECT_TRUE(test::pumpUntil([&] { return screen->currencyImg->image() != nullptr; }));
    // A row may have been built from the catalogue before the wallet's reply came, so it has to
    // receive the icon afterwards.
    auto cell = row(*screen, 0);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(test::pumpUntil([&] { return cell->currencyImg->image() != nullptr; }));
}

TEST_F(GiftCards, ARowReusedForACardWithoutAPictureShowsNone)
{
    // Card 0's picture shown before its row scrolls away, or still on its way then.
    for (const bool onItsWay : { false, true }) {
        SCOPED_TRACE(onItsWay);
        // The bool turns into 0 or 1, which gives each case its own path. The second picture
        // therefore has to be requested and cannot be left over from the first case.
        const auto path = "/images/card-0-" + std::to_string(onItsWay) + ".png";
        // With a third argument the picture is held back until the test releases "card 0".
        const auto picture = onItsWay ? servePicture(path, { 2, 2 }, "card 0") : servePicture(path, { 2, 2 });
        std::string cards = R"({"is_active":true,"name":"Card 0","image_url":")" + picture + R"("})";
        // Cards 1 to 7 share a picture and 8 to 11 have none, so the last four rows must stay
        // empty whichever cells they reuse.
        for (int i = 1; i < 12; ++i) {
            cards += R"(,{"is_active":true,"name":"Card )" + std::to_string(i) + R"(")"
                + (i < 8 ? R"(,"image_url":"{{base}}/images/gift_books.png")" : "") + "}";
        }
        auto screen = shown(cards);
        const auto first = row(*screen, 0);
        ASSERT_TRUE(first);
        if (!onItsWay) {
            ASSERT_TRUE(test::pumpUntil([&] { return first->cardImg->image() != nullptr; }));
        }
        screen->giftCardListView->scrollToRow({ 0, 11 }, ui::TableView::ScrollPosition::None, false);
        // The point of the test depends on this: if card 8 had a fresh cell, an empty picture
        // would prove nothing about reuse.
        ASSERT_EQ(row(*screen, 8), first) << "card 8 reuses card 0's row";
        EXPECT_EQ(first->name->text(), "Card 8");
        // The fetch must have reached the sandbox before it is released, so that a picture really
        // is under way for a cell that now shows card 8.
        ASSERT_TRUE(sandbox().waitForRequest("GET", path, 10));
        if (onItsWay)
            sandbox().release("card 0");
        // Gives the late picture the chance to land in the wrong row before the rows are checked.
        test::settleRequests();
        for (int i = 8; i < 12; ++i) {
            EXPECT_FALSE(row(*screen, i)->cardImg->image()) << "card " << i;
        }
        host.navigation->popViewController(false);
    }
}

TEST_F(GiftCards, TheWalletCurrencyThatStaysBringsItsOwnIconOrNone)
{
    // The last non-cash currency stays; it has no icon of its own.
    scriptWallet(wallet(R"({"reward_type":"Coins","balance":1500,"reward_icon":"{{base}}/images/coin.png"},)"
                        R"({"reward_type":"Stars","balance":7})"));
    scriptCatalogue(catalogue(kBookCard));
    auto screen = openList("");
    ASSERT_TRUE(test::pumpUntil([&] { return screen->jsonWalletData && screen->loaderLbl->isHidden(); }));
    // The Coins icon is requested although Stars replaces Coins. Waiting for it, and settling
    // afterwards, makes sure that its late arrival does not fill the header or the row.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/images/coin.png", 10));
    test::settleRequests();
    EXPECT_EQ(screen->balance->text(), "7 Stars");
    // Emptied, not left at the Coins icon's address, since the rows and the detail take the icon
    // from here.
    EXPECT_EQ(screen->rewardIcon, "");
    EXPECT_FALSE(screen->currencyImg->image()) << "not the Coins icon";
    auto cell = row(*screen, 0);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->currencyImg->image());
}

TEST_F(GiftCards, ThePopupOpensOnlyWithinTheBalance)
{
    auto screen = shown(std::string(kBookCard) + "," + kUnlabelled);
    // Balance and price are both 1000: an exact match is enough.
    openPopup(*screen, 0);
    EXPECT_FALSE(screen->popup.transparent->isHidden());
    EXPECT_FALSE(screen->popup.buyGiftCard->isHidden());
    EXPECT_EQ(screen->popup.name->text(), "Book");
    EXPECT_EQ(screen->popup.value->text(), "\u20B9" "500");
    EXPECT_EQ(screen->popup.requiredBalance->text(), "1000 Coins");
    // Opening the pop-up stores the sku and the value, and these are what buy sends. The price
    // kept is the value of 500, not the cost of 1000 coins.
    EXPECT_EQ(screen->skuData, "BK-500");
    EXPECT_EQ(screen->priceData, "500");
    // Pressed while the book's pop-up is still up, so the pop-up is refilled in place. A card
    // without a currency label shows "Ruvo" as its unit.
    openPopup(*screen, 1);
    EXPECT_EQ(screen->popup.requiredBalance->text(), "1000 Ruvo");
    screen->hideGiftCardView();

    // One coin short of 1000. The displayed text still says "1000 Coins", so the refusal shows
    // that the number in mainBalance decides.
    screen->mainBalance = 999;
    openPopup(*screen, 0);
    EXPECT_TRUE(screen->popup.buyGiftCard->isHidden());
    EXPECT_EQ(alertMessage(), "Not enough balance");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), "Alert");
    EXPECT_EQ(alert()->actionTitles(), (std::vector<std::string> { "OK" }));
}

TEST_F(GiftCards, ACurrencyTagThatIsNoCardDoesNothing)
{
    auto screen = shown(kBookCard);
    // The button's tag is the card's index. With one card only 0 is valid; the cases are one
    // below, one past the end, and 1073741824, far past it.
    for (int tag : { -1, 1, 1 << 30 }) {
        ui::Button button;
        button.setTag(tag);
        screen->currencyAction(button);
    }
    EXPECT_TRUE(screen->popup.buyGiftCard->isHidden());
    EXPECT_FALSE(alert());
}

TEST_F(GiftCards, BuyChecksBeforeSending)
{
    struct Case {
        const char* what;
        const char* card;
        const char* name;
        const char* email;
        const char* message;
        bool byParent; // presented by the navigation controller, "Ok"
    };
    // The "no value" case leaves both fields empty and still expects the card's message, so sku
    // and value are checked before name and e-mail. An empty sku counts as a missing one.
    const Case cases[] = {
        { "no name", kBookCard, "", "a@b.c", "Please fill Reciever's Name", true },
        { "no e-mail", kBookCard, "Asha", "", "Please fill Reciever's Email", true },
        { "no sku", R"({"is_active":true,"value":"500"})", "Asha", "a@b.c", "This gift card is not available", false },
        { "no value", R"({"is_active":true,"sku":"X-1"})", "", "", "This gift card is not available", false },
        { "an empty sku", R"({"is_active":true,"sku":"","value":"5"})", "Asha", "a@b.c",
            "This gift card is not available", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = shown(c.card);
        // The cards written out in the cases have no price and so cost 0; the pop-up opens and the
        // refusal is left to buy.
        openPopup(*screen, 0);
        fill(*screen, c.name, c.email);
        screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
        EXPECT_EQ(alertMessage(), c.message);
        ASSERT_TRUE(alert());
        EXPECT_EQ(alert()->title(), "Alert");
        EXPECT_EQ(alert()->actionTitles(), (std::vector<std::string> { c.byParent ? "Ok" : "OK" }));
        EXPECT_FALSE(screen->popup.buyGiftCard->isHidden()) << "the pop-up stays";
        alert()->dismiss(false);
        host.navigation->popViewController(false);
    }
    // The log is not cleared between the cases, so the one count below covers them together.
    test::settleRequests();
    EXPECT_EQ(requestsTo("/api/buy_gift_cards"), 0);
}

TEST_F(GiftCards, ABuyBodyHoldsTheFourTexts)
{
    scriptPurchase(R"({"success":false})");
    auto screen = shown(kBookCard);
    openPopup(*screen, 0);
    // Fields are tested for emptiness only: a single blank and an address without an @ pass, and
    // both are sent as typed.
    fill(*screen, " ", "not an address");
    screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
    auto request = sandbox().waitForRequest("POST", "/api/buy_gift_cards", 10);
    ASSERT_TRUE(request) << "a name of one blank passes";
    EXPECT_EQ(nlohmann::json::parse(request->body),
        (nlohmann::json { { "name", " " }, { "email", "not an address" }, { "sku", "BK-500" }, { "price", "500" } }));
}

TEST_F(GiftCards, PurchaseRepliesCloseThePopupOnlyOnSuccess)
{
    struct Case {
        const char* reply;
        bool closes;
        const char* message;
    };
    // `success` has to be a JSON boolean: the text "true" is treated like an unreadable reply, and
    // its message is not shown. A message of the wrong type is dropped on its own, so the number 5
    // still leaves a successful purchase that closes the pop-up.
    const Case cases[] = {
        { R"({"success":true,"message":"On its way"})", true, "On its way" },
        { R"({"success":true})", true, "" },
        { R"({"success":false,"message":"Out of stock"})", false, "Out of stock" },
        { R"({"success":false})", false, "" },
        { R"({"success":"true","message":"Sold"})", false, "" },
        { R"({"success":true,"message":5})", true, "" },
        { "<html>", false, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        scriptPurchase(c.reply);
        sandbox().clearRequests();
        auto screen = shown(kBookCard);
        openPopup(*screen, 0);
        fill(*screen, "Asha", "asha@example.com");
        screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
        // The first purchase has to be in the log before the loop starts pressing buy again.
        ASSERT_TRUE(sandbox().waitForRequest("POST", "/api/buy_gift_cards", 10));
        // The reply has been handled once the pop-up closed or, while it stays
        // open, the in-flight guard let a second buy through. Every look taps
        // buy: the second reply may be handled before a look sees the second
        // request logged, and the third buy logged before the log is read.
        ASSERT_TRUE(test::pumpUntil([&] {
            // Looked at before the press, so that no further buy is sent from a pop-up that has
            // closed.
            if (screen->popup.buyGiftCard->isHidden())
                return true;
            screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
            return requestsTo("/api/buy_gift_cards") >= 2;
        }));
        EXPECT_EQ(screen->popup.buyGiftCard->isHidden(), c.closes);
        EXPECT_EQ(screen->popup.transparent->isHidden(), c.closes);
        // The fields are emptied only by a success; after a refusal the user can try again without
        // typing.
        EXPECT_EQ(screen->popup.nameFld->text(), c.closes ? "" : "Asha");
        EXPECT_EQ(screen->popup.emailFld->text(), c.closes ? "" : "asha@example.com");
        EXPECT_EQ(alertMessage(), c.message);
        // A purchase does not lower the displayed balance, not even a successful one.
        EXPECT_EQ(screen->balance->text(), "1000 Coins");
        if (auto shownAlert = alert())
            shownAlert->dismiss(false);
        host.navigation->popViewController(false);
        // The buys a form left open reach the sandbox before the next case
        // counts its requests.
        test::settleRequests();
    }
}

TEST_F(GiftCards, ASecondBuyWhileOneRunsSendsNothing)
{
    // The delay of 0.5 leaves the purchase running while buy is pressed a second time.
    scriptPurchase(R"({"success":false,"message":"Try later"})", 0.5);
    auto screen = shown(kBookCard);
    openPopup(*screen, 0);
    fill(*screen, "Asha", "asha@example.com");
    screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
    screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_TRUE(test::pumpUntil([&] { return alertMessage() == "Try later"; }));
    test::settleRequests();
    EXPECT_EQ(requestsTo("/api/buy_gift_cards"), 1);
    alert()->dismiss(false);
    // The retry gets a reply without a message, so it brings up no further alert.
    scriptPurchase(R"({"success":false})");
    screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
    // The refusal has ended the first purchase, so the same pop-up may send once more.
    EXPECT_TRUE(test::pumpUntil([] { return requestsTo("/api/buy_gift_cards") == 2; })) << "buy sends again after it";
}

// A purchase that brings no readable reply says so once on the console,
// shows nothing, and does not keep the next buy waiting.
TEST_F(GiftCards, APurchaseWithoutAReadableReplyPrintsALineAndFreesTheNextBuy)
{
    struct Case {
        const char* what;
        const char* reply; // null: no server
    };
    const Case cases[] = {
        { "no server", nullptr },
        { "not JSON", "<html>" },
        { "JSON but no object", "[true]" },
        { "no success", R"({"message":"Sold"})" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().clearRequests();
        auto screen = shown(kBookCard);
        openPopup(*screen, 0);
        fill(*screen, "Asha", "asha@example.com");
        log::Capture console;
        // The first buy gets the unreadable reply and the retry a plain refusal, which prints
        // nothing and leaves the pop-up open.
        if (c.reply)
            sandbox().scriptSequence("POST", "/api/buy_gift_cards", { { 200, c.reply }, { 200, R"({"success":false})" } });
        else
            Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
        screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
        // Starting up again puts the sandbox's address back for the retry. The first buy was
        // already sent to the dead address and still fails there.
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        if (!c.reply)
            scriptPurchase(R"({"success":false})");
        ASSERT_TRUE(test::pumpUntil([&] { return console.count("buy_gift_cards") > 0; }));
        // Without a server the first buy never reaches the sandbox's log, so the retry is the only
        // entry; otherwise both are logged.
        const int sent = c.reply ? 2 : 1;
        ASSERT_TRUE(test::pumpUntil([&] {
            // Pressed on each look, because the console line may appear before the screen accepts
            // another buy; presses before that are dropped.
            screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
            return requestsTo("/api/buy_gift_cards") == sent;
        })) << "buy sends again";
        test::pump();
        // One line for the failed purchase and none for the retry, whose refusal is a readable
        // reply.
        EXPECT_EQ(console.count("buy_gift_cards"), 1u);
        EXPECT_EQ(alertMessage(), "");
        EXPECT_FALSE(screen->popup.buyGiftCard->isHidden());
        EXPECT_EQ(screen->popup.nameFld->text(), "Asha");
        // A tap of the loop above may have bought again as the reply landed:
        // that purchase ends here, not in the next case's log.
        test::settleRequests();
        host.navigation->popViewController(false);
    }
}

// The list's requests hold it weakly: closed while one runs, it goes at once,
// and the late reply finds nothing to change.
TEST_F(GiftCards, AClosedListIsNotKeptAliveByItsRequests)
{
    const char* kinds[] = { "catalogue", "wallet", "purchase" };
    // `kind` is a std::string, so the comparisons below compare text and not pointers.
    for (const std::string kind : kinds) {
        SCOPED_TRACE(kind);
        sandbox().clearRequests();
        scriptCatalogue(catalogue(kBookCard));
        // Of the loading requests only the one under test is slowed by a delay of 1. The purchase
        // script is always slow, but it is used by its own case alone.
        if (kind == "catalogue")
            sandbox().script("GET", "/api/gift_cards", { 200, catalogue(kBookCard), {}, 1 });
        if (kind == "wallet")
            sandbox().script("GET", "/api/v1/web_wallet", { 200, wallet(R"({"reward_type":"Coins","balance":5})"), {}, 1 });
        scriptPurchase(R"({"success":true,"message":"On its way"})", 1);
        std::weak_ptr<GiftCardVC> weak;
        {
            // The empty balance is what makes the list ask the wallet.
            auto screen = openList(kind == "wallet" ? "" : "1000 Coins");
            if (kind == "purchase") {
                // A purchase needs a loaded row to press. The other cases must not wait here,
                // since their request has to be running when the screen closes.
                ASSERT_TRUE(settled(*screen));
                openPopup(*screen, 0);
                fill(*screen, "Asha", "asha@example.com");
                screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
            }
            const char* path = kind == "catalogue" ? "/api/gift_cards"
                : kind == "wallet"                 ? "/api/v1/web_wallet"
                                                   : "/api/buy_gift_cards";
            // Without this wait the screen could close before its request was sent, and the case
            // would pass for the wrong reason.
            ASSERT_TRUE(sandbox().waitForRequest(kind == "purchase" ? "POST" : "GET", path, 10));
            host.navigation->popViewController(false);
            weak = screen;
        }
        // Checked before the requests settle: a request holding the list strongly would still be
        // keeping it alive at this point.
        EXPECT_TRUE(weak.expired()) << "released before the reply";
        test::settleRequests();
        EXPECT_FALSE(host.navigation->presentedViewController());
    }
}

TEST_F(GiftCards, BuyingOfflineShowsTheAlertAndSendsNothing)
{
    auto screen = shown(kBookCard);
    openPopup(*screen, 0);
    // Both fields are valid, so nothing but the missing connection can stop the buy.
    fill(*screen, "Asha", "asha@example.com");
    setOnline(false);
    screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), "No Internet Connection");
    EXPECT_TRUE(alert()->tap("OK"));
    // OK on this alert also closes the list and returns to the root screen.
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    test::settleRequests();
    EXPECT_EQ(requestsTo("/api/buy_gift_cards"), 0);
}

TEST_F(GiftCards, DimmingTapReturnKeyAndDetail)
{
    auto screen = shown(std::string(kBookCard) + "," + kUnlabelled + "," + kNoPrice);
    openPopup(*screen, 0);
    fill(*screen, "Asha", "asha@example.com");
    // On the dim above the pop-up, which covers the dim's centre.
    EXPECT_TRUE(ui::tap(screen->popup.transparent, { 10, screen->popup.buyGiftCard->frame().y() / 2 }));
    EXPECT_TRUE(screen->popup.buyGiftCard->isHidden());
    EXPECT_TRUE(screen->popup.transparent->isHidden());
    // Closing by the dim empties the fields here, while the detail screen keeps them.
    EXPECT_EQ(screen->popup.nameFld->text(), "");
    EXPECT_EQ(screen->popup.emailFld->text(), "");

    openPopup(*screen, 0);
    ASSERT_TRUE(screen->popup.nameFld->becomeFirstResponder());
    // The line break stands for the Return key: name passes the focus to e-mail, and e-mail gives
    // it up.
    EXPECT_TRUE(screen->popup.nameFld->type("\n"));
    EXPECT_TRUE(screen->popup.emailFld->isFirstResponder());
    EXPECT_TRUE(screen->popup.emailFld->type("\n"));
    EXPECT_FALSE(ui::View::firstResponder());
    screen->hideGiftCardView();

    // Changed after loading, so the detail has to receive the current values and not those the
    // list was opened with.
    screen->rewardIcon = "https://icons.example/coin.png";
    screen->giftCardBalance = "900 Coins";
    // The selected row is the third, and its index arrives as getindex, which the detail uses to
    // find its card.
    EXPECT_TRUE(screen->giftCardListView->select({ 0, 2 }));
    bool animated = false;
    auto detail = pushed<GiftCardDetailVC>(&animated);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(animated);
    EXPECT_EQ(detail->getindex, 2);
    EXPECT_EQ(detail->giftCardBalance, "900 Coins");
    EXPECT_EQ(detail->rewardIcon, "https://icons.example/coin.png");
    ASSERT_TRUE(detail->jsonData && detail->jsonData->gift_cards);
    // The whole catalogue is passed on, not just the selected card.
    EXPECT_EQ(detail->jsonData->gift_cards->size(), 3u);
}

// A catalogue that never came, did not decode or failed without a word used
// to leave the loader up and the screen deaf to touches.
TEST_F(GiftCards, AFailedCatalogueLeavesAUsableScreen)
{
    struct Case {
        const char* what;
        std::function<void()> script;
        const char* message;
        bool consoleLine;
    };
    // A console line is expected where no catalogue could be read: the server is out of reach, or
    // the card lacks the is_active flag it needs to decode. A refusal that decodes prints nothing,
    // and it brings up an alert only if it carries a message.
    const Case cases[] = {
        { "no server", [] { Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/"); }, "", true },
        { "undecodable", [] { scriptCatalogue(R"({"success":true,"gift_cards":[{"name":"no flag"}]})"); }, "", true },
        { "success false", [] { scriptCatalogue(R"({"success":false})"); }, "", false },
        { "success false with a message", [] { scriptCatalogue(R"({"success":false,"message":"Closed today"})"); },
            "Closed today", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the server address back after the "no server" case, which would otherwise make the
        // later cases fail to connect.
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        c.script();
        // Starts before the screen opens, because the load that may print the line begins there.
        log::Capture console;
        auto screen = openList();
        ASSERT_TRUE(settled(*screen));
        EXPECT_EQ(console.count("gift_cards"), c.consoleLine ? 1u : 0u);
        EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
        EXPECT_FALSE(screen->backBtn->isHidden());
        EXPECT_EQ(alertMessage(), c.message);
        if (auto shownAlert = alert())
            shownAlert->tap("OK");
        // A real tap, which shows both that the button can be reached and that the screen takes
        // touches again.
        EXPECT_TRUE(ui::tap(screen->backBtn));
        EXPECT_EQ(host.navigation->topViewController(), host.root);
    }
    Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
}

TEST_F(GiftCards, OfflineAtLoadAsksForNothing)
{
    setOnline(false);
    // The empty balance would call for the wallet and the catalogue alike, so the empty log below
    // shows that neither was asked for.
    auto screen = openList("");
    test::settleRequests();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), "No Internet Connection");
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(sandbox().requests().empty());
}

// Opened without a balance, the list waits on the catalogue and the wallet;
// the wallet's reload used to list the cards of a catalogue refused before it,
// with buy buttons that worked.
TEST_F(GiftCards, ARefusedCatalogueListsNoCardWhicheverReplyLandsLast)
{
    // The refusal carries two cards, so it is success being false, and not an empty list, that has
    // to keep them off the screen.
    const std::string refused = R"({"success":false,"message":"Closed today","gift_cards":[)" + std::string(kBookCard)
        + "," + kUnlabelled + "]}";
    for (const bool walletLast : { true, false }) {
        SCOPED_TRACE(walletLast ? "the wallet lands last" : "the catalogue lands last");
        sandbox().clearScripts();
        sandbox().script("GET", "/api/gift_cards", { .status = 200, .body = refused, .heldUntil = "catalogue" });
        sandbox().script("GET", "/api/v1/web_wallet",
            { .status = 200, .body = wallet(R"({"reward_type":"Coins","balance":1500})"), .heldUntil = "wallet" });
        auto screen = openList("");
        // A refused catalogue is stored in jsonData too, so a value there means that the reply was
        // handled, not that its cards may be listed.
        const auto landed = [&](bool walletReply) {
            return walletReply ? screen->jsonWalletData.has_value() : screen->jsonData.has_value();
        };
        // With walletLast true, "catalogue" is released and awaited first and "wallet" second;
        // with false the order is reversed. Waiting between the two releases is what guarantees
        // the order.
        sandbox().release(walletLast ? "catalogue" : "wallet");
        ASSERT_TRUE(test::pumpUntil([&] { return landed(!walletLast); }));
        sandbox().release(walletLast ? "wallet" : "catalogue");
        ASSERT_TRUE(test::pumpUntil([&] { return landed(walletLast); }));
        test::pump();
        EXPECT_EQ(alertMessage(), "Closed today");
        EXPECT_EQ(screen->balance->text(), "1500 Coins");
        EXPECT_EQ(screen->giftCardListView->numberOfRows(0), 0);
        // Asks the screen directly as well, since the table's own count could date from an earlier
        // reload.
        EXPECT_EQ(screen->numberOfRows(*screen->giftCardListView, 0), 0);
        ui::Button bookButton;
        bookButton.setTag(0);
        // There is no row to press, so the handler is called with tag 0, which is a valid index
        // into the refused cards.
        screen->currencyAction(bookButton);
        EXPECT_TRUE(screen->popup.buyGiftCard->isHidden()) << "no pop-up for a refused card";
        if (auto shownAlert = alert())
            shownAlert->tap("OK");
        host.navigation->popViewController(false);
    }
}

// A purchase's reply belongs to the pop-up it was sent from. Card A's late
// reply used to close card B's pop-up, opened since, and wipe its recipient.
TEST_F(GiftCards, APurchaseReplyClosesOnlyThePopupItWasSentFrom)
{
    struct Case {
        const char* what;
        const char* reply;
        const char* message;
        bool reopened; // A's pop-up closed and B's opened before the reply
        bool closes;
    };
    const Case cases[] = {
        { "A bought, B's pop-up shown", R"({"success":true,"message":"Book on its way"})", "Book on its way", true,
            false },
        { "A refused, B's pop-up shown", R"({"success":false,"message":"Book out of stock"})", "Book out of stock",
            true, false },
        { "A bought, A's pop-up still shown", R"({"success":true,"message":"Book on its way"})", "Book on its way",
            false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The delay of 0.5 leaves time to close the first pop-up and open the second before the
        // reply lands.
        scriptPurchase(c.reply, 0.5);
        sandbox().clearRequests();
        auto screen = shown(std::string(kBookCard) + "," + kMusicCard);
        openPopup(*screen, 0);
        fill(*screen, "Asha", "asha@example.com");
        screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
        ASSERT_TRUE(sandbox().waitForRequest("POST", "/api/buy_gift_cards", 10));
        if (c.reopened) {
            EXPECT_TRUE(ui::tap(screen->popup.transparent, { 10, screen->popup.buyGiftCard->frame().y() / 2 }));
            // The music card costs 500, which the balance of 1000 covers, so its pop-up opens
            // while the book's purchase is still running.
            openPopup(*screen, 1);
            fill(*screen, "Ben", "ben@example.com");
        }
        ASSERT_TRUE(test::pumpUntil([&] { return alert() != nullptr; }));
        EXPECT_EQ(alertMessage(), c.message) << "its message is told";
        EXPECT_EQ(screen->popup.buyGiftCard->isHidden(), c.closes);
        EXPECT_EQ(screen->popup.transparent->isHidden(), c.closes);
        if (c.reopened) {
            EXPECT_EQ(screen->popup.name->text(), "Music");
            EXPECT_EQ(screen->popup.nameFld->text(), "Ben");
            EXPECT_EQ(screen->popup.emailFld->text(), "ben@example.com");
            // The stored sku must stay the second card's as well; if the late reply reset it, the
            // next buy from this pop-up would send the wrong one.
            EXPECT_EQ(screen->skuData, "MU-250");
        } else {
            // With its own pop-up still open, a successful purchase empties the form as usual.
            EXPECT_EQ(screen->popup.nameFld->text(), "");
        }
        alert()->tap("OK");
        host.navigation->popViewController(false);
    }
}

// While card A's purchase runs, a buy on card B used to send nothing and say
// nothing, and A's "bought" then closed B's pop-up as if B were bought.
TEST_F(GiftCards, ABuyOnAnotherCardWhileOnePurchaseRunsIsSent)
{
    // The replies go out in the order the requests arrive, and each is held under a name, so the
    // test decides when either purchase ends.
    sandbox().scriptSequence("POST", "/api/buy_gift_cards",
        { { .status = 200, .body = R"({"success":true,"message":"Book on its way"})", .heldUntil = "Book" },
            { .status = 200, .body = R"({"success":true,"message":"Music on its way"})", .heldUntil = "Music" } });
    auto screen = shown(std::string(kBookCard) + "," + kMusicCard);
    openPopup(*screen, 0);
    fill(*screen, "Asha", "asha@example.com");
    screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_TRUE(sandbox().waitForRequest("POST", "/api/buy_gift_cards", 10));
    screen->hideGiftCardView();
    openPopup(*screen, 1);
    fill(*screen, "Ben", "ben@example.com");
    screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
    // The block on a second buy belongs to one opening of the pop-up: the first press for Music
    // passes although Book is still running, and this one is dropped.
    screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_TRUE(test::pumpUntil([] { return requestsTo("/api/buy_gift_cards") == 2; }));
    const auto second = lastRequestTo("/api/buy_gift_cards");
    ASSERT_TRUE(second);
    // The second request must carry the sku, value and recipient of the pop-up it was sent from,
    // with nothing left over from the book.
    EXPECT_EQ(nlohmann::json::parse(second->body),
        (nlohmann::json { { "name", "Ben" }, { "email", "ben@example.com" }, { "sku", "MU-250" }, { "price", "250" } }));

    sandbox().release("Book");
    ASSERT_TRUE(test::pumpUntil([&] { return alert() != nullptr; }));
    EXPECT_EQ(alertMessage(), "Book on its way");
    EXPECT_FALSE(screen->popup.buyGiftCard->isHidden()) << "Music is not bought yet";
    EXPECT_EQ(screen->popup.nameFld->text(), "Ben");
    // Closed before the next release, otherwise the wait for Music's alert would be met at once by
    // this one.
    alert()->tap("OK");

    sandbox().release("Music");
    ASSERT_TRUE(test::pumpUntil([&] { return alert() != nullptr; }));
    EXPECT_EQ(alertMessage(), "Music on its way");
    EXPECT_TRUE(screen->popup.buyGiftCard->isHidden());
    EXPECT_EQ(screen->popup.nameFld->text(), "");
    test::settleRequests();
    // Counted again after settling, because the earlier wait ended as soon as there were two
    // requests and a third could still have been on its way.
    EXPECT_EQ(requestsTo("/api/buy_gift_cards"), 2) << "a double tap on Music's buy sent once";
}
