/*
 * Tests the game screen from opening to leaving: what it loads, when the play time ends it, what
 * the back button and the page's script messages do, and how failed loads show. Each test opens
 * the screen through the fixture's open(), which pushes it on the host's navigation stack, then
 * drives it with virtual time, taps or events on its web view. The outcome is read from the top
 * controller, the presented alert and the screen's timer. A test that counts time creates its
 * virtual clock before open(), and where one test opens several screens, each is left before the
 * next comes.
 */
#include "games/RuvoGameWebViewVC.h"

#include "core/RuvoUtility.h"
#include "core/widgets/WebPageBridge.h"
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/WindowFaults.h"
#include "support/WindowHost.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/net/URLError.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>
#include <ruvo/platform/web/WebView.h>

#include <gtest/gtest.h>

#include <limits>

using namespace ruvo;

namespace {

// Its scheme and host, https and games.example, form the origin that the frames in the bridge test
// are set against.
constexpr const char* kGame = "https://games.example/play/1?t=x";

class GameWebView : public ::testing::Test {
protected:
    void SetUp() override { Ruvo::RUVO_COLOR_PRIMARY.set("#3366CC"); }

    // The game screen as the tournament detail opens it, pushed animated.
    std::shared_ptr<RuvoGameWebViewVC> open(std::int64_t seconds, bool landscape = false,
        const std::string& address = kGame)
    {
        // Called for its effect alone, ahead of the registry lookup; the returned instance is not
        // needed here.
        Ruvo::sharedInstance();
        auto screen = ui::ScreenRegistry::shared().makeController<RuvoGameWebViewVC>("RuvoGameWebViewVC");
        EXPECT_TRUE(screen);
        // The inputs are set before the push, so the screen has its address, play time and
        // orientation by the time it appears.
        screen->gameUrl = address;
        screen->gameSecondsRemaining = seconds;
        screen->landscape = landscape;
        host.navigation->pushViewController(screen, true);
        return screen;
    }

    std::shared_ptr<ui::AlertController> alert() const
    {
        // Null when nothing is presented and also when something other than an alert is, such as
        // the share sheet.
        return std::dynamic_pointer_cast<ui::AlertController>(host.navigation->presentedViewController());
    }

    bool onTop(const std::shared_ptr<RuvoGameWebViewVC>& screen) const
    {
        // False both for a screen that was popped and for one that is merely covered, which is why
        // the test with a cover compares the whole stack instead.
        return host.navigation->topViewController() == screen;
    }

    // Declared before the host, so it is constructed first and destroyed last: the host is torn
    // down while this still exists.
    test::ProcessState state;
    test::WindowHost host;
};

} // namespace

TEST_F(GameWebView, LoadsTheGameWithItsBridgeAndLeavesWhenThePlayTimeIsUp)
{
    dispatch::VirtualClock clock;
    // Eleven seconds is one more than the 10 that already counts as ended. The screen leaves five
    // seconds early, so 11 gives 6 seconds, which totalTime holds as 6000 milliseconds.
    auto screen = open(11, true);
    auto page = screen->webViewAbove11;
    EXPECT_EQ(screen->view(), page);
    ASSERT_EQ(page->loadedRequests().size(), 1u);
    EXPECT_EQ(page->loadedRequests()[0].url().absoluteString(), kGame);
    EXPECT_EQ(page->loadedRequests()[0].timeoutInterval(), 60);
    auto content = page->configuration().userContentController();
    const std::vector<web::UserScript> viewport { { WebPageBridge::kViewportScript,
        web::UserScript::InjectionTime::AtDocumentEnd, true } };
    EXPECT_EQ(content->userScripts(), viewport);
    EXPECT_EQ(content->handlerNames(), std::vector<std::string> { "handleMessage" });
    EXPECT_EQ(page->configuration().mediaTypesRequiringUserActionForPlayback(), web::WebViewConfiguration::kMediaAll);
    // A game opened as landscape reports 24; the one opened without it at the end of this test
    // reports 2.
    EXPECT_EQ(screen->supportedInterfaceOrientations(), 24u);
    EXPECT_EQ(screen->totalTime, 6000);
    EXPECT_FALSE(screen->label->isHidden());
    EXPECT_FALSE(alert());

    // Every appearance: the band, and the device turned to portrait.
    device::Device::current().update(
        [](device::DeviceFacts& facts) { facts.orientation = device::DeviceOrientation::landscapeLeft; });
    // Covering the screen and uncovering it makes it appear a second time. The device was turned
    // to landscape just before, so the portrait found afterwards cannot be left over from the
    // first appearance.
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    host.navigation->popViewController(false);
    EXPECT_EQ(device::Device::current().facts().orientation, device::DeviceOrientation::portrait);
    EXPECT_EQ(screen->bgView->backgroundColor(), RuvoUtility::colorFromHex("#3366CC"));

    // 5.9 seconds is just short of the 6 the screen has, and the next 0.1 reaches it.
    clock.advance(5.9);
    EXPECT_TRUE(onTop(screen));
    clock.advance(0.1);
    EXPECT_FALSE(onTop(screen));
    EXPECT_EQ(host.navigation->operations().back().animated, true);
    EXPECT_FALSE(screen->timer);
    // Counting the operations also catches a second pop that would leave the same controller on
    // top.
    const auto operations = host.navigation->operationCount();
    clock.advance(60);
    EXPECT_EQ(host.navigation->operationCount(), operations) << "once";

    EXPECT_EQ(open(300, false)->supportedInterfaceOrientations(), 2u);
}

