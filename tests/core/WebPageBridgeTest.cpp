/*
 * Checks how a web page's script messages become actions of the screen that shows it. A message
 * passes two stages: action() decides from its handler name, sending frame and body whether it is
 * answered and as what, then the static perform() carries the action out on a screen and its web
 * view. The tests take the stages separately, so those of perform() hand it an action directly and
 * need no acceptable message. Tests that navigate build a window host with a navigation
 * controller; the share test needs only a loaded screen.
 */
#include "core/widgets/WebPageBridge.h"
#include "navigation/ScreenRegistration.h"
#include "support/MainLoop.h"
#include "support/WindowHost.h"

#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/web/ScriptMessage.h>
#include <ruvo/platform/web/ScriptMessageHandler.h>
#include <ruvo/platform/web/UserContentController.h>
#include <ruvo/platform/web/WebView.h>

#include <gtest/gtest.h>

using namespace ruvo;
using Json = nlohmann::json;
using Action = WebPageBridge::Action;

namespace {

constexpr const char* kPage = "https://web.ruvo.example/rewards";

// The page set here gives the origin that messages are compared with. Text that does not parse as
// a URL leaves the bridge without a page, and it then answers no frame.
WebPageBridge bridgeOf(const char* page)
{
    WebPageBridge bridge;
    bridge.setPage(net::URL::parse(page));
    return bridge;
}

// The defaults make a message the bridge answers: right handler, main frame, and the origin of
// kPage. A test overrides just the part it is about. Port 0 stands for the scheme's default port.
web::ScriptMessage message(Json body, web::FrameInfo frame = { true, { "https", "web.ruvo.example", 0 } },
    std::string name = WebPageBridge::kHandlerName)
{
    return { std::move(name), std::move(body), std::move(frame) };
}

// A screen that shows a web page and answers its bridge, as the web screens do.
struct PageScreen : ui::ViewController, web::ScriptMessageHandler {
    WebPageBridge bridge = bridgeOf(kPage);
    // Made together with the screen rather than in loadView, so a test can pass it to perform()
    // before the view is loaded.
    std::shared_ptr<web::WebView> webView = std::make_shared<web::WebView>();

    void loadView() override { setView(webView); }
    void didReceiveScriptMessage(web::UserContentController&, const web::ScriptMessage& message) override
    {
        // A refused message gives no action and is dropped here without any reply to the page.
        if (auto action = bridge.action(message))
            WebPageBridge::perform(*action, message, *this, *webView);
    }
};

} // namespace

TEST(WebPageBridge, InstallsTheViewportScriptAndTheHandler)
{
    auto screen = std::make_shared<PageScreen>();
    web::WebView webView;
    WebPageBridge::install(webView, screen);
    const std::string viewport = "var meta = document.createElement('meta');meta.name = 'viewport';meta.content = "
                                 "'width=device-width, initial-scale=1.0, maximum- scale=1.0, user-scalable=no';var "
                                 "head = document.getElementsByTagName('head')[0];head.appendChild(meta);";
    auto content = webView.configuration().userContentController();
    // The script is compared character for character, spaces included, and must be the only one
    // installed.
    EXPECT_EQ(content->userScripts(),
        (std::vector<web::UserScript> { { viewport, web::UserScript::InjectionTime::AtDocumentEnd, true } }));
    // The name is written out instead of taken from kHandlerName: pages post to this literal name,
    // so a changed constant must fail here.
    EXPECT_EQ(content->handlerNames(), std::vector<std::string> { "handleMessage" });
}

TEST(WebPageBridge, TrustsOnlyTheMainFrameOfTheOpenedHttpsOrigin)
{
    const struct {
        const char* what;
        const char* page;
        // Whether the frame is the main one, then its scheme, host and port. Scheme and host
        // compare without regard to case, and for https port 443 equals port 0, while 8443 is
        // another origin.
        web::FrameInfo frame;
        bool trusted;
    } cases[] = {
        { "the page", kPage, { true, { "https", "web.ruvo.example", 0 } }, true },
        { "its default port written", kPage, { true, { "HTTPS", "Web.Ruvo.Example", 443 } }, true },
        { "an iframe of the site", kPage, { false, { "https", "web.ruvo.example", 0 } }, false },
        { "the site over http", kPage, { true, { "http", "web.ruvo.example", 0 } }, false },
        { "another port", kPage, { true, { "https", "web.ruvo.example", 8443 } }, false },
        { "another host", kPage, { true, { "https", "evil.example", 0 } }, false },
        { "a page opened over http", "http://web.ruvo.example/rewards", { true, { "http", "web.ruvo.example", 0 } },
            false },
        { "no page opened", "not a URL", { true, { "https", "web.ruvo.example", 0 } }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bridgeOf(c.page).trusts(c.frame), c.trusted);
        // The body is a valid go-back, so the frame alone decides. This ties action() to the same
        // rule as trusts().
        EXPECT_EQ(bridgeOf(c.page).action(message({ { "action", "go-back" } }, c.frame)).has_value(), c.trusted);
    }
}

