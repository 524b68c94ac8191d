/*
 * Tests the wallet's transactions screen against scripted sandbox replies, from the request it
 * sends to the header, rows, alerts and next screen that result. A test scripts the wallet and the
 * logs, opens the screen from a wallet card or through the facade, pumps the main loop until a
 * visible change shows that a reply was handled, and then checks it. Where the order of replies
 * matters, one of them is held under a name and released later. Many tests run a table of cases on
 * one sandbox and one navigation stack, so a round starts by clearing requests or scripts where it
 * counts them, and ends by popping its screens.
 */
#include "WalletScreenFixture.h"

#include "core/RuvoUtility.h"
#include "support/WindowFaults.h"
#include "wallet/GiftCardVC.h"
#include "wallet/WalletEntryStyle.h"
#include "wallet/WalletRedeemVC.h"
#include "wallet/WalletTransactionCell.h"
#include "wallet/WalletTransactionVC.h"

#include <ruvo/RuvoSDKClosedListener.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Touch.h>

using namespace ruvo;

namespace {

// Decoded directly from this string, the icon keeps {{base}} as written, which
// RedeemRoutesByCurrency relies on when it checks the icon handed to the gift cards.
const char* kCashWallet = R"({"reward_type":"Cash","balance":500,"is_redeemable":true,"reward_icon":"{{base}}/images/cash.png"})";
// Coins carry no is_redeemable, unlike cash: for them the button depends on the wallet's active
// currency, as HeaderFollowsTheCurrencyRules shows.
const char* kCoinsWallet = R"({"reward_type":"Coins","balance":1500,"reward_icon":"{{base}}/images/coin.png"})";

// Takes log objects already joined by commas; an empty string gives a valid reply with no logs.
// The is_redeemable member has to stay, since a logs reply without it does not decode.
std::string logs(const std::string& entries)
{
    return R"({"success":true,"is_redeemable":true,"all_logs":[)" + entries + "]}";
}

// Adds to the wallet fixture what the transactions screen needs: scripted logs, a way to open it
// as a card does, a look at the currency last asked for, and a second appearance.
class TransactionsScreen : public test::WalletScreenFixture {
protected:
    // The path is scripted without a query, so the same reply answers for whichever currency the
    // screen asks. Tests that need a reply per currency script the full path with its prize_type
    // instead.
    static void scriptLogs(const std::string& body, int status = 200)
    {
        sandbox().script("GET", "/api/web_cash_transactions", { status, body });
    }

    // Fails the test when the body does not decode, but still returns an empty wallet, so the
    // caller gets a value and the failure is reported instead of a crash.
    static RuvoWalletModel decodedWallet(const std::string& body)
    {
        auto wallet = json::Decoder::decode<RuvoWalletModel>(body);
        EXPECT_TRUE(wallet);
        return wallet.value_or(RuvoWalletModel {});
    }

    // As a wallet card opens it: a copy of the reply and the entry's index.
    std::shared_ptr<WalletTransactionVC> openFromCard(const std::string& walletBody, std::int64_t index)
    {
        // The lambda below may capture this local by reference because open runs it before pushing
        // the screen and returning. The properties are therefore set before the screen first
        // appears.
        auto held = decodedWallet(walletBody);
        return open<WalletTransactionVC>("WalletTransactionVC", [&](WalletTransactionVC& screen) {
            screen.jsonData = held;
            screen.getindex = index;
        });
    }

    // Gives the currency of the latest logs request exactly as it was sent, still encoded.
    // "(none)" means there was no such request or no such parameter, while an empty string means
    // the parameter was sent empty; the tests tell the two apart.
    static std::string lastPrizeType()
    {
        std::string target;
        for (const auto& request : sandbox().requests())
            if (request.path == "/api/web_cash_transactions")
                target = request.target;
        // The value starts 11 characters on, the length of "prize_type=", and runs to the end of
        // the target. From "?page=1&prize_type=Gold%20Coins" it takes "Gold%20Coins"; a parameter
        // added after it would be taken along.
        const auto at = target.find("prize_type=");
        return at == std::string::npos ? "(none)" : target.substr(at + 11);
    }

    // The result is null when the table gives no cell for the row or one of another class, so
    // assert on it before reading labels where the row may be missing.
    static std::shared_ptr<WalletTransactionCell> row(const WalletTransactionVC& screen, int index)
    {
        return std::dynamic_pointer_cast<WalletTransactionCell>(
            screen.transactionsListView->cellForRow({ 0, index }));
    }

    // Covers the screen with an empty one and uncovers it again, which makes the same instance
    // appear a second time. That is what sends its requests again while it keeps the wallet and
    // logs it holds.
    void comeBack(const std::shared_ptr<WalletTransactionVC>& screen)
    {
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popToViewController(screen, false);
    }
};

} // namespace

