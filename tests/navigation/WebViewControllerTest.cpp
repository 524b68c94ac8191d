/*
 * Plays the part of the page and the network against a web screen, then reads what the screen did
 * about it. Tests finish or fail navigations and post bridge messages, and look at the evaluated
 * scripts, the label, the alerts and the navigation stack. In one direction the screen hands the
 * page its settings as JSON inside a script call after a finished navigation; in the other it acts
 * on messages from the page. Both directions depend on the page's https origin. The fixture leaves
 * the first load unfinished, so a test that needs a loaded page has to finish it first.
 */
#include "WebPageFixture.h"

#include "core/RuvoUtility.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/ActivityViewController.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/web/ScriptMessage.h>
#include <ruvo/platform/web/WebView.h>

#include <nlohmann/json.hpp>

using namespace ruvo;
using Json = nlohmann::json;

namespace {

// Expected under "api_key" in the settings and searched for in the console lines, where it must
// not turn up.
constexpr const char* kPartnerToken = "pt-web-9f2c";

// The text a page receives from "handleSDKMessage('…')", read as a script
// engine reads a single-quoted string: nothing when the literal ends before
// "')" or a line break sits inside it (a syntax error, or script of its own).
std::optional<std::string> handedOverText(const std::string& script)
{
    const std::string prefix = "handleSDKMessage('";
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    if (script.rfind(prefix, 0) != 0)
        return std::nullopt;
    std::string text;
    std::size_t i = prefix.size();
    // Stops at the first quote that has no backslash before it; an escaped quote is consumed
    // inside the loop and never reaches this condition.
    for (; i < script.size() && script[i] != '\''; ++i) {
        const char c = script[i];
        // The two three-byte sequences are U+2028 and U+2029 in UTF-8, the line and paragraph
        // separators, which count as line breaks here just as the plain ones do.
        if (c == '\n' || c == '\r' || script.compare(i, 3, "\xE2\x80\xA8") == 0
            || script.compare(i, 3, "\xE2\x80\xA9") == 0)
            return std::nullopt;
        if (c != '\\') {
            text += c;
            continue;
        }
        // Steps onto the escaped character; a backslash at the very end has nothing to escape and
        // makes the literal invalid.
        if (++i == script.size())
            return std::nullopt;
        switch (script[i]) {
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'u': {
            const auto code = std::stoul(script.substr(i + 1, 4), nullptr, 16);
            // Leaves i on the last of the four hex digits, and the loop's own increment then moves
            // past it.
            i += 4;
            // Writes the code unit as UTF-8 in one, two or three bytes. For example 0x27 stays the
            // single byte 0x27, 0xE9 becomes C3 A9, and 0x2028 becomes E2 80 A8.
            if (code < 0x80) {
                text += static_cast<char>(code);
            } else if (code < 0x800) {
                text += static_cast<char>(0xC0 | (code >> 6));
                text += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                text += static_cast<char>(0xE0 | (code >> 12));
                text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (code & 0x3F));
            }
            break;
        }
        // An escaped quote or backslash stands for itself.
        default: text += script[i];
        }
    }
    if (script.substr(std::min(i, script.size())) != "')")
        return std::nullopt;
    return text;
}

// The web screen on the rewards page, pushed on a host's navigation controller.
class WebScreen : public test::WebPageFixture {
protected:
    void SetUp() override
    {
        // Must come first: it stores the web-page host from which the call below builds the
        // address.
        WebPageFixture::SetUp();
        Ruvo::RUVO_PARTNER_TOKEN.set(kPartnerToken);
        host = std::make_unique<test::WindowHost>();
        // Starts loading the rewards page but does not finish it, so each test begins with the
        // label showing and no script evaluated.
        ruvo().openWebRewardsPage(host->navigation);
        screen = topWebScreen(*host);
        ASSERT_TRUE(screen);
        webView = screen->webViewAbove11;
    }
    // The token is a process-wide value, so it is emptied again for the tests that follow.
    void TearDown() override { Ruvo::RUVO_PARTNER_TOKEN.set(""); }

