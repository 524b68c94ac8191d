/*
 * Drives the gift card detail screen through its own controls, with a sandbox server answering the
 * purchase. A test hands the screen a decoded catalogue, an index into it and a balance text,
 * presses the currency button in the card's row to open the pop-up, and presses buy there to post
 * the purchase. Results are read from labels, from the presented alert and from the sandbox's
 * request log. Replies arrive asynchronously, so the main loop has to be pumped before an alert is
 * read, and the requests settled before their final number is counted.
 */
#include "WalletScreenFixture.h"

#include "core/RuvoUtility.h"
#include "wallet/GiftCardConditionCell.h"
#include "wallet/GiftCardDetailCell.h"
#include "wallet/GiftCardDetailVC.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TextField.h>
#include <ruvo/platform/ui/Touch.h>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace ruvo;

namespace {

// The red, blue and Courier styling is there to be overridden: expectAvenirGray passes only if the
// screen replaces it. The price of 1000 equals openDetail's default balance, so the pop-up opens
// exactly at the limit.
const char* kBook = R"({"is_active":true,"name":"Book","value":"500","sku":"BK-500","currency_req":1000,)"
                    R"("currency_label":"Coins","expiry":"2024-12-31T00:00:00.000+0530",)"
                    R"("description":"<p style='color:#ff0000'><font face='Courier'>About <b>it</b></font></p>",)"
                    R"("tnc_content":"<h1 style='color:blue'>Terms</h1>"})";

class GiftCardDetail : public test::WalletScreenFixture {
protected:
    // `cards` is the inside of the gift_cards array. `index` goes to the screen unchecked, so a
    // test can point it outside the list.
    std::shared_ptr<GiftCardDetailVC> openDetail(const std::string& cards, std::int64_t index = 0,
        const std::string& balance = "1000 Coins")
    {
        // A card needs its is_active flag to decode; the cards in these tests carry it even when
        // they leave out nearly everything else.
        auto catalogue = json::Decoder::decode<GiftCardModel>(R"({"success":true,"gift_cards":[)" + cards + "]}");
        EXPECT_TRUE(catalogue);
        return open<GiftCardDetailVC>("GiftCardDetailVC", [&](GiftCardDetailVC& screen) {
            screen.jsonData = catalogue;
            screen.getindex = index;
            screen.giftCardBalance = balance;
        });
    }

    // Looks the cell up anew on each call and gives null if the row holds another kind of cell.
    // Call it again after the table has changed rather than keeping the old pointer.
    static std::shared_ptr<GiftCardDetailCell> card(const GiftCardDetailVC& screen)
    {
        return std::dynamic_pointer_cast<GiftCardDetailCell>(screen.cardDetailView->cellForRow({ 0, 0 }));
    }

    // A failed ASSERT leaves this helper but not the test that called it, so the caller's later
    // checks still run.
    static void expectAvenirGray(const ui::Label& label)
    {
        ASSERT_TRUE(label.attributedText());
        const auto gray = RuvoUtility::colorFromHex("#9D9D9D");
        // Text made from HTML can consist of several runs, for instance around the bold word in
        // kBook, so checking the first run would not be enough.
        for (const auto& run : label.attributedText()->runs()) {
            ASSERT_TRUE(run.attributes.font && run.attributes.color);
            EXPECT_EQ(run.attributes.font->family, "Avenir");
            EXPECT_EQ(run.attributes.font->size, 14);
            EXPECT_EQ(*run.attributes.color, gray);
        }
        EXPECT_EQ(label.textColor(), gray);
    }

    // Pumps first, so that an alert still queued on the main loop is up. An empty result can mean
    // no alert or an alert without a message; use alert() where the difference matters.
    std::string alertMessage()
    {
        test::pump();
        auto shown = alert();
        return shown ? shown->message() : "";
    }
};

} // namespace