// The exact text "true" makes a credit; "True", "no", "false" and a missing is_earned all make a
// debit. The side also picks the reference, so a debit shows DB1 even when CR1 is present. A
// missing value reads as 0 and a missing reference as #Ruvo.
TEST_F(TransactionsScreen, RowsShowSignColourReferenceAndDate)
{
    struct Case {
        const char* log;
        const char* points;
        const char* colour;
        const char* reference;
    };
    const Case cases[] = {
        { R"({"is_earned":"true","value":250,"credit_reference":"CR1","debit_reference":"DB1"})", "+ \u20B9" "250",
            "#407b07", "#CR1" },
        { R"({"value":250,"credit_reference":"CR1","debit_reference":"DB1"})", "- \u20B9" "250", "#db2609", "#DB1" },
        { R"({"is_earned":"false","value":250,"credit_reference":"CR1","debit_reference":"DB1"})", "- \u20B9" "250",
            "#db2609", "#DB1" },
        { R"({"is_earned":"True","value":250,"credit_reference":"CR1","debit_reference":"DB1"})", "- \u20B9" "250",
            "#db2609", "#DB1" },
        { R"({"is_earned":"true"})", "+ \u20B9" "0", "#407b07", "#Ruvo" },
        { R"({"is_earned":"no","value":7})", "- \u20B9" "7", "#db2609", "#Ruvo" },
    };
    // The logs are joined in the order of the cases and sent as one reply, so row i belongs to
    // case i.
    std::string entries;
    for (const auto& c : cases)
        entries += (entries.empty() ? "" : ",") + std::string(c.log);
    scriptLogs(logs(entries));
    auto screen = openFromCard(wallet(kCashWallet), 0);
    ASSERT_TRUE(test::pumpUntil([&] { return screen->transactionsListView->numberOfRows(0) == 6; }));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(cases[i].log);
        auto cell = row(*screen, i);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->points->text(), cases[i].points);
        EXPECT_EQ(cell->points->textColor(), RuvoUtility::colorFromHex(cases[i].colour));
        EXPECT_EQ(cell->credit->text(), cases[i].reference);
    }
}

// Every row used to read "+ ₹" whatever the wallet: under a "1500 Coins"
// header a coin credit read "+ ₹250". The rows write amounts as the header
// does, in the currency whose logs they are, and read whole.
TEST_F(TransactionsScreen, RowsShowAmountsAsTheHeaderDoes)
{
    struct Case {
        const char* what;
        // Kept as a function because the screen must open after the round's scripts are in place;
        // opened while the table is built, it would ask before there was a reply for it.
        std::function<std::shared_ptr<WalletTransactionVC>()> openScreen;
        const char* header; // "" while the screen holds no wallet
        const char* credit;
        const char* debit;
    };
    // The rupee sign belongs to the exact name "Cash". Lower-case "cash" is written like any other
    // currency, after the number, so a balance of 9 reads "9 cash" and a credit "+ 250 cash".
    const Case cases[] = {
        { "a cash card", [&] { return openFromCard(wallet(std::string(kCoinsWallet) + "," + kCashWallet), 1); },
            "\u20B9" "500", "+ \u20B9" "250", "- \u20B9" "12500" },
        { "a coins card", [&] { return openFromCard(wallet(std::string(kCoinsWallet) + "," + kCashWallet), 0); },
            "1500 Coins", "+ 250 Coins", "- 12500 Coins" },
        { "a card of lower-case cash", [&] { return openFromCard(wallet(R"({"reward_type":"cash","balance":9})"), 0); },
            "9 cash", "+ 250 cash", "- 12500 cash" },
        { "the facade on coins, before its wallet",
            [&] {
                // This facade call does not push the screen before it returns, so the main loop is
                // pumped until the push is seen.
                Ruvo::sharedInstance().openTransactionPage("Coins");
                EXPECT_TRUE(test::pumpUntil([&] { return pushed<WalletTransactionVC>() != nullptr; }));
                return pushed<WalletTransactionVC>();
            },
            "", "+ 250 Coins", "- 12500 Coins" },
    };
    // In the order of the two scripted logs, credit first, as are the amounts and references
    // below.
    const std::string colours[] = { "#407b07", "#db2609" };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().clearScripts();
        sandbox().clearRequests();
        // The wallet's refresh lands once the logs are shown: the facade's
        // screen has no header until then.
        sandbox().script("GET", "/api/v1/web_wallet",
            { .status = 200, .body = wallet(kCoinsWallet), .heldUntil = "wallet" });
        scriptLogs(logs(R"({"is_earned":"true","value":250,"credit_reference":"CR1"},)"
                        R"({"is_earned":"false","value":12500,"debit_reference":"DB1"})"));
        auto screen = c.openScreen();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(test::pumpUntil([&] { return screen->transactionsListView->numberOfRows(0) == 2; }));
        // With the refresh still held, a card's screen shows the balance it was handed, while the
        // facade's screen has no wallet and so an empty header. Its rows must already name the
        // currency, taken from the one it was opened with.
        EXPECT_EQ(screen->balance->text(), c.header);
        const std::string amounts[] = { c.credit, c.debit };
        const std::string references[] = { "#CR1", "#DB1" };
        for (int i = 0; i < 2; ++i) {
            auto cell = row(*screen, i);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->points->text(), amounts[i]);
            EXPECT_EQ(cell->points->textColor(), RuvoUtility::colorFromHex(colours[i]));
            EXPECT_EQ(cell->credit->text(), references[i]);
        }
        // An empty string means no faults were found in the window. The debit of 12500 gives the
        // check a wider amount than the credit of 250.
        EXPECT_EQ(test::windowFaults(*host.window), "") << "the amounts read whole";
        // Lets the held refresh go and waits for the traffic to end before the next round, which
        // clears the sandbox and holds a reply under the same name again.
        sandbox().release("wallet");
        host.navigation->popToViewController(host.root, false);
        test::settleRequests();
    }
}

