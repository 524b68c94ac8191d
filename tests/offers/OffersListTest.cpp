/*
 * Runs the offers list against a scripted sandbox server and checks what a user, the host app and
 * the server see of it. A load asks for the app info and then for the wallet; the first reply
 * fills the cards, theme and flags, the second the wallet strip. Tests script the replies, open
 * the screen, wait for it to settle and then read its views. Many also leave and come back, which
 * starts a second load over the content held from the first. Configuration and display flags are
 * shared by the whole process, so tests set what they depend on.
 */
#include "OffersScreenFixture.h"

#include "core/widgets/ReferralWalletCell.h"
#include "core/RuvoUtility.h"
#include "offers/OffersQuizCell.h"
#include "support/WindowFaults.h"

#include <ruvo/RuvoSDKClosedListener.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/Touch.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace ruvo;

namespace {

class OffersList : public test::OffersScreenFixture {
protected:
    // Null when nothing is presented, and also when the presented controller is not an alert, so
    // one check on the result covers both.
    std::shared_ptr<ui::AlertController> alert() const
    {
        return std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
    }

    // Shows a plain screen over the list and comes back, as a user leaving
    // a detail screen does.
    void comeBack(const std::shared_ptr<RuvoOffersVC>& screen)
    {
        // The order matters: the record of requests is emptied while the list is covered, so what
        // is recorded afterwards comes from the reappearance. The pop starts the new load but does
        // not wait for it; callers wait with settled() or bothArrived().
        host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        sandbox().clearRequests();
        host.navigation->popViewController(false);
        EXPECT_EQ(host.navigation->topViewController(), screen);
    }

    static std::vector<std::string> typeCodes(const RuvoOffersVC& screen)
    {
        // Needs a reply that holds offers, as value() throws without them. An offer without a type
        // code shows up as "-", which keeps its place in the comparison.
        std::vector<std::string> codes;
        for (const auto& offer : screen.jsonData->info.offers.value())
            codes.push_back(offer.offer_type_code.value_or("-"));
        return codes;
    }
};

// Notes the state of the app at the moment the host is told, which can no longer be read once the
// screen has gone.
struct Listener : RuvoSDKClosedListener {
    void onSDKClosed(const std::string& screenName) override
    {
        // One entry joins the screen name, the root view flag and the depth of the stack. "Offers
        // yes 2" means that the flag was already "yes" while the list still stood on top of the
        // root.
        heard.push_back(screenName + " " + Ruvo::RUVO_CHECK_ROOT_VIEW.get() + " "
            + std::to_string(navigation->viewControllers().size()));
    }
    // Must be set before the listener is registered, as the callback reads it without a check.
    std::shared_ptr<ui::NavigationController> navigation;
    std::vector<std::string> heard;
};

// Three wallets, two of them incomplete: the second has no balance and the third no reward type.
// Tests that show the strip expect 3 items, so a missing member must not drop a wallet.
const char* kWallet = R"({"success":true,"wallet_data":[)"
                      R"({"balance":250,"reward_type":"Coins"},{"reward_type":"Gems"},{"balance":7}]})";

} // namespace