TEST_F(GiftCardDetail, ShowsTheCardAndOpensAndClosesItsTerms)
{
    auto screen = openDetail(kBook);
    // "Up" is the closed state of the terms: one section now, two once they are opened, and "Up"
    // again after closing.
    EXPECT_EQ(screen->checkTerm, "Up");
    EXPECT_EQ(screen->balance->text(), "1000 Coins");
    EXPECT_EQ(screen->popup.name->text(), "Book") << "the pop-up filled at load";
    EXPECT_EQ(screen->popup.value->text(), "\u20B9" "500");
    EXPECT_EQ(screen->popup.requiredBalance->text(), "1000 Coins");
    auto& table = *screen->cardDetailView;
    const auto primary = RuvoUtility::colorFromHex(kPrimary);
    EXPECT_EQ(screen->bgView->backgroundColor(), primary);
    EXPECT_EQ(screen->bgView->layer().maskedCorners, ui::Layer::kBottomLeft | ui::Layer::kBottomRight);
    EXPECT_EQ(screen->popup.buy->backgroundColor(), primary);
    EXPECT_EQ(table.layer().cornerRadius, 5);
    EXPECT_TRUE(table.clipsToBounds());
    ASSERT_EQ(table.numberOfSections(), 1);
    auto cell = card(*screen);
    ASSERT_TRUE(cell);
    // The expiry is not parsed or reformatted, so its time part and offset stay visible.
    EXPECT_EQ(cell->validity->text(), "2024-12-31T00:00:00.000+0530") << "as received";
    EXPECT_EQ(cell->currencyBal->text(), "1000");
    EXPECT_TRUE(cell->about->text().starts_with("About it")) << cell->about->text();
    expectAvenirGray(*cell->about);
    EXPECT_TRUE(cell->upBtn->isHidden());
    EXPECT_FALSE(cell->downBtn->isHidden());

    // The result of the tap tells whether the touch landed on the button, which firing the action
    // directly would not show.
    ASSERT_TRUE(ui::tap(cell->downBtn)) << "within the card's row";
    test::pump();
    ASSERT_EQ(table.numberOfSections(), 2);
    auto terms = std::dynamic_pointer_cast<GiftCardConditionCell>(table.cellForRow({ 1, 0 }));
    ASSERT_TRUE(terms);
    EXPECT_TRUE(terms->term->text().starts_with("Terms")) << terms->term->text();
    expectAvenirGray(*terms->term);
    // Opening the terms changed the table, so the card's cell is fetched again before its arrows
    // are checked.
    cell = card(*screen);
    EXPECT_FALSE(cell->upBtn->isHidden());
    EXPECT_TRUE(cell->downBtn->isHidden());

    ASSERT_TRUE(ui::tap(cell->upBtn));
    test::pump();
    EXPECT_EQ(table.numberOfSections(), 1);
    EXPECT_EQ(screen->checkTerm, "Up");
}

TEST_F(GiftCardDetail, ThePopupOpensOnlyWithinTheBalance)
{
    struct Case {
        const char* balance;
        const char* price;
        bool opens;
    };
    // An empty balance counts as 0: a price of 1 is refused and a price of 0 opens. "1000 Coins"
    // counts as 1000, so 1000 opens and 1001 does not; the balance has to be at least the price.
    const Case cases[] = {
        { "", "1", false }, { "", "0", true }, { "1000 Coins", "1000", true }, { "1000 Coins", "1001", false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.balance) + " / " + c.price);
        auto screen = openDetail(std::string(R"({"is_active":true,"sku":"S","value":"1","currency_req":)") + c.price + "}",
            0, c.balance);
        card(*screen)->currency->sendActions(ui::ControlEvent::TouchUpInside);
        EXPECT_EQ(!screen->popup.buyGiftCard->isHidden(), c.opens);
        EXPECT_EQ(!screen->popup.transparent->isHidden(), c.opens);
        EXPECT_EQ(alertMessage(), c.opens ? "" : "Not enough balance");
        // An alert left up would be read as the next case's result.
        if (auto shown = alert())
            shown->dismiss(false);
        host.navigation->popViewController(false);
    }
    test::settleRequests();
    EXPECT_EQ(requestsTo("/api/v1/web_wallet"), 0) << "the detail never asks for the wallet";
}

