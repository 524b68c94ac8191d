/*
 * Drives the web views by hand, with the tests playing the part of the network and the page. A
 * load only records its request; the test then calls the methods that start, finish or fail the
 * navigation, and each one returns whether there was anything to act on. PageScreen is both
 * delegate and message handler and turns the calls it gets into event strings, so a test can
 * compare their order and content at once. The fixture connects one such screen to a WebView with
 * one user script and one named handler, while the LegacyWebView test sets up its own pair.
 */
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Describe.h>
#include <ruvo/platform/web/LegacyWebView.h>
#include <ruvo/platform/web/LegacyWebViewDelegate.h>
#include <ruvo/platform/web/NavigationDelegate.h>
#include <ruvo/platform/web/ScriptMessage.h>
#include <ruvo/platform/web/ScriptMessageHandler.h>
#include <ruvo/platform/web/WebView.h>

#include <gtest/gtest.h>

using namespace ruvo;
using nlohmann::json;

namespace {

const std::string kViewportScript = "var meta = document.createElement('meta');meta.name = 'viewport';";

// The parsed result is dereferenced unchecked, so the text must be a valid URL.
net::URLRequest request(const std::string& text)
{
    return net::URLRequest(*net::URL::parse(text));
}

// A web page screen: navigation delegate and bridge handler, writing down what it hears.
struct PageScreen : web::NavigationDelegate, web::ScriptMessageHandler, web::LegacyWebViewDelegate {
    std::vector<std::string> events;
    std::vector<web::ScriptMessage> messages;

    void didStartProvisionalNavigation(web::WebView&, const web::Navigation& navigation) override
    {
        events.push_back("start " + navigation.request.url().absoluteString());
    }
    void didFinishNavigation(web::WebView& view, const web::Navigation& navigation) override
    {
        // Notes the view's own address beside the requested one. That shows the view has already
        // taken over the new address when the delegate is called.
        events.push_back("finish " + navigation.request.url().absoluteString() + " at " + view.url()->absoluteString());
    }
    void didFailNavigation(web::WebView&, const web::Navigation& navigation, const net::URLError& error) override
    {
        events.push_back("fail " + navigation.request.url().absoluteString() + " " + std::to_string(error.code()));
    }
    void didFailProvisionalNavigation(web::WebView&, const web::Navigation& navigation, const net::URLError& error) override
    {
        // Worded differently from the other failure, so that the event list shows which of the two
        // callbacks ran.
        events.push_back("provisional failure " + navigation.request.url().absoluteString() + " " + std::to_string(error.code()));
    }
    void didReceiveScriptMessage(web::UserContentController&, const web::ScriptMessage& message) override { messages.push_back(message); }
    void didFinishLoad(web::LegacyWebView& view) override { events.push_back("legacy finish " + view.url()->absoluteString()); }
    void didFailLoad(web::LegacyWebView&, const net::URLError& error) override { events.push_back("legacy fail " + std::to_string(error.code())); }
};

struct WebViewFixture : ::testing::Test {
    // The fixture's pointer is the only strong one to the screen, which the test of weakly held
    // handlers relies on.
    std::shared_ptr<PageScreen> screen = std::make_shared<PageScreen>();
    std::shared_ptr<web::WebView> webView = std::make_shared<web::WebView>();

    void SetUp() override
    {
        webView->setNavigationDelegate(screen);
        auto content = webView->configuration().userContentController();
        // Set to run at the end of the document, so the script counts as injected only once a
        // navigation finishes. The tests use this to tell finished pages from failed ones.
        content->addUserScript({ kViewportScript, web::UserScript::InjectionTime::AtDocumentEnd, true });
        content->addScriptMessageHandler(screen, "handleMessage");
    }
};

} // namespace

TEST_F(WebViewFixture, AFinishedLoadReachesTheDelegateOnceWithItsScripts)
{
    auto page = request("https://web.ruvo.example/rewards?tab=1#top");
    page.setTimeoutInterval(60);
    webView->load(page);
    EXPECT_TRUE(webView->isLoading());
    EXPECT_EQ(webView->url(), std::nullopt) << "nothing arrived yet";
    ASSERT_EQ(webView->loadedRequests().size(), 1U);
    EXPECT_EQ(webView->loadedRequests()[0].url().absoluteString(), "https://web.ruvo.example/rewards?tab=1#top");
    // The script is registered but not injected yet, because no document has ended.
    EXPECT_TRUE(webView->injectedUserScripts().empty());

    // Announces the start to the delegate. The load above did not, as the event list further down
    // holds a single start entry.
    EXPECT_TRUE(webView->startProvisionalNavigation());
    EXPECT_TRUE(webView->finishNavigation());
    EXPECT_FALSE(webView->finishNavigation()) << "a navigation finishes once";
    EXPECT_EQ(screen->events, (std::vector<std::string> {
                                  "start https://web.ruvo.example/rewards?tab=1#top",
                                  "finish https://web.ruvo.example/rewards?tab=1#top at https://web.ruvo.example/rewards?tab=1#top",
                              }));
    EXPECT_FALSE(webView->isLoading());
    EXPECT_EQ(webView->injectedUserScripts(), (std::vector<web::UserScript> { { kViewportScript, web::UserScript::InjectionTime::AtDocumentEnd, true } }));
    EXPECT_NE(ui::describe(*webView).find("\"https://web.ruvo.example/rewards?tab=1#top\""), std::string::npos);
}

