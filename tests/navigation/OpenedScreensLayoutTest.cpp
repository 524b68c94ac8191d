/*
 * Opens screens through the SDK facade one after another from a table of named calls and checks
 * how each looks on a host window. The fixture prepares a fresh store file, fixed settings and a
 * network reported as reachable; a test then chooses the server, or none, and runs the shared
 * check. That check gives each call its own window, lets the push and the requests finish, and
 * only then looks for layout faults and a visible back button. Settings have to be in place before
 * the SDK is started, and the start has to come before the first screen is opened.
 */
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/SandboxTest.h"
#include "support/TempFolder.h"
#include "support/WindowFaults.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace ruvo;
using NavigationRef = std::shared_ptr<ui::NavigationController>;

namespace {

// Every screen the facade opens, opened as a host opens it: on a host's key
// window after start-up, then left until its requests have ended. Against
// the sandbox's samples and against a server that is down, what is on the
// window must look right and the screen's back button must show.
class OpenedScreensLayout : public test::SandboxTest {
protected:
    // Leaves the SDK unstarted: a test picks its server through startOn, or goes without one, so
    // SetUp holds only what the three tests share.
    void SetUp() override
    {
        SandboxTest::SetUp();
        m_store = std::make_unique<test::TempFolder>();
        // The standard store is shared by the whole process, so it is pointed at a file in a new
        // folder; values written by an earlier test cannot be read back here.
        store::DefaultsStore::standard().reopen(*m_store / "defaults.json");
        settings::Settings::shared().set("web_page_host", "web.ruvo.example");
        // The network is reported as reachable for the server that is down as well, so there the
        // failure comes from the refused connection and not from an offline report.
        net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, net::NetworkReachability::reachable });
    }

    // Points every address of the settings at `baseURL` and starts the SDK on it.
    static void startOn(const std::string& baseURL)
    {
        auto& settings = settings::Settings::shared();
        settings.set("production_api_url", baseURL + "/api/");
        settings.set("staging_api_url", baseURL + "/api/");
        settings.set("image_host", baseURL + "/images/");
        settings.set("ip_echo_url", baseURL + "/ip");
        // Comes after the settings so that the addresses are already replaced when the SDK starts.
        // Staging is the environment asked for, but production has the same address, so neither
        // choice leads away from the given server.
        Ruvo::sharedInstance().initSDK("pt-opened-screens", Ruvo::RUVO_ENVIRONMENT_STAGING);
    }

    // Only declared here, because the body walks kOpeners, which is defined further down. Being
    // static, it works on the shared facade and needs nothing from the fixture object.
    static void checkEveryOpener();

private:
    // Built together with the fixture, which googletest does before it calls SetUp, so it is
    // handed the facade before this fixture changes a setting or starts the SDK.
    test::ProcessState m_processState { Ruvo::sharedInstance() };
    // A pointer because the folder is made in SetUp, after the base class is ready. It is held
    // until the fixture is destroyed, so the store's file keeps its folder for the whole test.
    std::unique_ptr<test::TempFolder> m_store;
};

// One row of the table: the label that a failure is reported under, and the call to make.
// Overloads of one method get a label with a suffix such as "segment" or "navigation", so that a
// failure tells them apart.
struct Opener {
    const char* name;
    // The host's navigation controller is handed to every row alike; rows for the forms that take
    // none leave the parameter unnamed and ignore it.
    std::function<void(Ruvo&, const NavigationRef&)> open;
};