TEST_F(OffersList, AppInfoThenWalletWithTheStandardHeaders)
{
    scriptAppInfo(appInfo(R"({"offer_type_code":"quiz","description":"q"})"));
    scriptWallet(kWallet);
    auto screen = open();
    // Checked before any waiting, while the replies are still unhandled; the same properties are
    // expected the other way round further down.
    EXPECT_FALSE(screen->view()->isUserInteractionEnabled()) << "touches off while loading";
    EXPECT_FALSE(screen->loaderLbl->isHidden());
    ASSERT_TRUE(bothArrived(*screen));

    // Lets any straggling request finish, so the count of 2 also proves that no third one was
    // sent. The order of the entries shows that the app info goes first.
    test::settleRequests();
    const auto requests = sandbox().requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method + " " + requests[0].path, "GET /api/v7/ruvo_app_info");
    EXPECT_EQ(requests[1].method + " " + requests[1].path, "GET /api/v1/web_wallet");
    for (const auto& request : requests) {
        EXPECT_EQ(request.header("X-Key"), kPartnerToken);
        EXPECT_TRUE(request.appData) << "X-App-Data decrypts";
        EXPECT_TRUE(request.body.empty());
    }
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_FALSE(screen->offerListView->isHidden());
    EXPECT_TRUE(screen->noDataView->isHidden());
    EXPECT_FALSE(screen->backBtn->isHidden());
    EXPECT_FALSE(screen->rewardView->isHidden());
    // The flag reads "no" while the list is open; leaving by the back button turns it to "yes".
    EXPECT_EQ(Ruvo::RUVO_CHECK_ROOT_VIEW.get(), "no");
    EXPECT_EQ(host.navigation->isNavigationBarHidden(), true);
}

TEST_F(OffersList, StampCampaignsNeverReachTheList)
{
    // The two stamp campaigns stand side by side on purpose: a removal that steps over the element
    // after an erased one would leave the second behind. Of four offers two remain, and sections 0
    // and 1 are the quiz and the check-in.
    scriptAppInfo(appInfo(R"({"offer_type_code":"quiz"},{"offer_type_code":"stamp_campaign"},)"
                          R"({"offer_type_code":"stamp_campaign"},{"offer_type_code":"checkin","total_streak":3})"));
    auto screen = open();
    ASSERT_TRUE(settled(*screen));
    EXPECT_EQ(typeCodes(*screen), (std::vector<std::string> { "quiz", "checkin" }));
    EXPECT_EQ(screen->offerListView->numberOfSections(), 2);
    EXPECT_EQ(row(*screen, 0)->className(), "OffersQuizCell");
    EXPECT_EQ(row(*screen, 1)->className(), "CheckinOfferCell");

    // With nothing but stamp campaigns the list ends up empty, and the screen must treat that like
    // a reply without offers: table hidden, no-data view shown.
    scriptAppInfo(appInfo(R"({"offer_type_code":"stamp_campaign"},{"offer_type_code":"stamp_campaign"})"));
    comeBack(screen);
    ASSERT_TRUE(settled(*screen));
    EXPECT_EQ(screen->offerListView->numberOfSections(), 0);
    EXPECT_TRUE(screen->offerListView->isHidden());
    EXPECT_FALSE(screen->noDataView->isHidden());
}

TEST_F(OffersList, GreetingUsesTheConfiguredName)
{
    struct Case {
        std::optional<std::string> name;
        const char* greeting;
    };
    // A name that was never set falls back to "User", whereas an empty name is taken as given and
    // leaves the greeting with its trailing space.
    const Case cases[] = { { std::nullopt, "Hello User" }, { "", "Hello " }, { "Ann", "Hello Ann" } };
    // The reply carries a name of its own, so that a greeting taken from the server would fail all
    // three cases.
    scriptAppInfo(appInfo("", R"("user_name":"Server Name")"));
    for (const auto& c : cases) {
        Ruvo::RUVO_USER_NAME.set(c.name);
        auto screen = open();
        ASSERT_TRUE(settled(*screen));
        EXPECT_EQ(screen->userName->text(), c.greeting);
        host.navigation->popViewController(false);
    }
}

