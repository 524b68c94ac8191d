/*
 * Drives the quiz web page through a web view whose navigation and script messages the test
 * triggers by hand, then reads the navigation stack, the loader and the share sheet to see what
 * followed. A page is pushed over the host's root, its navigation is ended, and messages are
 * posted as the page's script would post them. The screen acts on a message that comes through the
 * right handler, from the main frame of the opened origin, with a known action. Loops over cases
 * go back to the root each time, since one stack serves the whole test.
 */
#include "QuizHomeFixture.h"

#include "core/RuvoUtility.h"
#include "quiz/RuvoQuizListViewController.h"
#include "quiz/RuvoQuizWebVC.h"
#include "support/WindowFaults.h"

#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/net/URLRequest.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/web/WebView.h>

using namespace ruvo;

namespace {

// The quiz web page pushed on the host's stack (the quiz screens it opens
// talk to the sandbox).
class QuizWebPageTest : public test::QuizHomeFixture {
protected:
    // The bridge cases are written against this address: its origin is https, quiz.example and the
    // default port, which the frames below give as port 0.
    static constexpr const char* kPage = "https://quiz.example/q/7";

    // The address is set before the push because the screen starts its load while it is being
    // pushed: the tests count one request right after this call. A failed creation is recorded and
    // returned as null, so callers assert on the result before using it.
    std::shared_ptr<RuvoQuizWebVC> openPage(const std::string& address = kPage)
    {
        auto page = ui::ScreenRegistry::shared().makeController<RuvoQuizWebVC>("RuvoQuizWebVC");
        EXPECT_TRUE(page);
        if (!page)
            return page;
        page->urlToOpen = address;
        host.navigation->pushViewController(page, true);
        return page;
    }

    // Counts the requests handed to the web view, so 0 means that the screen turned the address
    // down before any load.
    static std::size_t loads(const RuvoQuizWebVC& page) { return page.webViewAbove11->loadedRequests().size(); }
};

TEST_F(QuizWebPageTest, TheWebViewIsTheViewWithTheViewportScriptAndTheBridge)
{
    auto page = openPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->view(), page->webViewAbove11);
    const std::string viewport = "var meta = document.createElement('meta');meta.name = 'viewport';meta.content = "
                                 "'width=device-width, initial-scale=1.0, maximum- scale=1.0, user-scalable=no';var "
                                 "head = document.getElementsByTagName('head')[0];head.appendChild(meta);";
    // Pins the length of the literal itself, so that a slip in joining its three pieces shows here
    // and not just as a mismatch with the page's script.
    EXPECT_EQ(viewport.size(), 233u);
    auto content = page->webViewAbove11->configuration().userContentController();
    // The script appends to the document's head, so it is injected at the document's end, when
    // that element exists.
    EXPECT_EQ(content->userScripts(),
        (std::vector<web::UserScript> { { viewport, web::UserScript::InjectionTime::AtDocumentEnd, true } }));
    EXPECT_EQ(content->handlerNames(), std::vector<std::string> { "handleMessage" });
    EXPECT_EQ(page->bgView->backgroundColor(), RuvoUtility::colorFromHex(kPrimary));
    EXPECT_FALSE(page->loaderLbl->isHidden());
}

// On a phone the window is black: the screen is opaque while its page loads.
TEST_F(QuizWebPageTest, TheScreenIsOpaqueAndWithoutLayoutFaults)
{
    ASSERT_TRUE(openPage());
    EXPECT_EQ(test::windowFaults(*host.window), "");
}

// Covering the page with another screen and popping that one makes the page appear a second time.
// The count staying at 1 shows that the load is not tied to each appearance.
TEST_F(QuizWebPageTest, ThePageLoadsOnceAndNotAgainOnAReturn)
{
    auto page = openPage();
    ASSERT_TRUE(page);
    ASSERT_EQ(loads(*page), 1u);
    const auto& request = page->webViewAbove11->loadedRequests()[0];
    EXPECT_EQ(request.url().absoluteString(), kPage);
    EXPECT_EQ(request.timeoutInterval(), 60);
    page->webViewAbove11->finishNavigation();
    host.navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
    host.navigation->popViewController(false);
    EXPECT_EQ(loads(*page), 1u);
    EXPECT_TRUE(page->webViewAbove11->evaluatedScripts().empty()) << "the page gets no settings";
}