// Times are moved to India's offset of five and a half hours: 09:37 at +0000 becomes 3:07 PM,
// while 09:37 at +0530 stays 9:37 AM. A date that cannot be read, or none at all, leaves the label
// empty and the row in place. The month name and the AM or PM depend on the locale the fixture
// sets.
TEST_F(TransactionsScreen, RowDatesAreShownInIndiasTime)
{
    const std::pair<const char*, const char*> cases[] = {
        { R"("created_at":"2024-03-05T09:37:00.000+0000","message":"Won")", "05 March 2024, 3:07 PM" },
        { R"("created_at":"2024-03-05T09:37:00.000+0530")", "05 March 2024, 9:37 AM" },
        { R"("created_at":"yesterday")", "" },
        { R"("value":1)", "" },
    };
    std::string entries;
    // The cases hold members without braces; the first is opened with a brace and the later ones
    // with a comma and a brace, which gives four objects in case order.
    for (const auto& [log, shown] : cases)
        entries += (entries.empty() ? "{" : ",{") + std::string(log) + "}";
    scriptLogs(logs(entries));
    auto screen = openFromCard(wallet(kCashWallet), 0);
    ASSERT_TRUE(test::pumpUntil([&] { return screen->transactionsListView->numberOfRows(0) == 4; }));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(row(*screen, i)->dateLbl->text(), cases[i].second) << cases[i].first;
    }
    EXPECT_EQ(row(*screen, 0)->message->text(), "Won");
    EXPECT_EQ(row(*screen, 1)->message->text(), "");
}

// Sent raw, the & would end the value after A and the + could be read as a space, so the server
// would look up another currency. An empty currency still sends the parameter, with nothing after
// the equals sign.
TEST_F(TransactionsScreen, PrizeTypeIsEncodedAsAQueryValue)
{
    const std::pair<const char*, const char*> cases[] = {
        { "Gold Coins", "Gold%20Coins" }, { "A&B", "A%26B" }, { "A+B", "A%2BB" }, { "", "" } };
    // This refused reply brings no entries, so the currency set on the screen is the one there is
    // to ask for.
    scriptWallet(R"({"success":false})");
    for (const auto& [type, sent] : cases) {
        SCOPED_TRACE(type);
        // Cleared in every round, so that a count of one below means this round's request and not
        // one from the case before.
        sandbox().clearRequests();
        auto screen = open<WalletTransactionVC>("WalletTransactionVC",
            [type](WalletTransactionVC& screen) { screen.rewardType = type; });
        ASSERT_TRUE(test::pumpUntil([] { return requestsTo("/api/web_cash_transactions") == 1; }));
        EXPECT_EQ(lastPrizeType(), sent);
        host.navigation->popViewController(false);
    }
}

// The card hands over a wallet, so the header needs no reply, but the logs and a fresh wallet are
// still requested. Coming back repeats the logs request although rows are already shown.
TEST_F(TransactionsScreen, FromAWalletCardTheHeaderShowsAtOnceAndEachAppearanceAsksAgain)
{
    scriptLogs(logs(R"({"is_earned":"true","value":5})"));
    auto screen = openFromCard(wallet(std::string(kCoinsWallet) + "," + kCashWallet), 1);
    // Checked before the loop is pumped: what is seen here comes from the card's copy of the
    // wallet and not from a reply.
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_FALSE(screen->transactionsListView->isHidden());
    EXPECT_EQ(screen->balance->text(), "\u20B9" "500");
    EXPECT_FALSE(screen->redeem->isHidden());
    EXPECT_TRUE(screen->redeem->isEnabled());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    ASSERT_TRUE(test::pumpUntil([&] { return screen->transactionsListView->numberOfRows(0) == 1; }));
    EXPECT_EQ(lastPrizeType(), "Cash") << "the entry's currency";
    // Sent beside the logs' request, it may reach the sandbox after their reply.
    EXPECT_TRUE(test::pumpUntil([] { return requestsTo("/api/v1/web_wallet") == 1; }))
        << "the screen refreshes its wallet";

    comeBack(screen);
    EXPECT_TRUE(test::pumpUntil([] { return requestsTo("/api/web_cash_transactions") == 2; }));
}

// Cash always shows the button, and is_redeemable decides whether it is on and in the theme colour
// or off and grey. The other currency is ruled by the active one instead: Coins show the button
// when the active label is Coins and hide it when it is Stars.
TEST_F(TransactionsScreen, HeaderFollowsTheCurrencyRules)
{
    struct Case {
        const char* what;
        std::string wallet;
        const char* balance;
        bool hidden;
        bool enabled;
        const char* colour;
    };
    // In the last case the button is hidden yet enabled and in the theme colour, so a check of
    // isEnabled alone would not notice that it cannot be seen.
    const Case cases[] = {
        { "cash, redeemable", wallet(kCashWallet), "\u20B9" "500", false, true, kPrimary },
        { "cash, not redeemable", wallet(R"({"reward_type":"Cash","balance":500,"is_redeemable":false})"),
            "\u20B9" "500", false, false, "#d8d8d8" },
        { "active currency", wallet(kCoinsWallet, R"("active_currency":{"label":"Coins"})"), "1500 Coins", false, true,
            kPrimary },
        { "another currency", wallet(kCoinsWallet, R"("active_currency":{"label":"Stars"})"), "1500 Coins", true, true,
            kPrimary },
    };
    scriptLogs(logs(""));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The header is read directly after opening, from the wallet handed over, and the screen
        // is popped before the loop runs, so no refresh can change what is compared.
        auto screen = openFromCard(c.wallet, 0);
        EXPECT_EQ(screen->balance->text(), c.balance);
        EXPECT_EQ(screen->redeem->isHidden(), c.hidden);
        EXPECT_EQ(screen->redeem->isEnabled(), c.enabled);
        EXPECT_EQ(screen->redeem->backgroundColor(), RuvoUtility::colorFromHex(c.colour));
        host.navigation->popViewController(false);
    }
}

