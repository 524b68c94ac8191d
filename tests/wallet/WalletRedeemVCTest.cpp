/*
 * Drives the redemption screen through its own controls and a scripted server, and checks what it
 * prefills, sends, shows and closes. A typical test scripts a reply to the transfer request, opens
 * the screen on a decoded wallet, starts the withdrawal and pumps until touches return or the
 * reply is stored. Only then does it judge alerts and the navigation stack. Host account values,
 * scripts, the request log and the stack outlive a single pass, so looping tests reset what they
 * touch and pop the screen each time. Tests of timed closing create a virtual clock before
 * withdrawing and advance it by hand.
 */
#include "WalletScreenFixture.h"

#include "core/RuvoUtility.h"
#include "wallet/WalletRedeemVC.h"

#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/ui/ActivityIndicator.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TextField.h>
#include <ruvo/platform/ui/Touch.h>

#include <nlohmann/json.hpp>

using namespace ruvo;

namespace {

// All four account values differ from the ones the tests set on the host, so a prefilled field
// shows which source it came from.
const char* kOnFile = R"({"reward_type":"Cash","balance":250,)"
                      R"("account_details":{"number":"111","ifsc":"SRV0001","name":"Server Name","upi_id":"srv@upi"}})";

class RedeemScreen : public test::WalletScreenFixture {
protected:
    // The redemption of the entry at `index` of this wallet reply.
    std::shared_ptr<WalletRedeemVC> openRedeem(const std::string& walletBody = wallet(kOnFile), std::int64_t index = 0)
    {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        auto held = json::Decoder::decode<RuvoWalletModel>(walletBody);
        EXPECT_TRUE(held);
        return open<WalletRedeemVC>("WalletRedeemVC", [&](WalletRedeemVC& screen) {
            screen.jsonWallet = held;
            // Passed on unchecked, so a test can ask for -1 or 99 and get a screen without an
            // entry.
            screen.getindex = index;
        });
    }

    static void scriptTransfer(const std::string& body, int status = 200)
    {
        sandbox().script("POST", "/api/transfer_requests", { status, body });
    }

    // The order is number, ifsc, name, UPI id. The prefill cases list their values the same way,
    // and other tests read [0] as the account number.
    static std::vector<std::string> fields(const WalletRedeemVC& screen)
    {
        return { screen.acctNum->text(), screen.ifsc->text(), screen.acctName->text(), screen.upiId->text() };
    }

    // The one transfer request sent, its body as JSON.
    static nlohmann::json sentBody()
    {
        // A missing request yields a null JSON value instead of a null dereference, and a
        // malformed body yields a discarded value because exceptions are off. Neither equals an
        // expected body, so the caller's comparison fails cleanly.
        auto request = sandbox().waitForRequest("POST", "/api/transfer_requests", 10);
        EXPECT_TRUE(request);
        return request ? nlohmann::json::parse(request->body, nullptr, false) : nlohmann::json();
    }

    // The wait alert is over once touches come back.
    static bool waited(WalletRedeemVC& screen)
    {
        // Means something only after a withdrawal has switched touches off; on a freshly opened
        // screen it is true at once.
        return test::pumpUntil([&] { return screen.view()->isUserInteractionEnabled(); });
    }
};

} // namespace