// A load can end in three ways, and each must take the loader away, or it would stay over the
// page.
TEST_F(QuizWebPageTest, EveryEndOfTheLoadHidesTheLoader)
{
    const struct {
        const char* what;
        std::function<void(web::WebView&)> end;
    } cases[] = {
        { "finished", [](web::WebView& view) { view.finishNavigation(); } },
        { "failed", [](web::WebView& view) {
             // This failure comes after the navigation has started, the next case's before it; the
             // web view reports the two by different calls, so the screen has to handle both.
             view.startProvisionalNavigation();
             view.failNavigation(net::URLError(net::URLError::networkConnectionLost, "lost"));
         } },
        { "failed before it began", [](web::WebView& view) {
             view.failProvisionalNavigation(net::URLError(net::URLError::notConnectedToInternet, "offline"));
         } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto page = openPage();
        ASSERT_TRUE(page);
        c.end(*page->webViewAbove11);
        EXPECT_TRUE(page->loaderLbl->isHidden());
        EXPECT_FALSE(host.navigation->presentedViewController()) << "and shows nothing more";
        host.navigation->popToRootViewController(false);
    }
}

// With no load begun, no end of a load will come to hide the loader, so the screen must hide it by
// itself when it refuses the address.
TEST_F(QuizWebPageTest, OnlyWebAddressesLoad)
{
    for (const char* address : { "javascript:alert(1)", "file:///etc/hosts", "", "not a url" }) {
        SCOPED_TRACE(address);
        auto page = openPage(address);
        ASSERT_TRUE(page);
        EXPECT_EQ(loads(*page), 0u);
        EXPECT_TRUE(page->loaderLbl->isHidden());
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizWebPageTest, TheBridgeObeysTheOpenedPagesMainFrameOnly)
{
    enum class Outcome { Nothing, WentBack, Popped, QuizList, QuizHome, Shared };
    using Item = ui::ActivityViewController::Item;
    // What is shared comes from "message" and not from "share_url". An address there gives a text
    // and a URL item, while plain words such as "Join me" give the text and an absent item.
    const Json share { { "action", "share" }, { "share_url", "ignored" }, { "message", "https://quiz.example/s/1" },
        { "share_from", "quiz" } };
    // Both helpers take the body by value, so the shared sample stays whole for the cases after
    // them.
    auto without = [](Json body, const char* key) {
        body.erase(key);
        return body;
    };
    auto withMessage = [](Json body, const char* message) {
        body["message"] = message;
        return body;
    };
    const Json goBack { { "action", "go-back" } };
    // With no frame given, the message counts as sent by the page's own main frame; followedLink
    // gives the web view a page to go back to.
    const struct {
        const char* name;
        std::string handler;
        Json body;
        Outcome outcome;
        std::vector<Item> shared {};
        bool followedLink = false;
        std::optional<web::FrameInfo> frame {};
    } cases[] = {
        { "go-back on the first page", "handleMessage", goBack, Outcome::Popped },
        { "go-back after a followed link", "handleMessage", goBack, Outcome::WentBack, {}, true },
        { "quiz-list", "handleMessage", { { "action", "quiz-list" } }, Outcome::QuizList },
        { "quiz-details with an id", "handleMessage", { { "action", "quiz-details" }, { "quiz_id", 9 } }, Outcome::QuizHome },
        { "share of an address", "handleMessage", share, Outcome::Shared,
            { Item::text("https://quiz.example/s/1"), Item::url("https://quiz.example/s/1") } },
        { "share of words", "handleMessage", withMessage(share, "Join me"), Outcome::Shared,
            { Item::text("Join me"), Item::absent() } },
        { "share without share_from", "handleMessage", without(share, "share_from"), Outcome::Nothing },
        { "Go-Back", "handleMessage", { { "action", "Go-Back" } }, Outcome::Nothing },
        { "a numeric action", "handleMessage", { { "action", 1 } }, Outcome::Nothing },
        { "a body that is no object", "handleMessage", "go-back", Outcome::Nothing },
        { "an empty object", "handleMessage", Json::object(), Outcome::Nothing },
        { "another handler", "goBack", goBack, Outcome::Nothing },
        { "go-back from an iframe", "handleMessage", goBack, Outcome::Nothing, {}, false,
            web::FrameInfo { false, { "https", "quiz.example", 0 } } },
        { "go-back from another origin", "handleMessage", goBack, Outcome::Nothing, {}, false,
            web::FrameInfo { true, { "https", "quiz.example", 8443 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A quiz list already lies below the page.
        host.navigation->pushViewController(ui::ScreenRegistry::shared().makeController("RuvoQuizListViewController"), false);
        auto page = openPage();
        ASSERT_TRUE(page);
        auto view = page->webViewAbove11;
        view->finishNavigation();
        if (c.followedLink) {
            view->followLink(*net::URL::parse("https://quiz.example/q/7/rules"));
            view->finishNavigation();
        }
        // Root, list and page make three screens here, so a pop leaves two and an opened screen
        // makes four. The size is what tells a pop from "quiz-list", as both end with a quiz list
        // on top.
        const auto stack = host.navigation->viewControllers().size();

        view->postScriptMessage(c.handler, c.body, c.frame);

        auto shownTop = top();
        // After a followed link "go-back" moves inside the web view: the first address is loading
        // again. In the other cases the navigation has finished and nothing loads.
        EXPECT_EQ(view->isLoading() && view->url()->absoluteString() == kPage, c.outcome == Outcome::WentBack);
        EXPECT_EQ(shownTop != page && host.navigation->viewControllers().size() == stack - 1, c.outcome == Outcome::Popped);
        EXPECT_EQ(std::dynamic_pointer_cast<RuvoQuizListViewController>(shownTop) != nullptr, c.outcome == Outcome::QuizList
                || c.outcome == Outcome::Popped);
        auto home = std::dynamic_pointer_cast<RuvoQuizViewController>(shownTop);
        EXPECT_EQ(home != nullptr, c.outcome == Outcome::QuizHome);
        if (home) {
            // The message named quiz 9, yet the home screen opens with id 0: the id is not handed
            // on.
            EXPECT_EQ(home->getQuizId, 0);
        }
        if (c.outcome == Outcome::QuizList || c.outcome == Outcome::QuizHome) {
            EXPECT_EQ(host.navigation->viewControllers().size(), stack + 1);
        }
        auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(page->presentedViewController());
        EXPECT_EQ(sheet != nullptr, c.outcome == Outcome::Shared);
        if (sheet) {
            EXPECT_EQ(sheet->items(), c.shared);
            page->dismiss(false);
        }
        settle();
        host.navigation->popToRootViewController(false);
    }
}

TEST_F(QuizWebPageTest, APageOpenedOverHttpIsObeyedByItsOwnMainFrame)
{
    const Json goBack { { "action", "go-back" } };
    const struct {
        const char* name;
        std::optional<web::FrameInfo> frame;
        bool popped;
    } cases[] = {
        { "its main frame", std::nullopt, true },
        { "an iframe", web::FrameInfo { false, { "http", "quiz.example", 0 } }, false },
        { "another port", web::FrameInfo { true, { "http", "quiz.example", 8080 } }, false },
        { "the site over https", web::FrameInfo { true, { "https", "quiz.example", 0 } }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = openPage("http://quiz.example/q/7");
        ASSERT_TRUE(page);
        ASSERT_EQ(loads(*page), 1u);
        page->webViewAbove11->finishNavigation();
        page->webViewAbove11->postScriptMessage("handleMessage", goBack, c.frame);
        EXPECT_EQ(top() != page, c.popped);
        host.navigation->popToRootViewController(false);
    }
}

// The page can still post messages while another screen covers it. A plain pop would then remove
// the covering screen, so "go-back" has to do nothing until the page is on top again.
TEST_F(QuizWebPageTest, GoBackUnderAScreenThePageOpenedTakesNothingAway)
{
    auto page = openPage();
    ASSERT_TRUE(page);
    auto view = page->webViewAbove11;
    view->finishNavigation();
    view->postScriptMessage("handleMessage", { { "action", "quiz-list" } });
    auto list = std::dynamic_pointer_cast<RuvoQuizListViewController>(top());
    ASSERT_TRUE(list);
    // A copy of the stack, compared below screen by screen, so a swapped screen would be noticed
    // as well as a missing one.
    const auto stack = host.navigation->viewControllers();

    view->postScriptMessage("handleMessage", { { "action", "go-back" } });
    EXPECT_EQ(host.navigation->viewControllers(), stack) << "the quiz list the user is on stays, and the page under it";

    // Shown again, the page goes as before.
    host.navigation->popViewController(false);
    view->postScriptMessage("handleMessage", { { "action", "go-back" } });
    EXPECT_EQ(top(), host.root);
    settle();
}

// The navigation is not finished here, so the screen's own back is shown to work while the page
// still loads.
TEST_F(QuizWebPageTest, BackPops)
{
    auto page = openPage();
    ASSERT_TRUE(page);
    page->backAction();
    EXPECT_EQ(top(), host.root);
}

} // namespace