    static std::string page(const std::string& path) { return std::string("https://") + kWebHost + path; }

    // The page's own navigation to `address`, finished.
    void follow(const std::string& address)
    {
        // The address must parse, as the result is dereferenced unchecked.
        webView->followLink(*net::URL::parse(address));
        webView->finishNavigation();
    }

    std::unique_ptr<test::WindowHost> host;
    // Shared ownership keeps the screen and its web view alive after a pop, so a test can still
    // examine a screen that has left the stack.
    std::shared_ptr<WebViewController> screen;
    std::shared_ptr<web::WebView> webView;
};

} // namespace

TEST_F(WebScreen, TheWebViewIsTheRootViewWithTheViewportScriptAndTheBridge)
{
    // The web view is the screen's root view itself, not a child of it, and the label at the end
    // of this test sits directly on it.
    EXPECT_EQ(screen->view(), webView);
    EXPECT_EQ(webView->backgroundColor(), RuvoUtility::colorFromHex("#3366CC"));
    EXPECT_EQ(webView->loadedRequests().back().cachePolicy(), net::URLRequest::CachePolicy::useProtocolCachePolicy);
    const std::string viewport = "var meta = document.createElement('meta');meta.name = 'viewport';meta.content = "
                                 "'width=device-width, initial-scale=1.0, maximum- scale=1.0, user-scalable=no';var "
                                 "head = document.getElementsByTagName('head')[0];head.appendChild(meta);";
    // Counts the expected text, which is pieced together from several literals, before the
    // injected script is compared with it.
    EXPECT_EQ(viewport.size(), 233u);
    auto content = webView->configuration().userContentController();
    // The script appends to the document's head element, so it has to run once the document has
    // been parsed.
    EXPECT_EQ(content->userScripts(),
        (std::vector<web::UserScript> { { viewport, web::UserScript::InjectionTime::AtDocumentEnd, true } }));
    EXPECT_EQ(content->handlerNames(), std::vector<std::string> { "handleMessage" });
    EXPECT_EQ(screen->label->superview(), webView);
}

TEST_F(WebScreen, EachFinishedNavigationOfTheSiteGetsTheSettingsOnce)
{
    // Set after the screen was opened: the settings must be put together when a navigation
    // finishes, not when the screen is made.
    Ruvo::SEGMENT_ID.set("gold");
    webView->startProvisionalNavigation();
    EXPECT_TRUE(webView->evaluatedScripts().empty()) << "not before the page is there";
    EXPECT_FALSE(screen->label->isHidden());
    webView->finishNavigation();

    ASSERT_EQ(webView->evaluatedScripts().size(), 1u);
    auto text = handedOverText(webView->evaluatedScripts()[0]);
    ASSERT_TRUE(text) << webView->evaluatedScripts()[0];
    auto settings = Json::parse(*text);
    EXPECT_EQ(settings.size(), 18u);
    EXPECT_EQ(settings["segment_id"], "gold");
    EXPECT_EQ(settings["api_key"], kPartnerToken);
    EXPECT_TRUE(screen->label->isHidden());
    EXPECT_EQ(screen->label->text(), "");

    // The page's own navigations inside the site get them again, the segment as it is then.
    Ruvo::SEGMENT_ID.set("platinum");
    follow(page("/rewards/42"));
    // Upper-case letters in the host and an explicit port 443 still name the same https origin, so
    // this navigation counts as one inside the site.
    follow("https://WEB.ruvo.example:443/wallet");
    // One script from the first load and one for each of the two navigations above; index 1 is the
    // first to carry the changed segment.
    ASSERT_EQ(webView->evaluatedScripts().size(), 3u);
    EXPECT_EQ(Json::parse(*handedOverText(webView->evaluatedScripts()[1]))["segment_id"], "platinum");
    EXPECT_TRUE(screen->label->isHidden());
}