// Cash goes on to the redemption with the wallet and the entry's index, other currencies to the
// gift cards with the balance as text and the icon.
TEST_F(TransactionsScreen, RedeemRoutesByCurrency)
{
    scriptLogs(logs(""));
    bool animated = false;
    // The route ignores case although the amounts do not: lower-case "cash" is written as a name
    // after the number but still leads to the cash redemption.
    for (const char* cash : { "Cash", "cash" }) {
        auto screen = openFromCard(wallet(std::string(kCoinsWallet) + R"(,{"reward_type":")" + cash + R"(","balance":9})",
                                       R"("active_currency":{"label":"cash"})"),
            1);
        // The event is sent to the button itself, so the test is about the route alone; whether a
        // user could reach the button is covered by the tests that use tap.
        screen->redeem->sendActions(ui::ControlEvent::TouchUpInside);
        auto redeem = pushed<WalletRedeemVC>(&animated);
        ASSERT_TRUE(redeem) << cash;
        EXPECT_TRUE(animated);
        EXPECT_EQ(redeem->getindex, 1);
        ASSERT_TRUE(redeem->jsonWallet && redeem->jsonWallet->wallet_data);
        // The whole wallet is passed on, coins included; with the cash entry alone, index 1 would
        // point past the end.
        EXPECT_EQ(redeem->jsonWallet->wallet_data->size(), 2u);
        host.navigation->popToViewController(host.root, false);
    }

    auto screen = openFromCard(wallet(kCoinsWallet), 0);
    screen->redeem->sendActions(ui::ControlEvent::TouchUpInside);
    // The helper looks at the last push and casts it, so this is null if the button led to any
    // other screen.
    auto gifts = pushed<GiftCardVC>(&animated);
    ASSERT_TRUE(gifts);
    EXPECT_TRUE(animated);
    EXPECT_EQ(gifts->giftCardBalance, "1500 Coins");
    EXPECT_EQ(gifts->rewardIcon, "{{base}}/images/coin.png") << "the entry's icon as the reply held it";
}

// Without a wallet the screen cannot tell whether it may be redeemed.
TEST_F(TransactionsScreen, WithoutAWalletRedeemIsOff)
{
    // Offline, no wallet can arrive, which keeps the screen in the state tested here for the whole
    // round.
    setOnline(false);
    for (const char* type : { "Cash", "cash", "Coins", "" }) {
        SCOPED_TRACE(type);
        auto screen = open<WalletTransactionVC>("WalletTransactionVC",
            [type](WalletTransactionVC& screen) { screen.rewardType = type; });
        EXPECT_FALSE(screen->redeem->isEnabled());
        EXPECT_EQ(screen->redeem->backgroundColor(), RuvoUtility::colorFromHex("#d8d8d8"));
        // A tap on a disabled button reports false, and the screen on top must still be this one,
        // so nothing was pushed by it.
        EXPECT_FALSE(ui::tap(screen->redeem));
        EXPECT_EQ(host.navigation->topViewController(), screen);
        host.navigation->popToViewController(host.root, false);
    }
    // Anything already on its way gets time to reach the sandbox before the log of requests is
    // found empty.
    test::settleRequests();
    EXPECT_TRUE(sandbox().requests().empty()) << "offline, nothing is sent";
}

// The logs land while the wallet is held, so the list shows without a header and with Redeem off.
// The wallet's arrival alone must then fill the header and settle the button, with no new
// appearance in between.
TEST_F(TransactionsScreen, LogsBeforeTheWalletTheHeaderAndRedeemFollowTheWalletWhenItComes)
{
    for (const bool redeemable : { false, true }) {
        SCOPED_TRACE(redeemable);
        sandbox().clearScripts();
        sandbox().clearRequests();
        // Built in each round because is_redeemable is what varies; the rest of the entry stays
        // the same, so a difference in the button comes from that member.
        const std::string cash = R"({"reward_type":"Cash","balance":500,"is_redeemable":)"
            + std::string(redeemable ? "true" : "false") + "}";
        sandbox().script("GET", "/api/v1/web_wallet",
            { .status = 200, .body = wallet(std::string(kCoinsWallet) + "," + cash), .heldUntil = "wallet" });
        scriptLogs(logs(R"({"is_earned":"true","value":1})"));
        Ruvo::sharedInstance().openTransactionPage("Cash");
        ASSERT_TRUE(test::pumpUntil([&] { return pushed<WalletTransactionVC>() != nullptr; }));
        auto screen = pushed<WalletTransactionVC>();
        // The loader goes away with the logs and does not wait for the wallet, which is how the
        // test knows the first half is over.
        ASSERT_TRUE(test::pumpUntil([&] { return screen->loaderLbl->isHidden(); })) << "the logs are in";
        ASSERT_FALSE(screen->jsonData) << "the wallet is still on its way";
        EXPECT_EQ(screen->balance->text(), "");
        EXPECT_FALSE(ui::tap(screen->redeem)) << "redeem is off meanwhile";

        sandbox().release("wallet");
        ASSERT_TRUE(test::pumpUntil([&] { return screen->jsonData.has_value(); }));
        // The facade was given a name and no index; 1 is the place where "Cash" was found in the
        // wallet, after the coins at 0.
        EXPECT_EQ(screen->getindex, 1);
        EXPECT_EQ(screen->balance->text(), "\u20B9" "500") << "the header fills as the wallet arrives";
        EXPECT_EQ(screen->redeem->isEnabled(), redeemable);
        EXPECT_EQ(screen->redeem->backgroundColor(), RuvoUtility::colorFromHex(redeemable ? kPrimary : "#d8d8d8"));
        EXPECT_EQ(ui::tap(screen->redeem), redeemable);
        // When the tap is refused, the last push is still the transactions screen, which the cast
        // to WalletRedeemVC turns into null.
        EXPECT_EQ(pushed<WalletRedeemVC>() != nullptr, redeemable);
        host.navigation->popToViewController(host.root, false);
    }
}

