/*
 * Pushes two web screens, RuvoVoucherLink and RuvoSpinTheWheelVC, on a test window's navigation
 * stack and checks what they load, show and log. The screens are made by class name through
 * show(), which sets the address before the push, and the tests then end a load themselves with
 * finishLoad or failLoad. The primary colour set before each test is the one the bars are compared
 * with. Only the voucher screen has a header and a back button, so the last test is mostly about
 * that one.
 */
#include "core/RuvoUtility.h"
#include "core/widgets/HeaderBar.h"
#include "navigation/RuvoSpinTheWheelVC.h"
#include "navigation/RuvoVoucherLink.h"
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/WindowFaults.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/web/LegacyWebView.h>
#include <ruvo/platform/web/ScriptMessageHandler.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

class LegacyWebScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ruvo::sharedInstance();
        // The first test compares the bars with this same value, so the two literals must change
        // together.
        Ruvo::RUVO_COLOR_PRIMARY.set("#FF6600");
    }

    // The screen of that class from its nib, on `address`, pushed on the host's stack.
    static std::shared_ptr<LegacyWebScreen> show(test::WindowHost& host, const char* className, std::string address)
    {
        auto screen = ui::ScreenRegistry::shared().makeController<LegacyWebScreen>(className);
        EXPECT_TRUE(screen) << className;
        // A fatal assertion can't be used in a function that returns a value, so a missing screen
        // is reported above and handed back as null for the caller to assert on.
        if (!screen)
            return nullptr;
        // Must come before the push: the screen takes its address when it starts loading, and a
        // later change has no effect.
        screen->urlToOpen = std::move(address);
        host.navigation->pushViewController(screen, true);
        return screen;
    }

private:
    // Members are built before SetUp runs, so this one is made before the colour is changed.
    test::ProcessState m_processState { Ruvo::sharedInstance() };
};

} // namespace

TEST_F(LegacyWebScreens, LoadTheAddressUnchangedUnderTheStatusBarBand)
{
    const auto facts = device::Device::current().facts();
    for (const char* className : { "RuvoVoucherLink", "RuvoSpinTheWheelVC" }) {
        SCOPED_TRACE(className);
        const bool isVoucherLink = std::string(className) == "RuvoVoucherLink";
        test::WindowHost host;
        auto screen = show(host, className, "https://h/p?a=1#f");
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->className(), className);

        ASSERT_EQ(screen->webView->loadedRequests().size(), 1u);
        // The address is compared whole, query and fragment included, so a screen that added
        // parameters or dropped "#f" would fail.
        const auto& request = screen->webView->loadedRequests()[0];
        EXPECT_EQ(request.url().absoluteString(), "https://h/p?a=1#f");
        EXPECT_EQ(request.timeoutInterval(), 60);
        EXPECT_EQ(request.cachePolicy(), net::URLRequest::CachePolicy::useProtocolCachePolicy);
        EXPECT_EQ(screen->overrideUserInterfaceStyle(), ui::ViewController::InterfaceStyle::Light);
        // The label shows for as long as the load is under way; it is looked at again once the
        // load has finished.
        EXPECT_FALSE(screen->loaderLbl->isHidden());

        const auto orange = RuvoUtility::colorFromHex("#FF6600");
        // The last subview is drawn above its siblings, so the band has to be added after the web
        // view and the header to cover them.
        auto band = screen->view()->subviews().back();
        EXPECT_EQ(band->name(), "statusBarBand") << "the band is on top";
        EXPECT_EQ(band->frame(), graphics::Rect(0, 0, facts.screenSize.width, facts.statusBarHeight));
        EXPECT_EQ(band->backgroundColor(), orange);
        auto header = screen->view()->find("customView");
        // Expected in one class and ruled out in the other: the voucher screen has this header,
        // the spin screen must not.
        EXPECT_EQ(header != nullptr, isVoucherLink);
        if (header) {
            EXPECT_EQ(header->backgroundColor(), orange);
        }
        // A cast of a raw pointer gives null when the type doesn't match, so null here means the
        // screen can't receive messages from the page's script.
        EXPECT_EQ(dynamic_cast<web::ScriptMessageHandler*>(screen.get()), nullptr) << "no page bridge";

        // A later address changes nothing.
        screen->urlToOpen = "https://other.example/";
        // The address was changed while the load was still open, so a screen that read it again on
        // finishing would show up below as a second request or another URL.
        screen->webView->finishLoad();
        EXPECT_TRUE(screen->loaderLbl->isHidden());
        EXPECT_EQ(screen->webView->url()->absoluteString(), "https://h/p?a=1#f");
        EXPECT_EQ(screen->webView->loadedRequests().size(), 1u);
    }
}