TEST_F(WebViewFixture, FailuresCarryTheirCodes)
{
    webView->load(request("https://web.ruvo.example/"));
    // Fails before any page content has arrived, so the view has no address afterwards. The
    // navigation is over with this, and the late failure on the next line finds nothing to end.
    EXPECT_TRUE(webView->failProvisionalNavigation(net::URLError(net::URLError::notConnectedToInternet, "offline")));
    EXPECT_FALSE(webView->failNavigation(net::URLError(-1, "late")));
    EXPECT_EQ(webView->url(), std::nullopt);
    EXPECT_TRUE(webView->injectedUserScripts().empty());

    webView->load(request("https://web.ruvo.example/a"));
    // The first load has not finished, so it ends here: the delegate hears of a provisional
    // failure with code -999 before anything about the second page.
    webView->load(request("https://web.ruvo.example/b")); // in place of a
    // A failure of this kind comes after content has begun to arrive, so the view takes the new
    // address even though the page never finishes. No start was played, and the event list has
    // none.
    EXPECT_TRUE(webView->failNavigation(net::URLError(net::URLError::networkConnectionLost, "lost")));
    EXPECT_EQ(webView->url()->absoluteString(), "https://web.ruvo.example/b") << "the page had begun to arrive";
    EXPECT_TRUE(webView->injectedUserScripts().empty()) << "the document never ended";
    EXPECT_EQ(screen->events, (std::vector<std::string> {
                                  "provisional failure https://web.ruvo.example/ -1009",
                                  "provisional failure https://web.ruvo.example/a -999",
                                  "fail https://web.ruvo.example/b -1005",
                              }));
}

TEST_F(WebViewFixture, GoingBackThroughThePages)
{
    EXPECT_FALSE(webView->goBack());
    webView->load(request("https://web.ruvo.example/"));
    webView->finishNavigation();
    EXPECT_FALSE(webView->canGoBack());
    // Adds the quiz page to the history behind the first page, which is what makes going back
    // possible.
    webView->followLink(*net::URL::parse("https://web.ruvo.example/quiz"));
    webView->finishNavigation();
    EXPECT_TRUE(webView->canGoBack());
    EXPECT_EQ(webView->loadedRequests().size(), 1U) << "a link the page follows is no load of the app's";

    EXPECT_TRUE(webView->goBack());
    // The address changes as soon as goBack is called. The navigation itself is still open, and
    // the finishNavigation below ends it and tells the delegate.
    EXPECT_EQ(webView->url()->absoluteString(), "https://web.ruvo.example/");
    EXPECT_FALSE(webView->canGoBack());
    EXPECT_TRUE(webView->finishNavigation());
    EXPECT_EQ(screen->events.back(), "finish https://web.ruvo.example/ at https://web.ruvo.example/");

    // Starts from the first page again, so the pages ahead of it are dropped: the history goes
    // from first, quiz to first, wallet. One step back reaches the first page, and a second finds
    // nothing.
    webView->followLink(*net::URL::parse("https://web.ruvo.example/wallet"));
    webView->finishNavigation();
    EXPECT_TRUE(webView->goBack());
    EXPECT_FALSE(webView->goBack()) << "the quiz page was dropped when the wallet page came after the first";
}