TEST_F(RedeemScreen, FormsArePrefilledFromTheAccountOnFileAndTheHost)
{
    using Values = std::vector<std::optional<std::string>>;
    // In `host`, nullopt means the host gave no value and the server's stays, while an empty
    // string is a value and replaces it. With { "", "", nullopt, "" } over the account on file,
    // only "Server Name" is left showing.
    struct Case {
        const char* what;
        std::string entry;
        Values host;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        { "on file only", kOnFile, { std::nullopt, std::nullopt, std::nullopt, std::nullopt },
            { "111", "SRV0001", "Server Name", "srv@upi" } },
        { "the host wins", kOnFile, { "222", "HST0002", "Host Name", "host@upi" },
            { "222", "HST0002", "Host Name", "host@upi" } },
        { "an absent host value keeps the server's", kOnFile, { "222", std::nullopt, std::nullopt, "host@upi" },
            { "222", "SRV0001", "Server Name", "host@upi" } },
        { "an empty host value clears it", kOnFile, { "", "", std::nullopt, "" }, { "", "", "Server Name", "" } },
        { "neither", R"({"reward_type":"Cash","balance":250})", { std::nullopt, std::nullopt, std::nullopt, std::nullopt },
            { "", "", "", "" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the screen opens, since the forms are filled from these. All four are written
        // on each pass, nullopt included, so nothing carries over from the case before.
        Ruvo::acctnumber.set(c.host[0]);
        Ruvo::ifscNum.set(c.host[1]);
        Ruvo::acctname.set(c.host[2]);
        Ruvo::upiIdNum.set(c.host[3]);
        auto screen = openRedeem(wallet(c.entry));
        EXPECT_EQ(fields(*screen), c.shown);
        // Every entry in the table has a balance of 250, with or without account details, so one
        // line fits all cases. Both forms carry it, although only the bank form is visible at
        // first.
        const std::string amount = "\u20B9" "250 will be transferred into above mentioned bank account";
        EXPECT_EQ(screen->price->text(), amount);
        EXPECT_EQ(screen->upiPrice->text(), amount);
        EXPECT_EQ(screen->checkView, "Bank");
        EXPECT_TRUE(screen->upiView->isHidden());
        host.navigation->popViewController(false);
    }
}

TEST_F(RedeemScreen, WithoutItsEntryNothingIsPrefilledAndTheAmountIsZero)
{
    // The reply holds one entry, so 0 is the only index that finds it: -1 lies before it, 1 is
    // just past the end and 99 far beyond.
    for (std::int64_t index : { -1, 1, 99 }) {
        auto screen = openRedeem(wallet(kOnFile), index);
        EXPECT_EQ(fields(*screen), (std::vector<std::string> { "", "", "", "" })) << index;
        EXPECT_EQ(screen->price->text(), "\u20B9" "0 will be transferred into above mentioned bank account");
        host.navigation->popViewController(false);
    }
    // Here no wallet is handed over at all, which must read the same as an index that finds
    // nothing.
    auto screen = open<WalletRedeemVC>("WalletRedeemVC");
    EXPECT_EQ(screen->upiPrice->text(), "\u20B9" "0 will be transferred into above mentioned bank account");
}

TEST_F(RedeemScreen, TheBodyIsTheFormInUse)
{
    struct Case {
        const char* what;
        std::function<void(WalletRedeemVC&)> act;
        nlohmann::json body;
    };
    // The bodies are compared whole, so a key leaking in from the other form fails as surely as a
    // missing one. The first case empties a prefilled field and expects "ifsc" to be sent as "",
    // which shows that the current text is sent and that an empty field is not dropped.
    const Case cases[] = {
        { "untouched", [](WalletRedeemVC& s) { s.ifsc->setText(""); },
            { { "ac_type", "bank" }, { "number", "111" }, { "ifsc", "" }, { "name", "Server Name" } } },
        { "after UPI", [](WalletRedeemVC& s) { s.upiBtn->sendActions(ui::ControlEvent::TouchUpInside); },
            { { "ac_type", "upi" }, { "upi_id", "srv@upi" } } },
        { "after Bank again",
            [](WalletRedeemVC& s) {
                s.upiBtn->sendActions(ui::ControlEvent::TouchUpInside);
                s.bankBtn->sendActions(ui::ControlEvent::TouchUpInside);
            },
            { { "ac_type", "bank" }, { "number", "111" }, { "ifsc", "SRV0001" }, { "name", "Server Name" } } },
    };
    // A refusal without a message leaves the screen open and no alert behind, so each pass can end
    // with a plain pop. Scripted once, it answers all three passes.
    scriptTransfer(R"({"success":false})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, sentBody() could pick up the request of the previous pass.
        sandbox().clearRequests();
        auto screen = openRedeem();
        c.act(*screen);
        screen->withdrawAction();
        EXPECT_EQ(sentBody(), c.body);
        // sentBody() returns once the request has arrived, which may be before the reply is
        // handled; the pop has to wait for that.
        ASSERT_TRUE(waited(*screen));
        host.navigation->popViewController(false);
    }
}

// Exactly one of whiteView and upiView may show, and checkView has to change with them: "Upi" goes
// with upiView, "Bank" with whiteView.
TEST_F(RedeemScreen, FormActionsSwapThePanels)
{
    auto screen = openRedeem();
    screen->upiBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(screen->checkView, "Upi");
    EXPECT_FALSE(screen->upiView->isHidden());
    EXPECT_TRUE(screen->whiteView->isHidden());
    screen->bankBtn->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(screen->checkView, "Bank");
    EXPECT_TRUE(screen->upiView->isHidden());
    EXPECT_FALSE(screen->whiteView->isHidden());
}

TEST_F(RedeemScreen, WaitingShowsTheSpinnerAndASecondTapReachesNothing)
{
    // The last value holds the reply back, so the wait can be examined while the request is still
    // out.
    sandbox().script("POST", "/api/transfer_requests", { 200, R"({"success":false})", {}, 0.5 });
    auto screen = openRedeem();
    // A simulated touch, not a direct call to withdrawAction(), because only a touch can be
    // stopped by the view's disabled interaction.
    EXPECT_TRUE(ui::tap(screen->withdrawBtn));
    auto wait = alert();
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->title(), "");
    EXPECT_EQ(wait->message(), "   Please wait..");
    auto spinner = wait->view()->find<ui::ActivityIndicator>("loadingIndicator");
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled());
    EXPECT_FALSE(ui::tap(screen->withdrawBtn)) << "touches are off";
    ASSERT_TRUE(waited(*screen));
    EXPECT_FALSE(alert());
    // Counted after the wait is over; a second tap that got through would make it 2.
    EXPECT_EQ(requestsTo("/api/transfer_requests"), 1);
}