// On a phone the window is black: the screen is opaque while its page loads
// and wherever the page leaves room, and white edge to edge until the page
// arrives.
TEST_F(GameWebView, TheScreenIsWhiteEdgeToEdgeWhileThePageLoads)
{
    auto screen = open(300);
    // Layout runs before drawing, so the views have their final frames when the picture is taken.
    host.window->layoutIfNeeded();
    const auto size = host.window->frame().size;
    // At scale 1 a point is one pixel, so the coordinates below index the picture directly.
    const auto picture = graphics::ImageRenderer(size, 1).image([&](graphics::GraphicsContext& context) {
        host.window->render(context);
    });
    ASSERT_TRUE(picture);
    // Pixels count from 0, so the last column is the width less one: 389 for a width of 390.
    const int right = static_cast<int>(size.width) - 1;
    const int bottom = static_cast<int>(size.height) - 1;
    const struct {
        const char* where;
        int x;
        int y;
    } points[] = {
        { "below the loading label", 195, 500 },
        { "the left edge", 0, 500 },
        { "the right edge", right, 500 },
        { "the bottom edge", 195, bottom },
        { "the bottom left corner", 0, bottom },
    };
    for (const auto& point : points) {
        SCOPED_TRACE(point.where);
        // The alpha is compared as well: a spot where the black window shows through, wholly or in
        // part, is not opaque white and fails.
        EXPECT_EQ(picture->pixelAt(point.x, point.y), (graphics::Rgba { 255, 255, 255, 255 }));
    }
    EXPECT_EQ(test::windowFaults(*host.window), "");
    EXPECT_TRUE(ui::tap(screen->backBtn)) << "the back button stays over the loading page";
    ASSERT_TRUE(alert());
    alert()->tap("Cancel");
}

TEST_F(GameWebView, AGameCoveredWhenThePlayTimeIsUpLeavesFromUnderTheScreenOverIt)
{
    dispatch::VirtualClock clock;
    auto below = host.navigation->topViewController();
    auto screen = open(20);
    // A push notification's screen, say, opened over the game.
    auto cover = std::make_shared<ui::ViewController>();
    host.navigation->pushViewController(cover, false);
    // A play time of 20 seconds less the five leaves 15, so this reaches the end exactly.
    clock.advance(15);
    EXPECT_EQ(host.navigation->topViewController(), cover);
    // The game is taken out from the middle of the stack. Popping the top controller instead would
    // remove the cover and leave the game in place.
    EXPECT_EQ(host.navigation->viewControllers(), (std::vector<std::shared_ptr<ui::ViewController>> { below, cover }));
    EXPECT_FALSE(screen->timer);
}