TEST_F(OffersList, ThemeAndDisplayFlagsComeFromTheReply)
{
    // The top-level colours differ from bg_theme, which shows which one wins: both the primary and
    // the dark colour become #12AB34, not white and black.
    sandbox().script("GET", "/api/v7/ruvo_app_info",
        { 200, R"({"success":true,"color_primary":"#FFFFFF","color_primaryDark":"#000000",)"
               R"("info":{"popup_data":{},"bg_theme":"#12AB34","show_wallet":true,"offers_show_currency_name":true,)"
               R"("offers_show_currency_list":false,"rewards_show_currency_name":false,)"
               R"("rewards_show_currency_list":true,"show_action_button_in_rewards":false}})" });
    // Set to the opposite of the expected result, so the false found below must have been written
    // by the reply. The reply's two currency list switches disagree for the same reason.
    DisplayFlags::rewardsShowCurrencyList = true;
    auto screen = open();
    ASSERT_TRUE(settled(*screen));
    EXPECT_EQ(Ruvo::RUVO_COLOR_PRIMARY.get(), "#12AB34");
    EXPECT_EQ(Ruvo::RUVO_COLOR_PRIMARY_DARK.get(), "#12AB34");
    EXPECT_TRUE(DisplayFlags::offersShowCurrencyName);
    EXPECT_FALSE(DisplayFlags::offersShowCurrencyList);
    EXPECT_TRUE(DisplayFlags::rewardsWalletEnabled);
    EXPECT_FALSE(DisplayFlags::rewardsShowCurrencyList) << "from offers_show_currency_list, not rewards_show_*";
    const auto themed = RuvoUtility::colorFromHex("#12AB34");
    EXPECT_EQ(screen->bgView->backgroundColor(), themed);

    // A reply without the switches and the theme leaves them; the band is repainted, not added.
    scriptAppInfo(appInfo(""));
    // Changed by hand between the loads, so the band's colour tells whether it was painted again:
    // #654321 is the colour now configured, #12AB34 the one from the first load. The dark colour
    // is not touched and keeps its old value.
    Ruvo::RUVO_COLOR_PRIMARY.set("#654321");
    comeBack(screen);
    ASSERT_TRUE(settled(*screen));
    EXPECT_EQ(Ruvo::RUVO_COLOR_PRIMARY.get(), "#654321");
    EXPECT_EQ(Ruvo::RUVO_COLOR_PRIMARY_DARK.get(), "#12AB34");
    EXPECT_TRUE(DisplayFlags::offersShowCurrencyName);
    EXPECT_TRUE(DisplayFlags::rewardsWalletEnabled);
    std::vector<std::shared_ptr<ui::View>> bands;
    for (const auto& subview : screen->view()->subviews()) {
        if (subview->name() == "statusBarBand")
            bands.push_back(subview);
    }
    // Two loads have run by now, so a band added per load would be counted twice. The last subview
    // is drawn above its siblings, hence the comparison with back().
    ASSERT_EQ(bands.size(), 1u) << "one band per screen";
    EXPECT_EQ(bands[0], screen->view()->subviews().back()) << "on top";
    EXPECT_EQ(bands[0]->backgroundColor(), RuvoUtility::colorFromHex("#654321"));
}

TEST_F(OffersList, WalletStripFollowsTheListAndNameFlags)
{
    struct Case {
        bool list, name;
        int items;
    };
    // The list switch alone decides how many items there are: 3 wallets or none, even with the
    // name switch on. The name switch decides whether an item shows its reward type.
    const Case cases[] = { { true, true, 3 }, { true, false, 3 }, { false, true, 0 } };
    scriptWallet(kWallet);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.list) + std::to_string(c.name));
        scriptAppInfo(appInfo("", std::string(R"("offers_show_currency_list":)") + (c.list ? "true" : "false")
                                      + R"(,"offers_show_currency_name":)" + (c.name ? "true" : "false")));
        auto screen = open();
        ASSERT_TRUE(bothArrived(*screen));
        // The strip reloads with the wallet reply; the flags may have come after it.
        screen->walletData->reloadData();
        ASSERT_EQ(screen->walletData->numberOfItems(0), c.items);
        if (c.items) {
            auto first = std::dynamic_pointer_cast<ReferralWalletCell>(screen->walletData->cellForItem({ 0, 0 }));
            auto second = std::dynamic_pointer_cast<ReferralWalletCell>(screen->walletData->cellForItem({ 0, 1 }));
            ASSERT_TRUE(first && second);
            EXPECT_EQ(first->balance->text(), "250");
            EXPECT_EQ(second->balance->text(), "0") << "no balance reads 0";
            EXPECT_EQ(first->rewardType->isHidden(), !c.name);
            if (c.name) {
                EXPECT_EQ(first->rewardType->text(), "Coins");
            }
            // Item 1 is the wallet without a balance, so its size must be that of the text "0" and
            // not of an empty one. The width is the text's plus 60 and the height is fixed: a
            // digit 10 wide would give 70 by 60.
            const auto digit = screen->sizeForItem(*screen->walletData, { 0, 1 });
            ui::Label zero;
            zero.setText("0");
            zero.sizeToFit();
            EXPECT_EQ(digit, (graphics::Size { zero.frame().size.width + 60, 60 }));
        }
        host.navigation->popViewController(false);
    }
}