// The nib forms push on the navigation controller they are given, the others
// on the key window's root one.
const Opener kOpeners[] = {
    { "openRuvoOffersPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoOffersPage(n); } },
    { "openRuvoOffersPage segment", [](Ruvo& r, const NavigationRef& n) { r.openRuvoOffersPage(n, "s"); } },
    { "openRuvoRewardsPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoRewardsPage(n); } },
    { "openRuvoRewardsPage segment", [](Ruvo& r, const NavigationRef& n) { r.openRuvoRewardsPage(n, "s"); } },
    { "openRuvoWalletPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoWalletPage(n); } },
    { "openRuvoWalletPage segment", [](Ruvo& r, const NavigationRef& n) { r.openRuvoWalletPage(n, "s"); } },
    { "openRuvoTransactionsPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoTransactionsPage(n); } },
    { "openRuvoTransactionsPage segment", [](Ruvo& r, const NavigationRef& n) { r.openRuvoTransactionsPage(n, "s"); } },
    { "openRuvoStampsPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoStampsPage(n); } },
    { "openRuvoStampsPage segment", [](Ruvo& r, const NavigationRef& n) { r.openRuvoStampsPage(n, "s"); } },
    { "openRuvoGiftCardsPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoGiftCardsPage(n); } },
    { "openRuvoGiftCardsPage segment", [](Ruvo& r, const NavigationRef& n) { r.openRuvoGiftCardsPage(n, "s"); } },
    { "openRuvoReferralHistoryPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoReferralHistoryPage(n); } },
    { "openRuvoReferralHistoryPage segment",
        [](Ruvo& r, const NavigationRef& n) { r.openRuvoReferralHistoryPage(n, "s"); } },
    { "openRuvoGamesListPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoGamesListPage(n, "Games"); } },
    { "openRuvoGamesListPage segment",
        [](Ruvo& r, const NavigationRef& n) { r.openRuvoGamesListPage(n, "Games", "s"); } },
    { "openRuvoGameDetailsPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoGameDetailsPage(n, 1, "Asha"); } },
    { "openRuvoGameDetailsPage segment",
        [](Ruvo& r, const NavigationRef& n) { r.openRuvoGameDetailsPage(n, 1, "Asha", "s"); } },
    { "openRuvoGameHistoryPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoGameHistoryPage(n, "Coins"); } },
    { "openRuvoGameHistoryPage segment",
        [](Ruvo& r, const NavigationRef& n) { r.openRuvoGameHistoryPage(n, "Coins", "s"); } },
    { "openRuvoQuizListPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizListPage(n); } },
    { "openRuvoQuizListViewController", [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizListViewController(n); } },
    { "openRuvoQuizQuestionsPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizQuestionsPage(n); } },
    { "openRuvoQuizQuestionViewController",
        [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizQuestionViewController(n); } },
    { "openRuvoQuizViewController", [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizViewController(n); } },
    { "openRuvoQuizPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizPage(n); } },
    { "openRuvoQuizHistoryPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizHistoryPage(n); } },
    { "openRuvoQuizHistoryViewController",
        [](Ruvo& r, const NavigationRef& n) { r.openRuvoQuizHistoryViewController(n); } },
    { "openRuvoInviteDetailsPage", [](Ruvo& r, const NavigationRef& n) { r.openRuvoInviteDetailsPage(n); } },

    { "openRuvoStoryboard", [](Ruvo& r, const NavigationRef&) { r.openRuvoStoryboard("RuvoWalletVC"); } },
    { "openOffersPage", [](Ruvo& r, const NavigationRef&) { r.openOffersPage(); } },
    { "openOffersPage segment", [](Ruvo& r, const NavigationRef&) { r.openOffersPage("s"); } },
    { "openRewardsPage", [](Ruvo& r, const NavigationRef&) { r.openRewardsPage(); } },
    { "openRewardsPage segment", [](Ruvo& r, const NavigationRef&) { r.openRewardsPage("s"); } },
    { "openWalletPage", [](Ruvo& r, const NavigationRef&) { r.openWalletPage(); } },
    { "openWalletPage segment", [](Ruvo& r, const NavigationRef&) { r.openWalletPage("s"); } },
    { "openReferralHistoryPage", [](Ruvo& r, const NavigationRef&) { r.openReferralHistoryPage(); } },
    { "openGiftCardPage", [](Ruvo& r, const NavigationRef&) { r.openGiftCardPage(); } },
    { "openBonanzaPage", [](Ruvo& r, const NavigationRef&) { r.openBonanzaPage(); } },
    { "openQuizListPage", [](Ruvo& r, const NavigationRef&) { r.openQuizListPage(); } },
    { "openQuizListDetailPage", [](Ruvo& r, const NavigationRef&) { r.openQuizListDetailPage(); } },
    { "openQuizHistoryPage", [](Ruvo& r, const NavigationRef&) { r.openQuizHistoryPage(); } },
    { "openWebViewPage", [](Ruvo& r, const NavigationRef&) { r.openWebViewPage("https://web.ruvo.example/voucher"); } },
    { "openInviteAndEarnPage", [](Ruvo& r, const NavigationRef&) { r.openInviteAndEarnPage(1); } },
    { "openInviteDetailsPage", [](Ruvo& r, const NavigationRef&) { r.openInviteDetailsPage(1); } },
    { "openRuvoCustomInviteAndEarnVC",
        [](Ruvo& r, const NavigationRef&) { r.openRuvoCustomInviteAndEarnVC(1, "#FF8800"); } },
    { "openRuvoChallengesPage", [](Ruvo& r, const NavigationRef&) { r.openRuvoChallengesPage(1); } },
    { "openTransactionPage", [](Ruvo& r, const NavigationRef&) { r.openTransactionPage(""); } },

    { "openWebOffersPage", [](Ruvo& r, const NavigationRef&) { r.openWebOffersPage(); } },
    { "openWebOffersPage navigation", [](Ruvo& r, const NavigationRef& n) { r.openWebOffersPage(n); } },
    { "openWebOffersPage segment", [](Ruvo& r, const NavigationRef&) { r.openWebOffersPage("s"); } },
    { "openWebOffersPage segment navigation", [](Ruvo& r, const NavigationRef& n) { r.openWebOffersPage("s", n); } },
    { "openWebRewardsPage", [](Ruvo& r, const NavigationRef&) { r.openWebRewardsPage(); } },
    { "openWebRewardsPage navigation", [](Ruvo& r, const NavigationRef& n) { r.openWebRewardsPage(n); } },
    { "openWebWalletPage", [](Ruvo& r, const NavigationRef&) { r.openWebWalletPage(); } },
    { "openWebWalletPage navigation", [](Ruvo& r, const NavigationRef& n) { r.openWebWalletPage(n); } },
    { "openWebReferralHistoryPage", [](Ruvo& r, const NavigationRef&) { r.openWebReferralHistoryPage(); } },
    { "openWebReferralHistoryPage navigation",
        [](Ruvo& r, const NavigationRef& n) { r.openWebReferralHistoryPage(n); } },
    { "openWebGiftCardsPage", [](Ruvo& r, const NavigationRef&) { r.openWebGiftCardsPage(); } },
    { "openWebGiftCardsPage navigation", [](Ruvo& r, const NavigationRef& n) { r.openWebGiftCardsPage(n); } },
    { "openWebTransactionPage", [](Ruvo& r, const NavigationRef&) { r.openWebTransactionPage(); } },
    { "openWebTransactionPage navigation", [](Ruvo& r, const NavigationRef& n) { r.openWebTransactionPage(n); } },
    { "openTournamentsListPage", [](Ruvo& r, const NavigationRef&) { r.openTournamentsListPage(); } },
    { "openTournamentsListPage navigation", [](Ruvo& r, const NavigationRef& n) { r.openTournamentsListPage(n); } },
    { "openTournamentsDetailPage", [](Ruvo& r, const NavigationRef&) { r.openTournamentsDetailPage(); } },
    { "openTournamentsDetailPage navigation", [](Ruvo& r, const NavigationRef& n) { r.openTournamentsDetailPage(n); } },
    { "openTournamensHistoryPage", [](Ruvo& r, const NavigationRef&) { r.openTournamensHistoryPage(); } },
    { "openTournamensHistoryPage navigation", [](Ruvo& r, const NavigationRef& n) { r.openTournamensHistoryPage(n); } },
    { "openStoryboard", [](Ruvo& r, const NavigationRef&) { r.openStoryboard(); } },
};

// Runs the whole table against whatever server the calling test has set up. A new opener needs
// just a new row in kOpeners to be covered by all three tests.
void OpenedScreensLayout::checkEveryOpener()
{
    for (const auto& opener : kOpeners) {
        // The assertions below are the same lines for every row, so the label is what tells which
        // opener failed.
        SCOPED_TRACE(opener.name);
        // A new host for each row: its stack holds only the root, so a different top controller
        // can only come from this row's call, and screens of earlier rows do not pile up.
        test::WindowHost host;
        opener.open(Ruvo::sharedInstance(), host.navigation);
        // The forms without a navigation controller push on a later turn.
        test::pump();
        // Read after the pump, since a form that pushes on a later turn would still leave the root
        // on top here.
        auto screen = host.navigation->topViewController();
        // A fatal assertion returns from this function, so when an opener shows nothing the rows
        // after it are not run. The checks further down are non-fatal and let the loop go on.
        ASSERT_NE(screen, host.root) << "nothing opened";
        // Its replies, then what they set off (the wallet behind the app info, pictures).
        test::settleRequests();
        // The helper describes what it finds as text, so the empty string means that no fault was
        // found, and a failure prints the description next to the screen's class. Measuring before
        // the requests have settled would judge a half-filled screen.
        EXPECT_EQ(test::windowFaults(*host.window), "") << screen->className();
        // The button is looked up by its name in the screen's view. A screen without a view of
        // that name passes this step; one that has it must also show it on the window, not merely
        // contain it.
        if (auto back = screen->view()->find("backBtn")) {
            EXPECT_TRUE(test::showsOnWindow(*host.window, *back)) << screen->className() << ": no way back to see";
        }
    }
}

} // namespace

// The filled case: the screens get the sandbox's replies, so texts and pictures of real length
// take part in the layout.
TEST_F(OpenedScreensLayout, OnTheSandboxSamples)
{
    // The sandbox's address is asked for at run time and goes into the settings before the first
    // screen opens.
    startOn(sandbox().baseURL());
    checkEveryOpener();
}

// Refused at once: nothing listens on port 1.
TEST_F(OpenedScreensLayout, OnAServerThatIsDown)
{
    startOn("http://127.0.0.1:1");
    checkEveryOpener();
}

// A host may open a screen before it has started the SDK: no server to ask.
TEST_F(OpenedScreensLayout, BeforeStartUp)
{
    // startOn is left out on purpose. The address belongs to the whole process, so it is emptied
    // here and the test does not depend on what ran before it.
    Ruvo::MAIN_URL.set("");
    checkEveryOpener();
}