// The segment passes through two layers of quoting, first as a JSON string and then inside a
// single-quoted script literal, and the test undoes them in reverse order. A line feed becomes
// backslash-n in the JSON, and that backslash needs escaping again for the script; with one layer
// missing, the JSON parser would meet a raw line feed and fail.
TEST_F(WebScreen, ASegmentIdThatLooksLikeScriptArrivesAsText)
{
    // Each entry holds characters that could end the literal early, swallow its closing quote or
    // break its line.
    const std::string segments[] = {
        "a'b",
        "back\\slash",
        "two\nlines\r\n",
        "');alert(document.cookie);('",
        "\\');steal();//",
        "sep\xE2\x80\xA8line\xE2\x80\xA9para",
    };
    for (const auto& segment : segments) {
        SCOPED_TRACE(segment);
        Ruvo::SEGMENT_ID.set(segment);
        // Every finished navigation adds a script, so the last one carries the segment just set.
        follow(page("/rewards"));
        auto text = handedOverText(webView->evaluatedScripts().back());
        ASSERT_TRUE(text) << webView->evaluatedScripts().back();
        EXPECT_EQ(Json::parse(*text)["segment_id"], segment);
    }
}

TEST_F(WebScreen, OnlyThePagesOwnHttpsOriginGetsTheSettings)
{
    // Gives a baseline of one script, against which the foreign pages must add none.
    webView->finishNavigation();
    ASSERT_EQ(webView->evaluatedScripts().size(), 1u);
    // Compared with the site's own origin, the rows differ in the host, the scheme, the port and a
    // subdomain, so a comparison that skipped one of these would let a row through.
    const char* foreign[] = {
        "https://evil.example/rewards",
        "http://web.ruvo.example/rewards",
        "https://web.ruvo.example:8443/rewards",
        "https://sub.web.ruvo.example/rewards",
    };
    for (const char* address : foreign) {
        SCOPED_TRACE(address);
        follow(address);
        EXPECT_EQ(webView->evaluatedScripts().size(), 1u);
    }
    // Back on the site, it gets them again.
    follow(page("/wallet"));
    EXPECT_EQ(webView->evaluatedScripts().size(), 2u);

    // A page the host chose over plain http gets nothing at all.
    Ruvo::PAGE_TO_OPEN.set(std::string("http://") + kWebHost + "/");
    ruvo().openStoryboard();
    auto plain = topWebScreen(*host);
    ASSERT_TRUE(plain && plain != screen);
    plain->webViewAbove11->finishNavigation();
    EXPECT_TRUE(plain->webViewAbove11->evaluatedScripts().empty());
    EXPECT_TRUE(plain->label->isHidden());
}

TEST_F(WebScreen, TheScriptsOutcomeGoesToTheConsoleButTheSettingsDoNot)
{
    // Has to exist before the first navigation finishes, or lines written while the settings are
    // handed over would be missed.
    log::Capture console;
    // Three finished navigations evaluate three scripts, one for each completion reported below.
    webView->finishNavigation();
    follow(page("/wallet"));
    follow(page("/gift-cards"));
    // A result is logged as JSON and an error behind a fixed prefix, while a completion with
    // neither logs nothing, which is why three completions give two lines.
    webView->completeJavaScript(Json { { "ok", true } });
    webView->completeJavaScript(std::nullopt, "ReferenceError: handleSDKMessage is not defined");
    webView->completeJavaScript(std::nullopt);
    EXPECT_EQ(console.lines(),
        (std::vector<std::string> {
            "{\"ok\":true}", "Inside Ruvo SDK JS error ReferenceError: handleSDKMessage is not defined" }));
    for (const auto& line : console.lines())
        EXPECT_EQ(line.find(kPartnerToken), std::string::npos);
}