TEST_F(WebViewFixture, ScriptMessagesCarryTheirFrame)
{
    webView->load(request("https://web.ruvo.example:8443/game-zone"));
    webView->finishNavigation();
    // No frame is given, so the message counts as coming from the main frame, with its origin
    // taken from the loaded address, port 8443 included.
    EXPECT_TRUE(webView->postScriptMessage("handleMessage", { { "action", "go-back" } }));
    const web::FrameInfo iframe { false, { "https", "ads.example", 0 } };
    // A frame that is passed in reaches the handler unchanged, so the handler can tell an embedded
    // page from the main one by isMainFrame and origin.
    EXPECT_TRUE(webView->postScriptMessage("handleMessage", { { "action", "share" } }, iframe));
    EXPECT_FALSE(webView->postScriptMessage("otherHandler", json::object())) << "no handler of that name";

    ASSERT_EQ(screen->messages.size(), 2U);
    EXPECT_EQ(screen->messages[0].name, "handleMessage");
    EXPECT_EQ(screen->messages[0].body, (json { { "action", "go-back" } }));
    EXPECT_EQ(screen->messages[0].frame, (web::FrameInfo { true, { "https", "web.ruvo.example", 8443 } }));
    EXPECT_FALSE(screen->messages[1].frame.isMainFrame);
    EXPECT_EQ(screen->messages[1].frame.origin, iframe.origin);

    log::Capture console;
    // The name is still taken by a living handler, so the second one is refused: the call returns
    // false and logs the reason.
    EXPECT_FALSE(webView->configuration().userContentController()->addScriptMessageHandler(std::make_shared<PageScreen>(), "handleMessage"));
    EXPECT_TRUE(console.contains("already named handleMessage"));
}

TEST_F(WebViewFixture, HandlersAreHeldWeakly)
{
    std::weak_ptr<PageScreen> weakScreen = screen;
    // Clears the delegate role first, so that what remains is the screen's registration as message
    // handler.
    webView->setNavigationDelegate(nullptr);
    screen.reset();
    EXPECT_TRUE(weakScreen.expired()) << "the web view keeps no handler alive";
    // The registration points to a handler that is gone, so the message is delivered to nobody and
    // the call reports false, as it does for an unknown name.
    EXPECT_FALSE(webView->postScriptMessage("handleMessage", json::object()));
    EXPECT_TRUE(webView->configuration().userContentController()->handlerNames().empty());
    EXPECT_TRUE(webView->configuration().userContentController()->addScriptMessageHandler(std::make_shared<PageScreen>(), "handleMessage"))
        << "the name is free again";
}

TEST_F(WebViewFixture, EvaluatedScriptsCompleteOnce)
{
    std::vector<std::string> outcomes;
    // The callbacks write to a local of the test by reference, so they have to run before it ends.
    // Both are completed further down.
    webView->evaluateJavaScript("handleSDKMessage('{}')", [&](const std::optional<json>& result, const std::optional<std::string>& error) {
        outcomes.push_back(result ? "result " + result->dump() : "error " + error.value_or("none"));
    });
    webView->evaluateJavaScript("broken(", [&](const std::optional<json>& result, const std::optional<std::string>& error) {
        outcomes.push_back(result ? "result " + result->dump() : "error " + error.value_or("none"));
    });
    EXPECT_EQ(webView->evaluatedScripts(), (std::vector<std::string> { "handleSDKMessage('{}')", "broken(" }));
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(webView->runningJavaScriptCount(), 2U);

    // Completions go to the waiting scripts in the order they were evaluated: "ok" answers the
    // first, the syntax error the second. dump writes a JSON string with its quotes, hence the
    // quoted ok in the expected outcome.
    EXPECT_TRUE(webView->completeJavaScript(json("ok")));
    EXPECT_TRUE(webView->completeJavaScript(std::nullopt, "SyntaxError: Unexpected end of script"));
    // Both scripts have been answered, so nothing is waiting and neither callback runs again.
    EXPECT_FALSE(webView->completeJavaScript(json(1))) << "each completion runs once";
    EXPECT_EQ(outcomes, (std::vector<std::string> { "result \"ok\"", "error SyntaxError: Unexpected end of script" }));
}

TEST(LegacyWebView, TellsItsDelegateOfFinishedAndFailedLoads)
{
    auto screen = std::make_shared<PageScreen>();
    auto webView = std::make_shared<web::LegacyWebView>();
    webView->setDelegate(screen);
    // Nothing has been loaded yet, so there is no load to finish and the delegate hears nothing.
    EXPECT_FALSE(webView->finishLoad());
    webView->load(request("https://web.ruvo.example/voucher?code=A1#x"));
    EXPECT_TRUE(webView->finishLoad());
    webView->load(request("https://web.ruvo.example/spin"));
    EXPECT_TRUE(webView->failLoad(net::URLError(net::URLError::timedOut, "timed out")));
    EXPECT_EQ(screen->events, (std::vector<std::string> { "legacy finish https://web.ruvo.example/voucher?code=A1#x", "legacy fail -1001" }));
    // The failed load leaves the address of the last finished page in place, yet its request still
    // counts among the loaded ones.
    EXPECT_EQ(webView->url()->absoluteString(), "https://web.ruvo.example/voucher?code=A1#x");
    EXPECT_EQ(webView->loadedRequests().size(), 2U);
}