TEST_F(RedeemScreen, AScreenClosedDuringTheWaitTakesItsAlertAlong)
{
    sandbox().script("POST", "/api/transfer_requests", { 200, R"({"success":true,"message":"Request received"})", {}, 0.5 });
    // Watches the screen without keeping it alive. After the block drops its own pointer, the weak
    // one expires only if neither the pending request nor the alert still owns the screen.
    std::weak_ptr<WalletRedeemVC> closed;
    {
        auto screen = openRedeem();
        closed = screen;
        EXPECT_TRUE(ui::tap(screen->withdrawBtn));
        ASSERT_TRUE(alert());
        host.navigation->popViewController(false);
    }
    EXPECT_TRUE(closed.expired());
    EXPECT_FALSE(alert()) << "gone with the screen, before the reply";
    // Called for its waiting, not its result: the request must have arrived and its reply been
    // dealt with before the absence of an alert proves anything.
    sentBody();
    test::settleRequests();
    EXPECT_FALSE(alert()) << "no confirmation for a closed screen";
}

TEST_F(RedeemScreen, AConfirmationStaysASecondThenReturns)
{
    scriptTransfer(R"({"success":true,"message":"Request received"})");
    auto screen = openRedeem();
    // Has to exist before the withdrawal, so that the delay started by the reply runs on this
    // clock and not on real time.
    dispatch::VirtualClock clock;
    screen->withdrawAction();
    // Waiting for the stored reply instead of for touches lets the next line check that touches
    // are already back by then.
    ASSERT_TRUE(test::pumpUntil([&] { return screen->jsonData.has_value(); }));
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    auto sheet = alert();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->message(), "Request received");
    EXPECT_EQ(sheet->preferredStyle(), ui::AlertController::Style::ActionSheet);
    EXPECT_EQ(sheet->view()->backgroundColor(), RuvoUtility::colorFromHex(kPrimary));
    EXPECT_EQ(sheet->view()->layer().cornerRadius, 15);
    EXPECT_TRUE(sheet->actions().empty());
    // At 0.99 the sheet and the screen must both still be there; the further 0.01 completes the
    // second, and both go in the same step.
    clock.advance(0.99);
    EXPECT_EQ(alert(), sheet);
    EXPECT_EQ(host.navigation->topViewController(), screen);
    clock.advance(0.01);
    EXPECT_FALSE(alert());
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    const auto& last = host.navigation->operations().back();
    EXPECT_EQ(last.kind, ui::NavigationController::Operation::Kind::Pop);
    EXPECT_TRUE(last.animated);
}

// The delayed return may pop the screen only while it is on top. Here another controller covers it
// when the second runs out, so the stack must stay as it is.
TEST_F(RedeemScreen, AConfirmationPopsOnlyThisScreen)
{
    scriptTransfer(R"({"success":true})");
    auto screen = openRedeem();
    dispatch::VirtualClock clock;
    screen->withdrawAction();
    ASSERT_TRUE(test::pumpUntil([&] { return screen->jsonData.has_value(); }));
    // Success without a message still shows a sheet, with empty text, whereas a refusal without
    // one shows nothing.
    ASSERT_TRUE(alert()) << "a confirmation without a message";
    EXPECT_EQ(alert()->message(), "");
    alert()->dismiss(false);
    auto above = std::make_shared<ui::ViewController>();
    host.navigation->pushViewController(above, false);
    clock.advance(1.0);
    EXPECT_EQ(host.navigation->topViewController(), above);
    // The root, the redemption screen and the controller pushed above it.
    EXPECT_EQ(host.navigation->viewControllers().size(), 3u);
}

TEST_F(RedeemScreen, ARefusalShowsItsMessageAndTheScreenStaysUsable)
{
    scriptTransfer(R"({"success":false,"message":"Bank details invalid"})");
    auto screen = openRedeem();
    dispatch::VirtualClock clock;
    screen->withdrawAction();
    ASSERT_TRUE(waited(*screen));
    auto toast = alert();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message(), "Bank details invalid");
    // The refusal's message goes after the same second as a confirmation, but the screen stays.
    clock.advance(1.0);
    EXPECT_FALSE(alert());
    EXPECT_EQ(host.navigation->topViewController(), screen);
    EXPECT_EQ(fields(*screen)[0], "111") << "the forms as they were";

    scriptTransfer(R"({"success":false})");
    // Empties the log so that the count of 1 below can only be the second withdrawal.
    sandbox().clearRequests();
    screen->withdrawAction();
    ASSERT_TRUE(test::pumpUntil([] { return requestsTo("/api/transfer_requests") == 1; })) << "withdraw works again";
    ASSERT_TRUE(waited(*screen));
    // Gives queued work a turn, so an alert shown late would still be caught.
    test::pump();
    EXPECT_FALSE(alert()) << "nothing to say";
}