// Two logs requests overlap and their replies land in reverse order. The reply to the older one
// must not replace what the newer one brought.
TEST_F(TransactionsScreen, OpenedWithoutACurrencyOnlyTheLatestLogsAreShown)
{
    // The first request, for no currency, answers last: after the reply to
    // the next appearance's, for the first entry's currency.
    scriptWallet(wallet(std::string(kCoinsWallet) + "," + kCashWallet));
    // Scripted with the full query so that the two currencies get different replies: three rows
    // for the empty one, a single row for Coins. The number of rows then tells which reply is on
    // the list.
    sandbox().script("GET", "/api/web_cash_transactions?page=1&prize_type=",
        { .status = 200, .body = logs(R"({"value":1},{"value":2},{"value":3})"), .heldUntil = "first" });
    sandbox().script("GET", "/api/web_cash_transactions?page=1&prize_type=Coins",
        { 200, logs(R"({"is_earned":"true","value":9})") });
    Ruvo::sharedInstance().openTransactionPage("");
    ASSERT_TRUE(test::pumpUntil([&] { return pushed<WalletTransactionVC>() != nullptr; }));
    auto screen = pushed<WalletTransactionVC>();
    // The first request must have reached the sandbox before the screen appears again, or the two
    // could arrive in the other order.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/web_cash_transactions", 10));
    // The wallet turns the empty currency into that of its first entry, so the next appearance
    // asks for Coins. Returning before it came would ask for no currency a second time.
    ASSERT_TRUE(test::pumpUntil([&] { return screen->jsonData.has_value(); }));
    comeBack(screen);
    ASSERT_TRUE(test::pumpUntil([&] { return screen->transactionsListView->numberOfRows(0) == 1; }));
    EXPECT_EQ(lastPrizeType(), "Coins");
    sandbox().release("first");
    test::settleRequests();
    // Three rows here would mean the late reply had been taken.
    ASSERT_EQ(screen->transactionsListView->numberOfRows(0), 1) << "the Coins logs stay";
    EXPECT_EQ(row(*screen, 0)->points->text(), "+ 9 Coins");
    EXPECT_EQ(screen->balance->text(), "1500 Coins");
}

// Coming back while the first appearance's logs are on their way, and the
// return's request fails: the earlier logs used to be dropped as soon as the
// later request began, and the list stayed empty. Logs of a currency no
// longer asked for stay dropped.
// A later request that fails, or is refused, leaves the earlier logs to show
// when they land. A refusal used to count as the reply shown: the slower
// logs were dropped and the list stayed empty although the server sent them.
TEST_F(TransactionsScreen, ALaterRequestThatFailsOrIsRefusedLeavesTheEarlierLogsOfTheSameCurrency)
{
    const std::string logsOf = "/api/web_cash_transactions?page=1&prize_type=";
    // Held, so that it is still outstanding when the screen comes back and sends its second
    // request. Its three logs are the rows expected whenever the later reply brings none.
    const sandbox::ScriptedReply earlier { .status = 200, .body = logs(R"({"value":1},{"value":2},{"value":3})"),
        .heldUntil = "earlier" };
    const std::string undecodable = "<html>";
    // Kept to restore the address, which the case without a connection changes for a moment.
    const auto server = Ruvo::MAIN_URL.get();
    const struct {
        const char* what;
        std::string opened; // the currency the page is opened on
        std::string later; // the one the return asks for
        std::string laterBody; // empty: no connection
        int rows;
    } cases[] = {
        { "logs that do not decode", "Cash", "Cash", undecodable, 3 },
        { "no connection", "Cash", "Cash", "", 3 },
        { "a refusal", "Cash", "Cash", R"({"success":false,"is_redeemable":false})", 3 },
        { "a refusal with a message", "Cash", "Cash", R"({"success":false,"is_redeemable":false,"message":"Not now"})", 3 },
        { "another currency's logs that do not decode", "", "Coins", undecodable, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().clearScripts();
        sandbox().clearRequests();
        scriptWallet(wallet(std::string(kCoinsWallet) + "," + kCashWallet));
        const sandbox::ScriptedReply later { 200, c.laterBody };
        // Both requests have the same address when the currency stays the same, so the replies are
        // told apart by their order: the first request gets the held one, the next the failing
        // one. Different currencies have different addresses and can be scripted separately.
        if (c.opened == c.later) {
            sandbox().scriptSequence("GET", logsOf + c.opened, { earlier, later });
        } else {
            sandbox().script("GET", logsOf + c.opened, earlier);
            sandbox().script("GET", logsOf + c.later, later);
        }
        Ruvo::sharedInstance().openTransactionPage(c.opened);
        ASSERT_TRUE(test::pumpUntil([&] { return pushed<WalletTransactionVC>() != nullptr; }));
        auto screen = pushed<WalletTransactionVC>();
        ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/web_cash_transactions", 10));
        // The wallet decides the currency of the return's request.
        ASSERT_TRUE(test::pumpUntil([&] { return screen->jsonData.has_value(); }));
        // An empty body is the table's mark for no connection; its scripted reply is not fetched,
        // since the request goes to another address.
        const bool noConnection = c.laterBody.empty();
        if (noConnection)
            Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/");
        // The request takes its address while the screen appears, so the changed one is needed
        // during this call and is put back directly after it.
        comeBack(screen);
        Ruvo::MAIN_URL.set(server);
        // The later reply handled, the earlier logs land.
        test::settleRequests(1);
        // The earlier reply is let go after the later one was dealt with, so a screen that gave up
        // on it when the later request began or failed would show no rows.
        sandbox().release("earlier");
        test::settleRequests();

        // A request that found no server is not in the sandbox's log, where the last entry would
        // still be that of the first appearance.
        if (!noConnection) {
            EXPECT_EQ(lastPrizeType(), c.later);
        }
        // The refusal with a message puts up an alert, which has to be closed before the screens
        // are popped.
        if (auto shown = alert())
            shown->tap("OK");
        // Three rows when both requests were for Cash. Zero in the last case: the page was opened
        // on no currency and came back asking for Coins, so the first logs no longer belong to it
        // even though the Coins reply failed.
        EXPECT_EQ(screen->transactionsListView->numberOfRows(0), c.rows);
        EXPECT_TRUE(screen->loaderLbl->isHidden());
        EXPECT_FALSE(screen->transactionsListView->isHidden());
        host.navigation->popToViewController(host.root, false);
    }
}

// A refused reload used to replace the held logs without reloading the
// table: the rows built as the list scrolled showed another reply's amounts
// (or a reused row's), under the count of the logs before.
TEST_F(TransactionsScreen, ARefusedReloadLeavesTheHeldLogsOnEveryRow)
{
    // Makes count credits with rising values, so that a row can be recognised by its amount:
    // numbered(1, 30) runs from 1 to 30 and numbered(100, 40) from 100 to 139.
    const auto numbered = [](int first, int count) {
        std::string entries;
        for (int value = first; value < first + count; ++value)
            entries += (entries.empty() ? "" : ",") + (R"({"is_earned":"true","value":)" + std::to_string(value) + "}");
        return entries;
    };
    struct Case {
        const char* what;
        std::string refusal;
        const char* alert;
    };
    // The refusals bring more logs than are held, fewer, or none. Their values start at 100, above
    // the highest held value of 30, so an amount from the wrong reply cannot pass for a held one.
    // A null alert means that none may appear.
    const Case cases[] = {
        { "with a message and logs of its own",
            R"({"success":false,"is_redeemable":false,"message":"Not now","all_logs":[)" + numbered(100, 40) + "]}",
            "Not now" },
        { "without a message, with logs", R"({"success":false,"is_redeemable":false,"all_logs":[)" + numbered(100, 5) + "]}",
            nullptr },
        { "with a message, no logs", R"({"success":false,"is_redeemable":false,"message":"Not now"})", "Not now" },
    };
    constexpr int kHeld = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().clearRequests();
        const std::string logsOf = "/api/web_cash_transactions?page=1&prize_type=Cash";
        // The first appearance gets the held logs and the return gets the refusal; the address is
        // the same, so the order of the replies matters.
        sandbox().scriptSequence("GET", logsOf, { { 200, logs(numbered(1, kHeld)) }, { 200, c.refusal } });
        auto screen = openFromCard(wallet(kCashWallet), 0);
        ASSERT_TRUE(test::pumpUntil([&] { return screen->transactionsListView->numberOfRows(0) == kHeld; }));
        comeBack(screen);
        ASSERT_TRUE(test::pumpUntil([] { return requestsTo("/api/web_cash_transactions") == 2; }));
        test::settleRequests();
        auto shown = alert();
        EXPECT_EQ(shown ? shown->message() : "", c.alert ? c.alert : "");
        if (shown)
            shown->tap("OK");

        auto& table = *screen->transactionsListView;
        // The count alone would not show the fault, as it can stay at 30 while the cells read from
        // other logs; hence the look at single rows below.
        EXPECT_EQ(table.numberOfRows(0), kHeld);
        // Goes down, to the last row and back to the top, so that rows are built after the refusal
        // and not merely left over from before it.
        for (const int index : { 25, kHeld - 1, 0 }) {
            table.scrollToRow({ 0, index }, ui::TableView::ScrollPosition::Middle, false);
            auto cell = row(*screen, index);
            ASSERT_TRUE(cell) << index;
            // Values start at 1 and rows at 0, so row 25 must read 26 and the last row, 29, must
            // read 30.
            EXPECT_EQ(cell->points->text(), "+ \u20B9" + std::to_string(index + 1)) << "row " << index;
        }
        host.navigation->popToViewController(host.root, false);
    }
}