TEST_F(GameWebView, ThePlayTimeDecidesTheAlertAndTheTimer)
{
    // A play time of -100 means no limit: no alert and no timer. It is a special value, since -5
    // counts as ended just as 0 and 10 do. 300 gives a timer that leaves after 300 - 5 = 295
    // seconds. The largest 64-bit value is neither ended nor timed; counted in milliseconds it
    // would not fit in 64 bits. An empty leavesAfter stands for no timer at all.
    const struct {
        std::int64_t seconds;
        bool ended;
        std::optional<double> leavesAfter;
    } cases[] = {
        { -100, false, std::nullopt },
        { 10, true, std::nullopt },
        { 0, true, std::nullopt },
        { -5, true, std::nullopt },
        { 300, false, 295 },
        { std::numeric_limits<std::int64_t>::max(), false, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Each case gets a clock of its own, made before the screen opens, so no time carries over
        // from the case before.
        dispatch::VirtualClock clock;
        auto screen = open(c.seconds);
        // The page is loaded even when the tournament has ended; the alert only comes on top of
        // it.
        EXPECT_EQ(screen->webViewAbove11->loadedRequests().size(), 1u);
        auto shown = alert();
        EXPECT_EQ(shown != nullptr, c.ended);
        if (shown) {
            EXPECT_EQ(shown->title(), "Alert");
            EXPECT_EQ(shown->message(), "Tournament Has Ended!!");
            EXPECT_EQ(shown->actionTitles(), std::vector<std::string> { "OK" });
            shown->tap("OK");
            // OK on this alert closes just the alert, unlike OK on the offline alert and the exit
            // question, which leave the game.
            EXPECT_TRUE(onTop(screen));
        }
        EXPECT_EQ(screen->timer != nullptr, c.leavesAfter.has_value());
        if (c.leavesAfter) {
            clock.advance(*c.leavesAfter - 0.1);
            EXPECT_TRUE(onTop(screen));
            clock.advance(0.1);
            EXPECT_FALSE(onTop(screen));
        }
        // Cases without a timer do not leave by themselves, so the stack is brought back to the
        // root for the next one.
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(GameWebView, TheBridgeGoesBackAndSharesForTheGamesOwnMainFrameOnly)
{
    using Item = ui::ActivityViewController::Item;
    using Json = nlohmann::json;
    // Three signs tell the outcomes apart: Popped takes the screen off the top, WentBack sets the
    // page loading again, and Shared presents a sheet. Nothing means that none of the three is
    // seen.
    enum class Outcome { Popped, WentBack, Shared, Nothing };
    const Json goBack { { "action", "go-back" } };
    const Json share { { "action", "share" }, { "share_url", "https://games.example/s" }, { "message", "I scored 500" },
        { "share_from", "game" } };
    // Each of these two frames breaks one condition alone: the first has the game's origin but is
    // not the main frame, the second is a main frame of another host.
    const web::FrameInfo iframe { false, { "https", "games.example", 0 } };
    const web::FrameInfo elsewhere { true, { "https", "evil.example", 0 } };
    // A share needs its message as a string and its share_from; leaving one out or sending the
    // number 500 does nothing. A message posted without a frame is accepted, as the first cases
    // show. The last case does so for a game served over http on port 8080, so neither https nor a
    // default port is required. The defaults let a case list only what sets it apart.
    const struct {
        const char* name;
        std::string handler;
        Json body;
        Outcome outcome;
        bool withHistory = false;
        std::optional<web::FrameInfo> frame {};
        const char* address = kGame;
    } cases[] = {
        { "go-back on the first page", "handleMessage", goBack, Outcome::Popped },
        { "go-back after a second page", "handleMessage", goBack, Outcome::WentBack, true },
        { "share", "handleMessage", share, Outcome::Shared },
        { "share without share_from", "handleMessage", Json { { "action", "share" }, { "share_url", "u" }, { "message", "m" } },
            Outcome::Nothing },
        { "share with a number for message", "handleMessage",
            Json { { "action", "share" }, { "share_url", "u" }, { "message", 500 }, { "share_from", "game" } }, Outcome::Nothing },
        { "a body that is no object", "handleMessage", "go-back", Outcome::Nothing },
        { "quiz-list", "handleMessage", Json { { "action", "quiz-list" } }, Outcome::Nothing },
        { "another handler", "goBack", goBack, Outcome::Nothing },
        { "go-back from an iframe", "handleMessage", goBack, Outcome::Nothing, false, iframe },
        { "go-back from another origin", "handleMessage", goBack, Outcome::Nothing, false, elsewhere },
        { "go-back from a game over http", "handleMessage", goBack, Outcome::Popped, false, std::nullopt,
            "http://games.example:8080/play/2" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With -100 there is neither a timer nor an ended alert, so whatever changes on the screen
        // comes from the message.
        auto screen = open(-100, false, c.address);
        auto page = screen->webViewAbove11;
        // The first load is finished before the message is posted, because a page still loading
        // would pass for WentBack below.
        page->finishNavigation();
        if (c.withHistory) {
            // A second page gives the web view somewhere to go back to; without it the same
            // message leaves the screen. Its load is finished for the same reason as the first.
            page->followLink(*net::URL::parse("https://games.example/play/1/level-2"));
            page->finishNavigation();
        }
        // The screen registers only handleMessage, so a message for another handler has no effect
        // even with a valid body.
        page->postScriptMessage(c.handler, c.body, c.frame);
        EXPECT_EQ(!onTop(screen), c.outcome == Outcome::Popped);
        EXPECT_EQ(page->isLoading(), c.outcome == Outcome::WentBack);
        auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(screen->presentedViewController());
        EXPECT_EQ(sheet != nullptr, c.outcome == Outcome::Shared);
        if (sheet) {
            // The sheet gets the message as its text and an absent second item; the share_url of
            // the body is not among the items.
            EXPECT_EQ(sheet->items(), (std::vector<Item> { Item::text("I scored 500"), Item::absent() }));
            sheet->dismiss(false);
        }
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(GameWebView, TheLabelGoesWhenThePageArrivesOrFailsAndOfflineLeaves)
{
    // Only the lack of a connection before the load began brings the offline alert, and there the
    // label stays up behind it. A timeout hides the label without an alert, whether it comes
    // before or after the load began.
    const struct {
        const char* name;
        std::function<void(web::WebView&)> event;
        bool labelHidden;
        bool offline;
    } cases[] = {
        { "finished", [](web::WebView& page) { page.finishNavigation(); }, true, false },
        { "failed after it began",
            [](web::WebView& page) { page.failNavigation(net::URLError(net::URLError::timedOut, "timed out")); }, true,
            false },
        { "offline before it began",
            [](web::WebView& page) {
                page.failProvisionalNavigation(net::URLError(net::URLError::notConnectedToInternet, "offline"));
            },
            false, true },
        { "another failure before it began",
            [](web::WebView& page) { page.failProvisionalNavigation(net::URLError(net::URLError::timedOut, "timed out")); },
            true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(300);
        // The page is still loading when open() returns, so the event ends a navigation that is
        // really pending.
        c.event(*screen->webViewAbove11);
        EXPECT_EQ(screen->label->isHidden(), c.labelHidden);
        if (c.labelHidden) {
            EXPECT_EQ(screen->label->text(), "");
        }
        auto offline = alert();
        EXPECT_EQ(offline && offline->title() == "No Internet Connection", c.offline);
        if (offline) {
            // The timer is copied before the tap because leaving makes the screen drop its own
            // pointer; the copy still shows whether the timer was stopped.
            const auto timer = screen->timer;
            offline->tap("OK");
            EXPECT_FALSE(onTop(screen));
            EXPECT_FALSE(timer->isValid()) << "the game was left";
        }
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(GameWebView, BackAsksFirstAndALeftGameIsLetGo)
{
    dispatch::VirtualClock clock;
    auto screen = open(300);
    ASSERT_TRUE(ui::tap(screen->backBtn));
    auto ask = alert();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->title(), "Are you sure you want to exit?");
    EXPECT_EQ(ask->message(), "");
    EXPECT_EQ(ask->actionTitles(), (std::vector<std::string> { "OK", "Cancel" }));
    ask->tap("Cancel");
    EXPECT_TRUE(onTop(screen));
    // The 295 seconds count from the opening, so asking and cancelling neither stopped nor
    // restarted the timer.
    clock.advance(295);
    EXPECT_FALSE(onTop(screen)) << "the game still ends on time";

    screen = open(300);
    auto timer = screen->timer;
    ASSERT_TRUE(ui::tap(screen->backBtn));
    alert()->tap("OK");
    EXPECT_FALSE(onTop(screen));
    // Leaving does two things to the timer: it is invalidated, seen through the copy taken
    // earlier, and the screen's own pointer to it is cleared.
    EXPECT_FALSE(timer->isValid());
    EXPECT_FALSE(screen->timer);

    // Left by the page: nothing fires later, and the screen goes.
    screen = open(300);
    timer = screen->timer;
    screen->webViewAbove11->finishNavigation();
    // On the first page there is nothing to go back to, so this message pops the screen.
    screen->webViewAbove11->postScriptMessage("handleMessage", { { "action", "go-back" } });
    EXPECT_FALSE(timer->isValid());
    std::weak_ptr<RuvoGameWebViewVC> weak = screen;
    // The test gives up its own reference and lets the loop run, so work still queued can release
    // the screen. If the weak pointer then still locked, something would be keeping a left game
    // alive; the timer is still held here and must not be what does.
    screen.reset();
    test::pump();
    EXPECT_FALSE(weak.lock());
    const auto operations = host.navigation->operationCount();
    // 300 seconds is past the 295 at which the timer would have fired, so an unchanged count shows
    // that it did not.
    clock.advance(300);
    EXPECT_EQ(host.navigation->operationCount(), operations);
}

TEST_F(GameWebView, OnlyAWebAddressIsLoaded)
{
    // Addresses with another scheme and text that is no address at all are treated alike: no
    // request is made, and the label is hidden at once, as no page will arrive to hide it. The
    // back button still asks and leaves. With -100 no play time alert can be mistaken for that
    // question.
    for (const char* address : { "javascript:alert(1)", "file:///etc/passwd", "not a url", "" }) {
        SCOPED_TRACE(address);
        auto screen = open(-100, false, address);
        EXPECT_TRUE(screen->webViewAbove11->loadedRequests().empty());
        EXPECT_TRUE(screen->label->isHidden());
        ASSERT_TRUE(ui::tap(screen->backBtn));
        ASSERT_TRUE(alert());
        alert()->tap("OK");
        EXPECT_FALSE(onTop(screen));
    }
}