// A request that brought no usable reply used to leave the wait alert up and
// the screen deaf to touches.
TEST_F(RedeemScreen, ATransferWithoutAReplyEndsTheWait)
{
    struct Case {
        const char* what;
        std::function<void()> script;
        const char* line;
    };
    // The first two cases get no reply: one address has nothing listening, the other lacks the
    // closing bracket of its IPv6 host. The other three are answered, but with a body that cannot
    // be used. `line` needs to be only part of what is logged.
    const Case cases[] = {
        { "no server", [] { Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/"); }, "transfer_requests: no reply" },
        { "an address that is no URL", [] { Ruvo::MAIN_URL.set("http://[::1/api/"); }, "transfer_requests: no reply" },
        { "html", [] { scriptTransfer("<html>", 502); }, "transfer_requests: reply does not decode" },
        { "empty", [] { scriptTransfer(""); }, "transfer_requests: empty reply" },
        { "success not a Boolean", [] { scriptTransfer(R"({"success":"true"})"); }, "does not decode" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the server address back after a case that replaced it. It must come before
        // c.script(), or it would undo the address the case sets.
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        c.script();
        auto screen = openRedeem();
        log::Capture console;
        screen->withdrawAction();
        ASSERT_TRUE(waited(*screen));
        test::pump();
        EXPECT_FALSE(alert()) << "the wait alert is gone";
        EXPECT_TRUE(console.contains(c.line));
        EXPECT_EQ(fields(*screen)[0], "111");
        host.navigation->popViewController(false);
    }
    Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
}

TEST_F(RedeemScreen, OfflineShowsTheAlertAndSendsNothing)
{
    auto screen = openRedeem();
    // Goes offline only after opening, so the connection is missed by the withdrawal itself. The
    // wait must not begin, hence touches stay on, and OK leads back to the root.
    setOnline(false);
    screen->withdrawAction();
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "No Internet Connection");
    EXPECT_TRUE(shown->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    test::settleRequests();
    EXPECT_TRUE(sandbox().requests().empty());
}

TEST_F(RedeemScreen, TheAccountNeverReachesTheConsole)
{
    scriptTransfer(R"({"success":false,"message":"No"})");
    Ruvo::acctnumber.set("998877665544");
    Ruvo::ifscNum.set("SECR0012345");
    Ruvo::acctname.set("Hidden Holder");
    Ruvo::upiIdNum.set("hidden@upi");
    // Started before the screen opens, so anything logged while prefilling counts too.
    log::Capture console;
    auto screen = openRedeem();
    screen->withdrawAction();
    ASSERT_TRUE(waited(*screen));
    // The bank form sends three of the values and the UPI form the fourth, so both have to be
    // submitted to put all four at risk of being logged.
    screen->upiBtn->sendActions(ui::ControlEvent::TouchUpInside);
    screen->withdrawAction();
    ASSERT_TRUE(test::pumpUntil([] { return requestsTo("/api/transfer_requests") == 2; }));
    ASSERT_TRUE(waited(*screen));
    for (const auto& line : console.lines())
        for (const char* secret : { "998877665544", "SECR0012345", "Hidden Holder", "hidden@upi" }) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
}

TEST_F(RedeemScreen, ReturnMovesThroughTheBankFormThenClosesTheKeyboard)
{
    auto screen = openRedeem();
    ASSERT_TRUE(screen->acctNum->becomeFirstResponder());
    // A typed line break stands for the Return key. Focus goes from number to ifsc to name and
    // then nowhere; the single UPI field gives it up straight away.
    EXPECT_TRUE(screen->acctNum->type("\n"));
    EXPECT_TRUE(screen->ifsc->isFirstResponder());
    EXPECT_TRUE(screen->ifsc->type("\n"));
    EXPECT_TRUE(screen->acctName->isFirstResponder());
    EXPECT_TRUE(screen->acctName->type("\n"));
    EXPECT_FALSE(ui::View::firstResponder());
    EXPECT_EQ(screen->acctName->text(), "Server Name") << "no line break typed";

    screen->upiBtn->sendActions(ui::ControlEvent::TouchUpInside);
    ASSERT_TRUE(screen->upiId->becomeFirstResponder());
    EXPECT_TRUE(screen->upiId->type("\n"));
    EXPECT_FALSE(ui::View::firstResponder());
}