// The refreshed entry has no icon at all, so there is no picture to load in place of the old one;
// the view has to be emptied, not just left waiting for the next image.
TEST_F(TransactionsScreen, ARefreshedWalletWithoutAnIconTakesTheOldOneAway)
{
    scriptLogs(logs(""));
    sandbox().script("GET", "/api/v1/web_wallet",
        { .status = 200, .body = wallet(R"({"reward_type":"Cash","balance":700,"is_redeemable":true})"),
            .heldUntil = "refresh" });
    auto screen = openFromCard(
        wallet(R"({"reward_type":"Cash","balance":500,"reward_icon":")" + url("/images/cash.png") + R"("})"), 0);
    // The old picture must be in place before the refresh lands, otherwise an empty view at the
    // end would prove nothing.
    ASSERT_TRUE(test::pumpUntil([&] { return screen->rewardImg->image() != nullptr; })) << "the icon the card handed over";
    sandbox().release("refresh");
    // The card's entry has an icon and the refreshed one has none, so its disappearance from the
    // held wallet marks the moment the refresh was taken over.
    ASSERT_TRUE(test::pumpUntil([&] { return !screen->jsonData->wallet_data->front().reward_icon; }));
    comeBack(screen);
    ASSERT_TRUE(test::pumpUntil([] { return requestsTo("/api/web_cash_transactions") == 2; }));
    test::settleRequests();
    // 700 is the refreshed balance, against the 500 of the card, which shows that the header
    // follows the same wallet as the missing icon.
    EXPECT_EQ(screen->balance->text(), "\u20B9" "700");
    EXPECT_FALSE(screen->rewardImg->image());
}