TEST_F(OffersList, OfflineAlertLeavesTheScreen)
{
    // The network state is known, but the reachable flag is not in it, so the screen takes the
    // device for offline. It must then answer at once, without waiting for a request to fail.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    auto screen = open();
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "No Internet Connection");
    EXPECT_EQ(shown->message(), "Make sure your device is connected to the internet.");
    EXPECT_TRUE(screen->loaderLbl->isHidden());
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    // Time for a request to turn up if one had been started; the empty record after it proves that
    // the offline path sends nothing.
    test::settleRequests();
    EXPECT_TRUE(sandbox().requests().empty());
    // This alert's button also leaves the screen, unlike that of a server message, which returns
    // to the list.
    ASSERT_TRUE(shown->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
}

TEST_F(OffersList, ServerMessageShownInTheStandardAlert)
{
    scriptAppInfo(R"({"success":false,"message":"Offers are paused","info":{"popup_data":{}}})");
    auto screen = open();
    ASSERT_TRUE(settled(*screen));
    // The loader may hide before the alert is presented, so the loop gets another turn before the
    // alert is looked for.
    test::pump();
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title(), "Alert");
    EXPECT_EQ(shown->message(), "Offers are paused");
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_TRUE(shown->tap("OK"));
    EXPECT_EQ(host.navigation->topViewController(), screen) << "OK only closes the alert";
    EXPECT_TRUE(screen->offerListView->isHidden()) << "no offers held to show";
}

// Coming back, a refusal with a message used to leave a blank page under its
// alert, and after its OK, although the screen held the offers it showed.
TEST_F(OffersList, ARefusedReloadLeavesTheHeldOffersUnderItsMessage)
{
    // The first load leaves one card titled "Held" and three wallets on the screen; the checks at
    // the end look for exactly these again.
    scriptAppInfo(appInfo(R"({"offer_type_code":"quiz","title":"Held"})", R"("offers_show_currency_list":true)"));
    scriptWallet(kWallet);
    auto screen = open();
    ASSERT_TRUE(bothArrived(*screen));

    // The app info alone is replaced by a refusal; the wallet script stays as it was.
    scriptAppInfo(R"({"success":false,"message":"Offers are paused","info":{"popup_data":{}}})");
    comeBack(screen);
    ASSERT_TRUE(settled(*screen));
    test::pump();
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->message(), "Offers are paused");
    ASSERT_TRUE(shown->tap("OK"));
    // Checked after the alert has closed, when nothing covers the page: touches, table, card and
    // wallet strip must be back as the first load left them.
    EXPECT_TRUE(screen->view()->isUserInteractionEnabled());
    EXPECT_FALSE(screen->offerListView->isHidden());
    EXPECT_TRUE(screen->noDataView->isHidden());
    auto card = std::dynamic_pointer_cast<OffersQuizCell>(row(*screen, 0));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->quizTitle->text(), "Held");
    EXPECT_FALSE(screen->rewardView->isHidden());
    EXPECT_EQ(screen->walletData->numberOfItems(0), 3);
}