TEST_F(WebScreen, FailuresHideTheLabelAndOfflineShowsTheAlert)
{
    {
        SCOPED_TRACE("a provisional failure other than offline");
        // The load failed before the page began. Unless the device is offline, the screen keeps
        // its label and text, shows no alert and stays on the stack.
        webView->failProvisionalNavigation(net::URLError(net::URLError::timedOut, "timed out"));
        EXPECT_FALSE(screen->label->isHidden());
        EXPECT_EQ(screen->label->text(), "Loading Rewards...");
        EXPECT_FALSE(screen->presentedViewController());
        EXPECT_EQ(host->navigation->topViewController(), screen);
    }
    {
        SCOPED_TRACE("a failure after the page began");
        // Starts another load, so that there is a navigation to fail at the later stage, where the
        // label is hidden and emptied and no settings are handed over.
        webView->load(net::URLRequest(*net::URL::parse(page("/rewards"))));
        webView->failNavigation(net::URLError(net::URLError::networkConnectionLost, "lost"));
        EXPECT_TRUE(screen->label->isHidden());
        EXPECT_EQ(screen->label->text(), "");
        EXPECT_TRUE(webView->evaluatedScripts().empty());
    }
    {
        SCOPED_TRACE("offline");
        webView->load(net::URLRequest(*net::URL::parse(page("/rewards"))));
        webView->failProvisionalNavigation(net::URLError(net::URLError::notConnectedToInternet, "offline"));
        auto alert = std::dynamic_pointer_cast<ui::AlertController>(screen->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), "No Internet Connection");
        EXPECT_EQ(alert->message(), "Make sure your device is connected to the internet.");
        EXPECT_EQ(alert->actionTitles(), std::vector<std::string> { "OK" });
        EXPECT_EQ(alert->presentedAnimated(), true);
        // Showing the alert must not move the stack; the animated pop happens only when OK is
        // tapped.
        EXPECT_EQ(host->navigation->topViewController(), screen) << "only OK leaves";
        ASSERT_TRUE(alert->tap("OK"));
        EXPECT_EQ(host->navigation->topViewController(), host->root);
        EXPECT_TRUE(host->navigation->operations().back().animated);
    }
}

// The page opened the quiz list over itself, then failed a navigation
// offline: the alert shows over the quiz list, and its OK used to close the
// quiz list, the screen the user was on, and leave the failed page.
TEST_F(WebScreen, OfflineUnderTheQuizListOKLeavesThePageAndKeepsTheList)
{
    webView->finishNavigation();
    webView->postScriptMessage("handleMessage", { { "action", "quiz-list" } });
    auto quizList = host->navigation->topViewController();
    ASSERT_EQ(quizList->className(), "RuvoQuizListViewController");
    webView->load(net::URLRequest(*net::URL::parse(page("/rewards/7"))));
    webView->failProvisionalNavigation(net::URLError(net::URLError::notConnectedToInternet, "offline"));
    // Looked up on the navigation controller, because the web screen is covered by the quiz list
    // at this point.
    auto alert = std::dynamic_pointer_cast<ui::AlertController>(host->navigation->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "No Internet Connection");
    ASSERT_TRUE(alert->tap("OK"));
    // The stack goes from root, web screen, quiz list to root, quiz list: the failed page is taken
    // out from under the top instead of the top being popped.
    EXPECT_EQ(host->navigation->viewControllers(),
        (std::vector<std::shared_ptr<ui::ViewController>> { host->root, quizList }));
    EXPECT_FALSE(screen->navigationController()) << "the page is left";
}