TEST_F(LegacyWebScreens, AFailedLoadHidesTheLabelAndTheScreenStays)
{
    for (const char* className : { "RuvoVoucherLink", "RuvoSpinTheWheelVC" }) {
        SCOPED_TRACE(className);
        test::WindowHost host;
        auto screen = show(host, className, "http://vouchers.example/v/9");
        ASSERT_TRUE(screen);
        // The failure is the offline one, the case where an alert would be most expected; the
        // screen must only hide its label and stay on the stack.
        screen->webView->failLoad(net::URLError(net::URLError::notConnectedToInternet, "offline"));
        EXPECT_TRUE(screen->loaderLbl->isHidden());
        EXPECT_FALSE(screen->presentedViewController()) << "no offline alert here";
        EXPECT_EQ(host.navigation->topViewController(), screen);
    }
}

TEST_F(LegacyWebScreens, OnlyHttpAndHttpsAddressesAreLoaded)
{
    // The rows fail in different ways: a scheme other than http and https, in lower or mixed case,
    // a right scheme without a host, and text that has no scheme at all.
    const char* refused[] = {
        "javascript:alert(document.cookie)",
        "JavaScript:alert(1)",
        "file:///etc/passwd",
        "data:text/html;base64,PHNjcmlwdD4=",
        "ftp://files.example/v",
        "https:///no-host",
        "not an address",
        "",
    };
    for (const char* className : { "RuvoVoucherLink", "RuvoSpinTheWheelVC" }) {
        for (const char* address : refused) {
            SCOPED_TRACE(std::string(className) + " " + address);
            test::WindowHost host;
            // Has to exist before show(), since the refusal is logged while the screen is being
            // pushed.
            log::Capture console;
            auto screen = show(host, className, address);
            ASSERT_TRUE(screen);
            EXPECT_TRUE(screen->webView->loadedRequests().empty());
            // No load was started, so none will end and hide the label; the refusal itself has to.
            EXPECT_TRUE(screen->loaderLbl->isHidden());
            EXPECT_EQ(console.lines().size(), 1u);
            // Every text contains the empty string, so the check would mean nothing for the empty
            // address.
            if (*address) {
                EXPECT_FALSE(console.contains(address)) << "the address may carry a voucher code";
            }
        }
    }
}

// The back control used to be blank, neither title nor image: a finger had
// nothing to aim at. It is the web pages' back, "Back" in the bar's corner.
// On a phone the window is black: the pages' screens are opaque while their
// page loads and wherever it leaves room.
TEST_F(LegacyWebScreens, TheScreensAreOpaqueAndWithoutLayoutFaults)
{
    for (const char* className : { "RuvoVoucherLink", "RuvoSpinTheWheelVC" }) {
        SCOPED_TRACE(className);
        test::WindowHost host;
        ASSERT_TRUE(show(host, className, "https://h/p"));
        // The faults come back as text, so comparing with an empty string prints them when there
        // are any.
        EXPECT_EQ(test::windowFaults(*host.window), "");
    }
}

TEST_F(LegacyWebScreens, TheVoucherLinksBackLooksAsTheWebPagesBackAndPopsIt)
{
    test::WindowHost host;
    // Casting a null pointer gives null again, so the one assertion below covers both a screen
    // that wasn't made and one of another class.
    auto screen = std::dynamic_pointer_cast<RuvoVoucherLink>(show(host, "RuvoVoucherLink", "https://h/p"));
    ASSERT_TRUE(screen);
    const auto bar = HeaderBar::offerDetailBar();
    // The expected button is built by HeaderBar on a panel of the screen's size instead of being
    // written out as numbers, so a change to the bar's look moves the expectation with it.
    auto panel = std::make_shared<ui::View>(screen->view()->bounds());
    auto expected = HeaderBar::addBack(*panel, bar);
    HeaderBar::layOut(*panel, bar, *expected, nullptr);
    auto& back = *screen->backBtn;
    EXPECT_EQ(back.currentTitle(), "Back");
    EXPECT_EQ(back.titleColor(ui::ControlState::Normal), expected->titleColor(ui::ControlState::Normal));
    EXPECT_EQ(back.titleLabel()->font(), expected->titleLabel()->font());
    // The button's frame is relative to its parent, so its origin is converted to the screen's
    // view before it is compared with the one laid out on the panel; the size needs no conversion.
    EXPECT_EQ(graphics::Rect(back.convert(graphics::Point {}, screen->view().get()), back.frame().size),
        expected->frame());
    ASSERT_TRUE(screen->customView->frame().contains(back.convert(graphics::Point {}, screen->view().get())));
    // Only faults that name the button matter here; the test above asks for none at all on either
    // screen.
    const auto faults = test::windowFaults(*host.window);
    EXPECT_EQ(faults.find("backBtn"), std::string::npos) << faults;

    ASSERT_TRUE(ui::tap(screen->backBtn));
    EXPECT_EQ(host.navigation->topViewController(), host.root);
    // The root being on top doesn't tell how it got there; the last recorded operation shows it
    // was an animated pop.
    EXPECT_EQ(host.navigation->operations().back().kind, ui::NavigationController::Operation::Kind::Pop);
    EXPECT_TRUE(host.navigation->operations().back().animated);

    // The stack is back at its root after the pop, so the same window serves for the second
    // screen.
    auto spin = show(host, "RuvoSpinTheWheelVC", "https://h/spin");
    EXPECT_FALSE(spin->view()->find("backBtn")) << "no back control of its own";
}