// A reply that never came, did not decode or failed without a word used to
// leave the loader up and the screen deaf to touches, without a back button;
// then its back button, white, showed on the white page: the header panel
// takes the theme colour before any reply.
TEST_F(OffersList, FailedReplyLeavesAUsableScreen)
{
    struct Case {
        const char* what;
        // Brings about the failure. It runs twice per case, before a fresh screen opens and again
        // after a good load, so it must work from either state.
        std::function<void()> script;
        // The console line the failure leaves, once, when it leaves one.
        const char* consoleLine;
    };
    // The cases fail at different stages: no connection, no usable address, a body that does not
    // decode, and a decoded refusal without a message. Just the undecodable ones leave a console
    // line. The 200,000 brackets are far beyond the 512 levels the decoder accepts, so it must
    // stop with an error instead of following them down.
    const Case cases[] = {
        { "no server", [] { Ruvo::MAIN_URL.set("http://127.0.0.1:1/api/"); }, nullptr },
        { "before start-up", [] { Ruvo::MAIN_URL.set(""); }, nullptr },
        { "undecodable", [] { scriptAppInfo(R"({"success":true,"info":{"offers":[]}})"); },
            "v7/ruvo_app_info: reply does not decode" },
        { "error page", [] { scriptAppInfo("<html>oops</html>", 502); }, "v7/ruvo_app_info: reply does not decode" },
        { "success false, no message", [] { scriptAppInfo(R"({"success":false,"info":{"popup_data":{}}})"); },
            nullptr },
        { "nested 200,000 deep",
            [] {
                scriptAppInfo(R"({"success":true,"info":{"offers":[],"popup_data":)" + std::string(200000, '[')
                    + std::string(200000, ']') + "}}");
            },
            "v7/ruvo_app_info: reply does not decode: reply is nested more than 512 levels deep" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two of the cases overwrite the server address, so start-up is repeated to put it back
        // before the next failure is set up.
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        c.script();
        // Captured anew for each case and before the screen opens, so the count of 1 belongs to
        // this load and a line logged twice would fail.
        log::Capture console;
        auto fresh = open();
        ASSERT_TRUE(settled(*fresh)) << "the loader hides";
        if (c.consoleLine) {
            EXPECT_EQ(console.count(c.consoleLine), 1u);
        }
        EXPECT_TRUE(fresh->view()->isUserInteractionEnabled());
        // Asks whether the button can be seen in the window, which says more than its hidden flag:
        // a white button on a white page is not hidden either.
        EXPECT_TRUE(test::showsOnWindow(*host.window, *fresh->backBtn));
        EXPECT_TRUE(fresh->offerListView->isHidden());
        EXPECT_FALSE(fresh->noDataView->isHidden()) << "never a reply to show";
        EXPECT_TRUE(ui::tap(fresh->backBtn));
        EXPECT_EQ(host.navigation->topViewController(), host.root) << "back works";

        // With an earlier reply held, its table comes back, and so does its
        // wallet strip, which used to stay hidden.
        Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
        // A good load first, so that the screen holds one card and three wallets when the same
        // failure strikes its reload.
        scriptAppInfo(appInfo(R"({"offer_type_code":"quiz"})", R"("offers_show_currency_list":true)"));
        scriptWallet(kWallet);
        auto held = open();
        ASSERT_TRUE(bothArrived(*held));
        // The failure is set up between the two loads; comeBack() then starts the one that meets
        // it.
        c.script();
        comeBack(held);
        ASSERT_TRUE(settled(*held));
        EXPECT_TRUE(held->view()->isUserInteractionEnabled());
        EXPECT_FALSE(held->backBtn->isHidden());
        EXPECT_FALSE(held->offerListView->isHidden());
        EXPECT_TRUE(held->noDataView->isHidden());
        EXPECT_FALSE(held->rewardView->isHidden());
        EXPECT_EQ(held->walletData->numberOfItems(0), 3);
        host.navigation->popViewController(false);
    }
    // The configuration outlives the test, so the last case must not leave its state to whatever
    // runs next.
    Ruvo::sharedInstance().initSDK(kPartnerToken, Ruvo::RUVO_ENVIRONMENT_STAGING);
}

TEST_F(OffersList, BackTellsTheHostThenPops)
{
    auto listener = std::make_shared<Listener>();
    listener->navigation = host.navigation;
    Ruvo::sharedInstance().setSDKClosedListener(listener);
    scriptAppInfo(appInfo(""));
    auto screen = open();
    ASSERT_TRUE(settled(*screen));
    EXPECT_TRUE(ui::tap(screen->backBtn));
    // The entry was made during the callback: two controllers on the stack mean that the list had
    // not been popped yet. A single entry also shows that the host is told once.
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "Offers yes 2" })) << "told before the pop";
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    EXPECT_EQ(Ruvo::RUVO_CHECK_ROOT_VIEW.get(), "yes");
    // The SDK instance is shared by the whole process and the listener holds the navigation
    // controller, so the listener is taken off before the test ends.
    Ruvo::sharedInstance().delegate.set(nullptr);
}