// Going back from this screen is plain navigation inside the host's stack: the listener for
// closing must not be called.
TEST_F(TransactionsScreen, BackPopsWithoutTellingTheHost)
{
    struct Listener : RuvoSDKClosedListener {
        void onSDKClosed(const std::string&) override { ++heard; }
        int heard = 0;
    };
    auto listener = std::make_shared<Listener>();
    Ruvo::sharedInstance().setSDKClosedListener(listener);
    scriptLogs(logs(""));
    auto screen = openFromCard(wallet(kCashWallet), 0);
    EXPECT_TRUE(ui::tap(screen->backBtn));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    EXPECT_EQ(listener->heard, 0);
    // The Ruvo instance is shared by the tests of the process, so this test's listener is not left
    // on it.
    Ruvo::sharedInstance().delegate.set(nullptr);
}

TEST_F(TransactionsScreen, OpenedByCurrencyTheHeaderAndRedeemFollowTheListedCurrency)
{
    // The wallet arrives first, the logs after it.
    scriptWallet(wallet(std::string(kCoinsWallet) + "," + kCashWallet));
    sandbox().script("GET", "/api/web_cash_transactions",
        { .status = 200, .body = logs(R"({"is_earned":"true","value":1})"), .heldUntil = "logs" });
    Ruvo::sharedInstance().openTransactionPage("Cash");
    ASSERT_TRUE(test::pumpUntil([&] { return pushed<WalletTransactionVC>() != nullptr; }));
    // Starts as true, so the false checked below can come from nowhere but the recorded push.
    bool animated = true;
    auto screen = pushed<WalletTransactionVC>(&animated);
    EXPECT_FALSE(animated);
    // The wallet alone does not end the loading: until the logs land the loader stays and the list
    // is hidden.
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(screen->transactionsListView->isHidden());
    ASSERT_TRUE(test::pumpUntil([&] { return screen->jsonData.has_value(); }));
    sandbox().release("logs");
    ASSERT_TRUE(test::pumpUntil([&] { return screen->loaderLbl->isHidden(); }));
    EXPECT_EQ(lastPrizeType(), "Cash");
    EXPECT_FALSE(screen->transactionsListView->isHidden());
    EXPECT_EQ(screen->getindex, 1);
    EXPECT_EQ(screen->balance->text(), "\u20B9" "500");
    // The redemption must get the index that goes with the currency listed, 1 for cash, and not
    // the default first entry, which is coins here.
    screen->redeem->sendActions(ui::ControlEvent::TouchUpInside);
    auto redeem = pushed<WalletRedeemVC>();
    ASSERT_TRUE(redeem);
    EXPECT_EQ(redeem->getindex, 1);
    // Going back from the redemption is another appearance and sends a second logs request.
    host.navigation->popToViewController(screen, false);
    EXPECT_TRUE(test::pumpUntil([] { return requestsTo("/api/web_cash_transactions") == 2; }));
    EXPECT_EQ(lastPrizeType(), "Cash") << "the next appearance stays on cash";
}

// Without a currency the first request goes out before the wallet is known and carries an empty
// prize_type. Once the wallet is held, the next appearance uses the currency of entry 0, here
// Coins.
TEST_F(TransactionsScreen, TheFacadePageWithoutACurrencyGoesOnWithTheFirstEntry)
{
    scriptWallet(wallet(std::string(kCoinsWallet) + "," + kCashWallet));
    scriptLogs(logs(""));
    Ruvo::sharedInstance().openRuvoTransactionsPage(host.navigation);
    // Read without pumping, as this facade call has pushed onto the given stack by the time it
    // returns, unlike openTransactionPage.
    auto screen = pushed<WalletTransactionVC>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(test::pumpUntil([&] { return screen->jsonData.has_value() && screen->loaderLbl->isHidden(); }));
    EXPECT_EQ(lastPrizeType(), "");
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    host.navigation->popToViewController(screen, false);
    EXPECT_TRUE(test::pumpUntil([] { return requestsTo("/api/web_cash_transactions") == 2; }));
    EXPECT_EQ(lastPrizeType(), "Coins");
}