// Posts one message per row to a fresh web screen and checks every possible effect, not just the
// expected one. A row passes only if its own outcome happened and the others did not, which is how
// the rows that expect nothing are verified.
TEST_F(WebScreen, TheBridgeObeysOnlyWellFormedMessagesOfThePagesMainFrame)
{
    enum class Outcome { Nothing, WentBack, Popped, QuizList, QuizHome, Shared };
    struct Case {
        const char* name;
        std::string handler;
        Json body;
        Outcome outcome;
        std::vector<ui::ActivityViewController::Item> shared {};
        bool withHistory = false;
        // Filled in only where the sender is the point of the row: whether it is the main frame,
        // then its scheme, host and port.
        std::optional<web::FrameInfo> frame {};
    };
    using Item = ui::ActivityViewController::Item;
    // The message is itself an address here, and it is shared both as text and as a link. In the
    // row with plain words the link is absent although share_url is unchanged, so the link comes
    // from the message and not from share_url.
    const Json share { { "action", "share" }, { "share_url", "https://ruvo.example/r/abc" },
        { "message", "https://ruvo.example/r/abc" }, { "share_from", "rewards" } };
    // Works on a copy, so the shared base message stays as it is for the next row. A null value
    // removes the key rather than storing a null.
    auto with = [](Json body, const char* key, Json value) {
        if (value.is_null())
            body.erase(key);
        else
            body[key] = std::move(value);
        return body;
    };
    const Json goBack { { "action", "go-back" } };
    const Case cases[] = {
        { "go-back with history", "handleMessage", goBack, Outcome::WentBack, {}, true },
        { "go-back on the first page", "handleMessage", goBack, Outcome::Popped },
        { "quiz-list", "handleMessage", { { "action", "quiz-list" } }, Outcome::QuizList },
        { "quiz-details", "handleMessage", { { "action", "quiz-details" } }, Outcome::QuizHome },
        { "share", "handleMessage", share, Outcome::Shared,
            { Item::text("https://ruvo.example/r/abc"), Item::url("https://ruvo.example/r/abc") } },
        { "share of plain words", "handleMessage", with(share, "message", "Join me on Ruvo"), Outcome::Shared,
            { Item::text("Join me on Ruvo"), Item::absent() } },
        { "share without share_from", "handleMessage", with(share, "share_from", nullptr), Outcome::Nothing },
        { "share with a numeric share_url", "handleMessage", with(share, "share_url", 5), Outcome::Nothing },
        { "share without a message", "handleMessage", with(share, "message", nullptr), Outcome::Nothing },
        { "Go-Back", "handleMessage", { { "action", "Go-Back" } }, Outcome::Nothing },
        { "an unknown action", "handleMessage", { { "action", "close" } }, Outcome::Nothing },
        { "an action that is no string", "handleMessage", { { "action", 1 } }, Outcome::Nothing },
        { "no action", "handleMessage", Json::object(), Outcome::Nothing },
        { "a body that is a string", "handleMessage", "go-back", Outcome::Nothing },
        { "a body that is a list", "handleMessage", Json::array({ goBack }), Outcome::Nothing },
        { "another handler name", "goBack", goBack, Outcome::Nothing },
        { "go-back from an iframe of the site", "handleMessage", goBack, Outcome::Nothing, {}, false,
            web::FrameInfo { false, { "https", kWebHost, 0 } } },
        { "go-back from another site's page", "handleMessage", goBack, Outcome::Nothing, {}, false,
            web::FrameInfo { true, { "https", "evil.example", 0 } } },
        { "go-back from the site over http", "handleMessage", goBack, Outcome::Nothing, {}, false,
            web::FrameInfo { true, { "http", kWebHost, 0 } } },
        { "go-back from the site's explicit default port", "handleMessage", goBack, Outcome::Popped, {}, false,
            web::FrameInfo { true, { "https", "Web.Ruvo.Example", 443 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Outcomes push, pop and present, so each row needs a stack of its own; the fixture's host
        // is not used.
        test::WindowHost caseHost;
        ruvo().openWebRewardsPage(caseHost.navigation);
        auto page = topWebScreen(caseHost);
        ASSERT_TRUE(page);
        auto view = page->webViewAbove11;
        view->finishNavigation();
        // Leaves "/rewards" behind "/rewards/7" in the history, so go-back has a page to return
        // to. Without history the same message pops the screen.
        if (c.withHistory) {
            // The class name is needed because the local variable page hides the fixture's
            // function of that name.
            view->followLink(*net::URL::parse(WebScreen::page("/rewards/7")));
            view->finishNavigation();
        }
        const auto before = view->url()->absoluteString();
        const auto stackBefore = caseHost.navigation->viewControllers().size();

        view->postScriptMessage(c.handler, c.body, c.frame);

        auto top = caseHost.navigation->topViewController();
        // Going back starts a navigation that nobody finishes here, so it shows as a web view that
        // is loading and has a different address.
        const bool wentBack = view->isLoading() && view->url()->absoluteString() != before;
        EXPECT_EQ(wentBack, c.outcome == Outcome::WentBack);
        if (c.outcome == Outcome::WentBack) {
            EXPECT_EQ(view->url()->absoluteString(), WebScreen::page("/rewards"));
        }
        // Comparing two conditions checks both directions: the root must be on top for a popped
        // row and must not be for any other.
        EXPECT_EQ(top == caseHost.root, c.outcome == Outcome::Popped);
        if (c.outcome == Outcome::Popped) {
            EXPECT_TRUE(caseHost.navigation->operations().back().animated);
        }
        EXPECT_EQ(top->className() == "RuvoQuizListViewController", c.outcome == Outcome::QuizList);
        EXPECT_EQ(top->className() == "RuvoQuizViewController", c.outcome == Outcome::QuizHome);
        if (c.outcome == Outcome::QuizList || c.outcome == Outcome::QuizHome) {
            // The quiz screen is added above the web screen, not put in its place.
            EXPECT_EQ(caseHost.navigation->viewControllers().size(), stackBefore + 1);
        }
        if (c.outcome == Outcome::Nothing || c.outcome == Outcome::Shared || c.outcome == Outcome::WentBack) {
            EXPECT_EQ(top, page);
        }

        auto sheet = std::dynamic_pointer_cast<ui::ActivityViewController>(page->presentedViewController());
        EXPECT_EQ(sheet != nullptr, c.outcome == Outcome::Shared);
        if (sheet) {
            EXPECT_EQ(sheet->items(), c.shared);
            EXPECT_EQ(sheet->popoverSourceView(), view);
            EXPECT_EQ(sheet->presentedAnimated(), true);
        }
    }
}

// The page has no history, so go-back would normally pop a screen. With the quiz list on top,
// neither that list nor the web screen under it may go, hence the comparison of the whole stack.
TEST_F(WebScreen, GoBackUnderAScreenThePageOpenedTakesNothingAway)
{
    webView->finishNavigation();
    webView->postScriptMessage("handleMessage", { { "action", "quiz-list" } });
    ASSERT_EQ(host->navigation->topViewController()->className(), "RuvoQuizListViewController");
    const auto stack = host->navigation->viewControllers();
    webView->postScriptMessage("handleMessage", { { "action", "go-back" } });
    EXPECT_EQ(host->navigation->viewControllers(), stack)
        << "the quiz list the user is on stays, and the page under it";
}

TEST_F(WebScreen, APageOpenedOverPlainHttpIsNotObeyed)
{
    Ruvo::PAGE_TO_OPEN.set(std::string("http://") + kWebHost + "/rewards");
    ruvo().openStoryboard();
    auto plain = topWebScreen(*host);
    ASSERT_TRUE(plain && plain != screen);
    plain->webViewAbove11->finishNavigation();
    for (const char* action : { "go-back", "quiz-list", "quiz-details" }) {
        SCOPED_TRACE(action);
        // The post itself must succeed; what must not change is the stack, since the page's scheme
        // is not https.
        EXPECT_TRUE(plain->webViewAbove11->postScriptMessage("handleMessage", { { "action", action } }));
        EXPECT_EQ(host->navigation->topViewController(), plain);
    }
}

TEST_F(WebScreen, OutsideANavigationControllerTheQuizActionsAndGoBackDoNothing)
{
    // Made directly from the registry and never pushed, so it has no navigation controller. The
    // stored page is still the rewards page from SetUp, which leaves the missing controller as the
    // reason for doing nothing.
    auto lone = ui::ScreenRegistry::shared().makeController<WebViewController>("WebViewController");
    ASSERT_TRUE(lone);
    // Loads the view first, because the web view is read from the screen on the next line.
    lone->loadViewIfNeeded();
    auto view = lone->webViewAbove11;
    view->finishNavigation();
    for (const char* action : { "go-back", "quiz-list", "quiz-details" }) {
        SCOPED_TRACE(action);
        EXPECT_TRUE(view->postScriptMessage("handleMessage", { { "action", action } }));
        EXPECT_FALSE(lone->presentedViewController());
        EXPECT_FALSE(lone->parent());
    }
    EXPECT_EQ(host->navigation->topViewController(), screen) << "nothing went to the key window's stack";
}