TEST_F(OffersList, ComingBackRepeatsBothRequests)
{
    scriptAppInfo(appInfo(R"({"offer_type_code":"quiz"})"));
    scriptWallet(kWallet);
    auto screen = open();
    ASSERT_TRUE(bothArrived(*screen));
    // The flag and the wallet are put out of their loaded state, so that "no" and a wallet found
    // below must come from the second load and are not left over from the first.
    Ruvo::RUVO_CHECK_ROOT_VIEW.set("yes");
    screen->jsonWalletData.reset();
    comeBack(screen);
    EXPECT_EQ(Ruvo::RUVO_CHECK_ROOT_VIEW.get(), "no");
    EXPECT_TRUE(screen->offerListView->isHidden()) << "the old content stays hidden while loading";
    ASSERT_TRUE(bothArrived(*screen));
    std::vector<std::string> paths;
    for (const auto& request : sandbox().requests())
        paths.push_back(request.path);
    // comeBack() emptied the record before the pop, so these two paths belong to the reappearance:
    // the same requests as on opening, in the same order.
    EXPECT_EQ(paths, (std::vector<std::string> { "/api/v7/ruvo_app_info", "/api/v1/web_wallet" }));
}

TEST_F(OffersList, TerminationMarksTheAppKilled)
{
    scriptAppInfo(appInfo(""));
    auto screen = open();
    ASSERT_TRUE(settled(*screen));
    // The screen is still open at this point; the mark is read back from the defaults store, where
    // a later start of the app could find it.
    ui::Application::shared().terminate();
    EXPECT_EQ(store::DefaultsStore::standard().string("backgroundState"), "KillState");
}

TEST_F(OffersList, ClosedScreenIsNotKeptAliveByItsRequests)
{
    sandbox().script("GET", "/api/v7/ruvo_app_info", { 200, appInfo(""), {}, 0.3 });
    // Just a weak pointer is kept, so after the pop the test owns nothing of the screen. If it
    // stays alive, something else holds it, such as the handler of the request under way.
    std::weak_ptr<RuvoOffersVC> weak = open();
    host.navigation->popViewController(false);
    test::pump();
    EXPECT_TRUE(weak.expired());
    // Confirms that the app info request did reach the server; without it, the missing wallet
    // request below would prove nothing. The wallet is requested after the app info reply is
    // handled, and by then there is no screen left to ask for it.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/v7/ruvo_app_info", 5));
    test::settleRequests();
    EXPECT_FALSE(sandbox().waitForRequest("GET", "/api/v1/web_wallet", 0)) << "no wallet for a closed screen";
}