// Whatever goes wrong with the logs, the loader must go away, the earlier list stay and the header
// be written from the held wallet. An alert appears for a refusal that has a message, while
// replies that do not decode or never come go to the log.
TEST_F(TransactionsScreen, LogsRepliesThatFailStillEndTheLoading)
{
    struct Case {
        const char* what;
        std::function<void()> script;
        const char* alert;
        const char* line;
    };
    // The first reply claims success but lacks is_redeemable, which the model requires, so it
    // counts as undecodable and its single log must not replace the two on the list.
    const Case cases[] = {
        { "no is_redeemable", [] { scriptLogs(R"({"success":true,"all_logs":[{"value":1}]})"); }, nullptr,
            "does not decode" },
        { "refused with a message", [] { scriptLogs(R"({"success":false,"is_redeemable":false,"message":"Not now"})"); },
            "Not now", nullptr },
        { "refused without one", [] { scriptLogs(R"({"success":false,"is_redeemable":false})"); }, nullptr, nullptr },
        { "no server", [] { Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/"); }, nullptr, "web_cash_transactions: no reply" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        // The wallet arrives, then the failing logs.
        scriptWallet(wallet(kCashWallet));
        // The first load succeeds, so there are two rows and a wallet that the failing reply could
        // wrongly remove.
        sandbox().script("GET", "/api/web_cash_transactions", { 200, logs(R"({"value":1},{"value":2})") });
        auto screen = open<WalletTransactionVC>("WalletTransactionVC");
        ASSERT_TRUE(test::pumpUntil([&] { return screen->transactionsListView->numberOfRows(0) == 2; }));
        ASSERT_TRUE(test::pumpUntil([&] { return screen->jsonData.has_value(); }));
        // The failure is set up after the first load has ended and so applies to the next
        // appearance.
        c.script();
        // Capturing starts here, so a line found in it was written during the failing reload.
        log::Capture console;
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        host.navigation->popToViewController(screen, false);
        // The first load had already hidden the loader and filled the header. Both are undone by
        // hand, so that the checks below can pass only if the failing reply sets them again.
        screen->loaderLbl->setHidden(false);
        screen->balance->setText("");
        ASSERT_TRUE(test::pumpUntil([&] { return screen->loaderLbl->isHidden(); }));
        EXPECT_FALSE(screen->transactionsListView->isHidden());
        EXPECT_EQ(screen->transactionsListView->numberOfRows(0), 2) << "the list as it was";
        EXPECT_EQ(screen->balance->text(), "\u20B9" "500") << "the header from the wallet held";
        // Gives an alert that follows the end of the loading a chance to be presented, so that its
        // absence means something too.
        test::pump();
        auto shown = alert();
        EXPECT_EQ(shown ? shown->message() : "", c.alert ? c.alert : "");
        if (shown) {
            EXPECT_EQ(shown->title(), "Alert");
            shown->tap("OK");
        }
        if (c.line) {
            EXPECT_TRUE(console.contains(c.line));
        }
        host.navigation->popToViewController(host.root, false);
    }
}

// With no connection the loader simply stays, since no reply will end it, and the user gets no
// alert about it.
TEST_F(TransactionsScreen, OfflineItSendsNothingAndSaysNothing)
{
    setOnline(false);
    auto screen = open<WalletTransactionVC>("WalletTransactionVC");
    test::settleRequests();
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    EXPECT_FALSE(alert());
    EXPECT_TRUE(sandbox().requests().empty());
}

// The screen's own refresh, refused, used to replace the opener's wallet: the
// header went on showing the opener's cash with Redeem on, or showed nothing
// to redeem, and Redeem opened a redemption without the balance.
TEST_F(TransactionsScreen, ARefusedWalletRefreshKeepsTheWalletShown)
{
    // The second refusal carries a complete wallet with a zero balance and cash not redeemable. If
    // the screen took it over, the header and Redeem would both change, which the checks below
    // would notice.
    const char* refusals[] = {
        R"({"success":false})",
        R"({"success":false,"message":"Try later","wallet_data":[{"reward_type":"Coins","balance":0},)"
        R"({"reward_type":"Cash","balance":0,"is_redeemable":false}]})",
    };
    scriptLogs(logs(""));
    for (const char* refused : refusals) {
        SCOPED_TRACE(refused);
        sandbox().clearRequests();
        scriptWallet(refused);
        auto screen = openFromCard(wallet(std::string(kCoinsWallet) + "," + kCashWallet), 1);
        // Two refusals are met in a round, one after opening and one after coming back, as the
        // second appearance must not give up the wallet either.
        ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/v1/web_wallet", 10));
        test::settleRequests();
        comeBack(screen);
        test::settleRequests();
        EXPECT_FALSE(alert()) << "a refresh says nothing";
        EXPECT_EQ(screen->balance->text(), "\u20B9" "500");
        EXPECT_TRUE(screen->redeem->isEnabled());
        EXPECT_EQ(lastPrizeType(), "Cash");
        ASSERT_TRUE(ui::tap(screen->redeem));
        auto redeem = pushed<WalletRedeemVC>();
        ASSERT_TRUE(redeem);
        // Looks at the entry as the redemption will, through the wallet and index it received, so
        // a stale index or a replaced wallet shows here as a null entry, another currency or a
        // balance other than 500.
        const auto* entry = WalletEntryStyle::entryAt(redeem->jsonWallet, redeem->getindex);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->reward_type, "Cash");
        EXPECT_EQ(entry->balance, 500);
        host.navigation->popToViewController(host.root, false);
    }
}

// A refresh that lists the wallets in another order used to leave the screen
// on the old index: the header on another currency than the list.
TEST_F(TransactionsScreen, AWalletRefreshKeepsTheCurrencyShownWhateverItsOrder)
{
    struct Case {
        const char* what;
        std::string refresh;
        const char* balance;
        std::int64_t index;
    };
    // The refreshed cash holds 700 and the card's 500, so the balance tells whether the refresh
    // was taken over or turned down.
    const Case cases[] = {
        { "cash listed first", wallet(R"({"reward_type":"Cash","balance":700,"is_redeemable":true},)" + std::string(kCoinsWallet)),
            "\u20B9" "700", 0 },
        { "cash listed last of three",
            wallet(R"({"reward_type":"Stars","balance":3},)" + std::string(kCoinsWallet)
                + R"(,{"reward_type":"Cash","balance":700,"is_redeemable":true})"),
            "\u20B9" "700", 2 },
        { "no cash listed: the wallet as it was", wallet(kCoinsWallet), "\u20B9" "500", 1 },
    };
    scriptLogs(logs(""));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().clearRequests();
        scriptWallet(c.refresh);
        auto screen = openFromCard(wallet(std::string(kCoinsWallet) + "," + kCashWallet), 1);
        ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/v1/web_wallet", 10));
        test::settleRequests();
        comeBack(screen);
        test::settleRequests();
        EXPECT_EQ(screen->getindex, c.index);
        EXPECT_EQ(screen->balance->text(), c.balance);
        EXPECT_EQ(lastPrizeType(), "Cash") << "the logs asked for stay the cash ones";
        // One request for each of the two appearances: a wallet refresh that moves the entry must
        // not ask for the logs again.
        EXPECT_EQ(requestsTo("/api/web_cash_transactions"), 2);
        ASSERT_TRUE(ui::tap(screen->redeem));
        auto redeem = pushed<WalletRedeemVC>();
        ASSERT_TRUE(redeem);
        // Index and wallet must have moved together; the old index 1 in the first refreshed wallet
        // would give the coins.
        const auto* entry = WalletEntryStyle::entryAt(redeem->jsonWallet, redeem->getindex);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->reward_type, "Cash");
        host.navigation->popToViewController(host.root, false);
    }
}