TEST(WebPageBridge, ObeysOnlyTheFourActionsOfItsHandler)
{
    const auto bridge = bridgeOf(kPage);
    const struct {
        const char* what;
        web::ScriptMessage message;
        // Names must match exactly, case included. A body that is no object, or an action that is
        // no string, must give no action rather than throw.
        std::optional<Action> action;
    } cases[] = {
        { "go-back", message({ { "action", "go-back" } }), Action::GoBack },
        { "quiz-list", message({ { "action", "quiz-list" } }), Action::QuizList },
        { "quiz-details", message({ { "action", "quiz-details" }, { "id", 7 } }), Action::QuizDetails },
        { "share", message({ { "action", "share" } }), Action::Share },
        { "another case", message({ { "action", "Go-Back" } }), std::nullopt },
        { "an unknown action", message({ { "action", "close" } }), std::nullopt },
        { "an action that is no text", message({ { "action", 1 } }), std::nullopt },
        { "a body that is a string", message("go-back"), std::nullopt },
        { "another handler", message({ { "action", "go-back" } }, { true, { "https", "web.ruvo.example", 0 } }, "goBack"),
            std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bridge.action(c.message), c.action);
    }
}

TEST(WebPageBridge, PerformsForItsScreen)
{
    registerScreens();
    const auto goBack = Json { { "action", "go-back" } };
    {
        SCOPED_TRACE("go-back with a page before: the page goes back, the screen stays");
        test::WindowHost host;
        auto screen = std::make_shared<PageScreen>();
        host.navigation->pushViewController(screen, false);
        // Two finished loads give the web view a history of two pages, so the first go-back has a
        // page to return to and the second has none.
        screen->webView->load(net::URLRequest(*net::URL::parse(kPage)));
        screen->webView->finishNavigation();
        screen->webView->followLink(*net::URL::parse("https://web.ruvo.example/rewards/7"));
        screen->webView->finishNavigation();
        WebPageBridge::perform(Action::GoBack, message(goBack), *screen, *screen->webView);
        EXPECT_EQ(screen->webView->url()->absoluteString(), kPage);
        EXPECT_EQ(host.navigation->topViewController(), screen);
        SCOPED_TRACE("go-back on the first page pops, animated");
        // The step back is itself a navigation and has to finish before the next go-back is tried.
        screen->webView->finishNavigation();
        WebPageBridge::perform(Action::GoBack, message(goBack), *screen, *screen->webView);
        EXPECT_EQ(host.navigation->topViewController(), host.root);
        EXPECT_TRUE(host.navigation->operations().back().animated);
    }
    {
        SCOPED_TRACE("go-back on the first page of a covered screen: nothing goes");
        test::WindowHost host;
        auto screen = std::make_shared<PageScreen>();
        host.navigation->pushViewController(screen, false);
        auto cover = std::make_shared<ui::ViewController>();
        host.navigation->pushViewController(cover, false);
        // The web view has loaded nothing, so it cannot go back, and the screen is not on top.
        // Popping now would remove the cover instead of this screen.
        WebPageBridge::perform(Action::GoBack, message(goBack), *screen, *screen->webView);
        EXPECT_EQ(host.navigation->viewControllers(),
            (std::vector<std::shared_ptr<ui::ViewController>> { host.root, screen, cover }));
    }
    for (const auto& [action, pushed] :
        { std::pair { Action::QuizList, "RuvoQuizListViewController" }, { Action::QuizDetails, "RuvoQuizViewController" } }) {
        SCOPED_TRACE(pushed);
        test::WindowHost host;
        auto screen = std::make_shared<PageScreen>();
        host.navigation->pushViewController(screen, false);
        // The action is already chosen, so the message may be empty: the quiz screen is pushed
        // even without an id.
        WebPageBridge::perform(action, message({}), *screen, *screen->webView);
        EXPECT_EQ(host.navigation->topViewController()->className(), pushed);

        auto lone = std::make_shared<PageScreen>();
        WebPageBridge::perform(action, message({}), *lone, *lone->webView);
        EXPECT_FALSE(lone->parent()) << "without a navigation controller nothing is pushed";
    }
}

TEST(WebPageBridge, SharesTheMessageTextWhenAllThreeTextsAreThere)
{
    using Item = ui::ActivityViewController::Item;
    const Json share { { "action", "share" }, { "share_url", "https://ruvo.example/r/abc" },
        { "message", "https://ruvo.example/r/abc" }, { "share_from", "quiz" } };
    // Both helpers change a copy, so the cases do not affect one another.
    auto without = [&](const char* key) {
        auto body = share;
        body.erase(key);
        return body;
    };
    auto with = [&](const char* key, Json value) {
        auto body = share;
        body[key] = std::move(value);
        return body;
    };
    const struct {
        const char* what;
        Json body;
        std::optional<std::vector<Item>> sheet;
    } cases[] = {
        { "a link", share, std::vector { Item::text("https://ruvo.example/r/abc"), Item::url("https://ruvo.example/r/abc") } },
        { "plain words", with("message", "I scored 500"), std::vector { Item::text("I scored 500"), Item::absent() } },
        { "no share_from", without("share_from"), std::nullopt },
        { "no share_url", without("share_url"), std::nullopt },
        { "a message that is a number", with("message", 500), std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = std::make_shared<PageScreen>();
        screen->loadViewIfNeeded();
        WebPageBridge::perform(Action::Share, message(c.body), *screen, *screen->webView);
        auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(screen->presentedViewController());
        // Stops on a mismatch, so the expected items below are read only when the case has them.
        ASSERT_EQ(sheet != nullptr, c.sheet.has_value());
        if (sheet) {
            EXPECT_EQ(sheet->items(), *c.sheet);
            EXPECT_EQ(sheet->popoverSourceView(), screen->webView);
            EXPECT_EQ(sheet->presentedAnimated(), true);
        }
    }
}