// Coming back while the first appearance's replies are still on their way:
// the slower reply of the earlier load used to replace the later one's cards
// or wallet strip. And when the later request failed, the earlier reply used
// to be dropped all the same, leaving no cards or no wallet strip; so did a
// later refusal.
TEST_F(OffersList, AnEarlierLoadsReplyIsDroppedOnlyOnceALaterOneIsShown)
{
    const auto offers = [](const std::string& title) {
        return appInfo(R"({"offer_type_code":"quiz","title":")" + title + R"("})", R"("offers_show_currency_list":true)");
    };
    const auto wallet = [](int balance) {
        return R"({"success":true,"wallet_data":[{"balance":)" + std::to_string(balance) + "}]}";
    };
    const sandbox::ScriptedReply undecodable { 200, "<html>" };
    // The sandbox holds such a reply back until the test releases the name "earlier", which makes
    // the first load's reply land last without relying on timing.
    const auto earlier = [](std::string body) {
        return sandbox::ScriptedReply { .status = 200, .body = std::move(body), .heldUntil = "earlier" };
    };
    log::Capture console;
    // What shows that the later reply was handled, before the earlier one lands.
    const auto appInfoHandled = [](const RuvoOffersVC& screen) { return screen.loaderLbl->isHidden(); };
    const auto walletShown = [](const RuvoOffersVC& screen) { return screen.jsonWalletData.has_value(); };
    // A wallet that does not decode changes nothing on the screen that could be waited for, so the
    // console line is the sign that it was handled.
    const auto walletUndecodable
        = [&](const RuvoOffersVC&) { return console.contains("web_wallet: reply does not decode"); };
    const struct {
        const char* what;
        const char* slowPath; // whose first reply lands last
        // The replies are handed out in order: the first entry answers the first load and the
        // second the reload.
        std::vector<sandbox::ScriptedReply> appInfos;
        std::vector<sandbox::ScriptedReply> wallets;
        std::function<bool(const RuvoOffersVC&)> laterHandled;
        const char* title;
        const char* balance;
    } cases[] = {
        { "a later app info", "/api/v7/ruvo_app_info", { earlier(offers("First")), { 200, offers("Second") } },
            { { 200, wallet(2) } }, appInfoHandled, "Second", "2" },
        { "a later wallet", "/api/v1/web_wallet", { { 200, offers("Second") } },
            { earlier(wallet(1)), { 200, wallet(2) } }, walletShown, "Second", "2" },
        { "a later app info that does not decode", "/api/v7/ruvo_app_info",
            { earlier(offers("First")), undecodable }, { { 200, wallet(2) } }, appInfoHandled, "First", "2" },
        { "a later wallet that does not decode", "/api/v1/web_wallet", { { 200, offers("First") } },
            { earlier(wallet(1)), undecodable }, walletUndecodable, "First", "1" },
        // A refusal used to count as the reply shown: the offers sent were lost.
        { "a later app info refused", "/api/v7/ruvo_app_info",
            { earlier(offers("First")), { 200, R"({"success":false,"info":{"popup_data":{}}})" } }, { { 200, wallet(2) } },
            appInfoHandled, "First", "2" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both are emptied per case: a leftover request would satisfy the wait below too early,
        // and leftover scripts could answer in place of this case's.
        sandbox().clearScripts();
        sandbox().clearRequests();
        sandbox().scriptSequence("GET", "/api/v7/ruvo_app_info", c.appInfos);
        sandbox().scriptSequence("GET", "/api/v1/web_wallet", c.wallets);
        auto screen = open();
        // The first request must have reached the sandbox before the screen is left and reopened;
        // otherwise the reload could be the one that gets the held reply.
        ASSERT_TRUE(sandbox().waitForRequest("GET", c.slowPath, 5));
        // One capture serves the whole loop, so a line from before the reload must not pass for
        // its failure.
        console.clear();
        comeBack(screen);
        ASSERT_TRUE(test::pumpUntil([&] { return c.laterHandled(*screen); }));
        // Released after the later reply has been handled, which fixes the order under test;
        // settling then gives the earlier reply time to land.
        sandbox().release("earlier");
        test::settleRequests();

        auto card = std::dynamic_pointer_cast<OffersQuizCell>(row(*screen, 0));
        ASSERT_TRUE(card);
        EXPECT_EQ(card->quizTitle->text(), c.title);
        EXPECT_TRUE(screen->loaderLbl->isHidden());
        ASSERT_EQ(screen->walletData->numberOfItems(0), 1);
        auto item = std::dynamic_pointer_cast<ReferralWalletCell>(screen->walletData->cellForItem({ 0, 0 }));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->balance->text(), c.balance);
        host.navigation->popViewController(false);
    }
}