TEST_F(GiftCardDetail, BuyClosesThePopupFirstAndSendsEmptyFields)
{
    sandbox().script("POST", "/api/buy_gift_cards", { 200, R"({"success":false})" });
    auto screen = openDetail(kBook);
    card(*screen)->currency->sendActions(ui::ControlEvent::TouchUpInside);
    screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
    // Checked before the loop is pumped, so the pop-up must close during the press itself and not
    // when the reply comes.
    EXPECT_TRUE(screen->popup.buyGiftCard->isHidden());
    EXPECT_TRUE(screen->popup.transparent->isHidden());
    auto request = sandbox().waitForRequest("POST", "/api/buy_gift_cards", 10);
    ASSERT_TRUE(request);
    // Unlike the list, the detail sends an empty name and e-mail instead of refusing them. The
    // price sent is the card's value, 500, not the 1000 coins it costs. Comparing parsed JSON
    // makes the order of the members irrelevant.
    EXPECT_EQ(nlohmann::json::parse(request->body),
        (nlohmann::json { { "name", "" }, { "email", "" }, { "sku", "BK-500" }, { "price", "500" } }));
}

TEST_F(GiftCardDetail, ACardWithoutItsCodesIsNotSold)
{
    // A card without currency_req costs 0, so even "0 Coins" opens the pop-up and the refusal has
    // to come from buy.
    auto screen = openDetail(R"({"is_active":true,"name":"Nameless"})", 0, "0 Coins");
    card(*screen)->currency->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_FALSE(screen->popup.buyGiftCard->isHidden());
    log::Capture console;
    screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_TRUE(screen->popup.buyGiftCard->isHidden());
    EXPECT_EQ(alertMessage(), "This gift card is not available");
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->actionTitles(), (std::vector<std::string> { "OK" }));
    test::settleRequests();
    const auto lines = console.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("buy_gift_cards") != std::string::npos; }),
        1);
    EXPECT_EQ(requestsTo("/api/buy_gift_cards"), 0);
}

TEST_F(GiftCardDetail, BuyingOfflineClosesThePopupAndReturnsToTheList)
{
    auto screen = openDetail(kBook);
    card(*screen)->currency->sendActions(ui::ControlEvent::TouchUpInside);
    // The connection goes after the pop-up has opened, so it is buy that has to notice.
    setOnline(false);
    screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_TRUE(screen->popup.buyGiftCard->isHidden());
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), "No Internet Connection");
    EXPECT_TRUE(alert()->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    test::settleRequests();
    EXPECT_EQ(requestsTo("/api/buy_gift_cards"), 0);
}

TEST_F(GiftCardDetail, EveryReplyWithAMessageShowsItAndChangesNothingElse)
{
    for (const char* success : { "true", "false" }) {
        SCOPED_TRACE(success);
        // The delay of 0.3 keeps the first purchase running while the second press arrives; an
        // immediate reply could let both through.
        sandbox().script("POST", "/api/buy_gift_cards",
            { 200, std::string(R"({"success":)") + success + R"(,"message":"M"})", {}, 0.3 });
        // The log outlasts a case, so without this the second case would count two purchases.
        sandbox().clearRequests();
        auto screen = openDetail(kBook);
        screen->popup.nameFld->setText("Asha");
        screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
        screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
        ASSERT_TRUE(test::pumpUntil([&] { return alertMessage() == "M"; }));
        test::settleRequests();
        EXPECT_EQ(requestsTo("/api/buy_gift_cards"), 1) << "one purchase at a time";
        EXPECT_EQ(screen->popup.nameFld->text(), "Asha");
        EXPECT_EQ(host.navigation->topViewController(), screen);
        ASSERT_TRUE(alert());
        alert()->dismiss(false);
        host.navigation->popViewController(false);
    }
}