// A later wallet refused without a message shows nothing (no strip reload, no
// alert), yet it used to count as the wallet shown: the earlier one, still on
// its way with the balances, was dropped and the strip stayed empty. A refusal
// with a message shows its alert, and that is the wallet shown.
TEST_F(OffersList, AWalletRefusalOvertakesAnEarlierWalletOnlyWithItsMessage)
{
    // Set by hand because the strip has no items while this flag is off, and the expected counts
    // would then say nothing about the wallets.
    DisplayFlags::offersShowCurrencyList = true;
    const sandbox::ScriptedReply earlier { .status = 200,
        .body = R"({"success":true,"wallet_data":[{"balance":7}]})",
        .heldUntil = "earlier" };
    // The second refusal brings two wallets with balances 3 and 4. A refusal without a message is
    // passed over whole, so the strip must end with the single earlier wallet of 7, not with two
    // items. With a message the earlier wallet is dropped instead, and the strip stays at 0.
    const struct {
        const char* what;
        const char* refusal;
        const char* alerted; // the alert's message; none when empty
        int items;
    } cases[] = {
        { "without a message", R"({"success":false})", "", 1 },
        { "without a message, with wallets", R"({"success":false,"wallet_data":[{"balance":3},{"balance":4}]})", "", 1 },
        { "with a message", R"({"success":false,"message":"Wallet resting"})", "Wallet resting", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The wallet requests of the case before must not pass for this one's.
        sandbox().clearScripts();
        sandbox().clearRequests();
        scriptAppInfo(appInfo(R"({"offer_type_code":"quiz"})", R"("offers_show_currency_list":true)"));
        // The held wallet answers the first load and the refusal answers the reload.
        sandbox().scriptSequence("GET", "/api/v1/web_wallet", { earlier, { 200, c.refusal } });
        auto screen = open();
        // Waits until the held reply has been taken by the first load. comeBack() then empties the
        // record, so the same wait after it can be met by the reload's request alone.
        ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/v1/web_wallet", 5));
        comeBack(screen);
        ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/v1/web_wallet", 5));
        // The earlier wallet is still held back here, so the wait has to allow for one open
        // request. The refusal is handled before the release.
        test::settleRequests(1);
        sandbox().release("earlier");
        test::settleRequests();

        // No alert reads as an empty text, which lets one comparison cover the silent refusals as
        // well.
        EXPECT_EQ(alert() ? alert()->message() : "", c.alerted);
        ASSERT_EQ(screen->walletData->numberOfItems(0), c.items);
        if (c.items > 0) {
            auto item = std::dynamic_pointer_cast<ReferralWalletCell>(screen->walletData->cellForItem({ 0, 0 }));
            ASSERT_TRUE(item);
            EXPECT_EQ(item->balance->text(), "7");
        }
        // Closed before the screen is popped, so that the alert of this case cannot be found by a
        // later one.
        if (auto shown = alert()) {
            EXPECT_TRUE(shown->tap("OK"));
        }
        host.navigation->popViewController(false);
    }
}