// Buy closes the pop-up, so the user may open it again and buy for someone
// else while the first purchase runs: that second buy used to be neither sent
// nor answered.
TEST_F(GiftCardDetail, ABuyFromAPopupOpenedAgainWhileOnePurchaseRunsIsSent)
{
    sandbox().scriptSequence("POST", "/api/buy_gift_cards",
        { { .status = 200, .body = R"({"success":true,"message":"Sent to Asha"})", .heldUntil = "Asha" },
            { .status = 200, .body = R"({"success":true,"message":"Sent to Ben"})", .heldUntil = "Ben" } });
    auto screen = openDetail(kBook);
    // The ASSERT inside leaves the lambda only; the test itself goes on.
    const auto buyFor = [&](const std::string& name, const std::string& email) {
        card(*screen)->currency->sendActions(ui::ControlEvent::TouchUpInside);
        ASSERT_FALSE(screen->popup.buyGiftCard->isHidden());
        screen->popup.nameFld->setText(name);
        screen->popup.emailFld->setText(email);
        screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
    };
    buyFor("Asha", "asha@example.com");
    ASSERT_TRUE(sandbox().waitForRequest("POST", "/api/buy_gift_cards", 10));
    buyFor("Ben", "ben@example.com");
    // This press comes from the same opening of the pop-up as Ben's first, so it must be dropped,
    // although Ben's first was let through while Asha's purchase ran.
    screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_TRUE(test::pumpUntil([] { return requestsTo("/api/buy_gift_cards") == 2; }));
    const auto second = lastRequestTo("/api/buy_gift_cards");
    ASSERT_TRUE(second);
    EXPECT_EQ(nlohmann::json::parse(second->body),
        (nlohmann::json { { "name", "Ben" }, { "email", "ben@example.com" }, { "sku", "BK-500" }, { "price", "500" } }));

    // The replies are held by name, which fixes the order in which they land. Each alert is closed
    // with OK before the next release, otherwise the wait would be met by the old alert.
    for (const char* name : { "Asha", "Ben" }) {
        sandbox().release(name);
        ASSERT_TRUE(test::pumpUntil([&] { return alert() != nullptr; })) << name;
        EXPECT_EQ(alertMessage(), std::string("Sent to ") + name);
        EXPECT_TRUE(screen->popup.buyGiftCard->isHidden());
        alert()->tap("OK");
    }
    test::settleRequests();
    EXPECT_EQ(requestsTo("/api/buy_gift_cards"), 2) << "a double tap on Ben's buy sent once";
}

// The purchase holds the detail weakly: closed while it runs, the screen goes
// at once and the late reply shows nothing.
TEST_F(GiftCardDetail, AClosedDetailIsNotKeptAliveByItsPurchase)
{
    sandbox().script("POST", "/api/buy_gift_cards", { 200, R"({"success":true,"message":"M"})", {}, 1 });
    std::weak_ptr<GiftCardDetailVC> weak;
    {
        auto screen = openDetail(kBook);
        screen->popup.buy->sendActions(ui::ControlEvent::TouchUpInside);
        ASSERT_TRUE(sandbox().waitForRequest("POST", "/api/buy_gift_cards", 10));
        host.navigation->popViewController(false);
        weak = screen;
    }
    // Checked while the reply is still outstanding. After settling, a purchase that had kept the
    // screen alive would have let go of it and gone unnoticed.
    EXPECT_TRUE(weak.expired());
    test::settleRequests();
    EXPECT_FALSE(host.navigation->presentedViewController());
}

TEST_F(GiftCardDetail, WithoutItsCardNothingCanBeBought)
{
    // One step outside a one-card list on either side; 0 is its only valid index.
    for (std::int64_t index : { -1, 1 }) {
        auto screen = openDetail(kBook, index);
        EXPECT_EQ(screen->popup.name->text(), "") << index;
        ASSERT_EQ(screen->cardDetailView->numberOfSections(), 1);
        auto cell = card(*screen);
        ASSERT_TRUE(cell);
        cell->currency->sendActions(ui::ControlEvent::TouchUpInside);
        EXPECT_TRUE(screen->popup.buyGiftCard->isHidden());
        host.navigation->popViewController(false);
    }
}

TEST_F(GiftCardDetail, DimmingTapKeepsTheFieldsAndReturnMovesOn)
{
    auto screen = openDetail(kBook);
    card(*screen)->currency->sendActions(ui::ControlEvent::TouchUpInside);
    screen->popup.nameFld->setText("Asha");
    // On the dim above the pop-up, which covers the dim's centre.
    EXPECT_TRUE(ui::tap(screen->popup.transparent, { 10, screen->popup.buyGiftCard->frame().y() / 2 }));
    EXPECT_TRUE(screen->popup.buyGiftCard->isHidden());
    // The list screen empties the fields on the same tap; here they stay.
    EXPECT_EQ(screen->popup.nameFld->text(), "Asha");

    card(*screen)->currency->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_TRUE(screen->popup.nameFld->becomeFirstResponder());
    // The typed line break stands for the Return key: it moves from name to e-mail, and from
    // e-mail it leaves no field focused.
    EXPECT_TRUE(screen->popup.nameFld->type("\n"));
    EXPECT_TRUE(screen->popup.emailFld->isFirstResponder());
    EXPECT_TRUE(screen->popup.emailFld->type("\n"));
    EXPECT_FALSE(ui::View::firstResponder());
}
