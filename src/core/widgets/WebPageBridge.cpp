/*
 * Turns the messages a web page posts into navigation or sharing, once their origin is accepted.
 * The order is install and setPage, then action for a message and perform for its result. perform
 * checks no origin of its own, so it must be given only what action returned for that same
 * message. Until setPage stores an origin, action refuses every message.
 */
#include "core/widgets/WebPageBridge.h"

#include "core/widgets/ShareSheet.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Members.h>
#include <ruvo/platform/net/Ascii.h>
#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/web/ScriptMessage.h>
#include <ruvo/platform/web/WebView.h>

namespace ruvo {

namespace {

// An unwritten port counts as its scheme's default, so an https page stored with 0 matches a frame
// that reports 443, but not one on 8443.
int port(const web::FrameInfo::Origin& origin)
{
    if (origin.port != 0)
        return origin.port;
    const auto scheme = net::lowercased(origin.scheme);
    if (scheme == "https")
        return 443;
    if (scheme == "http")
        return 80;
    return 0;
}

// Only the message text goes on to the sheet; the other two members are a condition, and a missing
// or non-text one ends the call silently.
void share(const nlohmann::json& body, ui::ViewController& screen)
{
    const auto* text = json::stringMember(body, "message");
    if (!json::stringMember(body, "share_url") || !text || !json::stringMember(body, "share_from"))
        return;
    ShareSheet::present(screen, *text);
}

} // namespace

void WebPageBridge::install(web::WebView& webView, const std::shared_ptr<web::ScriptMessageHandler>& handler)
{
    auto content = webView.configuration().userContentController();
    content->addUserScript({ kViewportScript, web::UserScript::InjectionTime::AtDocumentEnd, true });
    content->addScriptMessageHandler(handler, kHandlerName);
}

void WebPageBridge::setPage(const std::optional<net::URL>& page, Schemes schemes)
{
    // Cleared first, so a refused address also drops the origin of the page before it.
    m_origin.reset();
    const bool trusted = page
        && (page->scheme() == "https" || (schemes == Schemes::HttpOrHttps && page->scheme() == "http"));
    // Zero stands for no written port, which port() resolves when origins are compared.
    if (trusted)
        m_origin = web::FrameInfo::Origin { page->scheme(), page->host(), page->port().value_or(0) };
}

bool WebPageBridge::trusts(const web::FrameInfo& frame) const
{
    return m_origin && frame.isMainFrame && net::equalsIgnoringCase(frame.origin.scheme, m_origin->scheme)
        && net::equalsIgnoringCase(frame.origin.host, m_origin->host) && port(frame.origin) == port(*m_origin);
}

// An unknown action and a refused frame give the same empty result, so the caller cannot tell them
// apart.
std::optional<WebPageBridge::Action> WebPageBridge::action(const web::ScriptMessage& message) const
{
    if (message.name != kHandlerName || !trusts(message.frame))
        return std::nullopt;
    const auto* action = json::stringMember(message.body, "action");
    if (!action)
        return std::nullopt;
    if (*action == "go-back")
        return Action::GoBack;
    if (*action == "quiz-list")
        return Action::QuizList;
    if (*action == "quiz-details")
        return Action::QuizDetails;
    if (*action == "share")
        return Action::Share;
    return std::nullopt;
}

void WebPageBridge::perform(Action action, const web::ScriptMessage& message, ui::ViewController& screen,
    web::WebView& webView)
{
    // May be null, which rules out the pop and the quiz screens but neither web history nor
    // sharing.
    auto navigation = screen.navigationController();
    switch (action) {
    case Action::GoBack:
        // A page under a screen it opened (the quiz list) still runs: a pop
        // would take away the screen the user is on.
        if (webView.canGoBack())
            webView.goBack();
        else if (navigation && navigation->topViewController().get() == &screen)
            navigation->popViewController(true);
        break;
    case Action::QuizList:
        if (navigation)
            Ruvo::sharedInstance().openRuvoQuizListPage(navigation);
        break;
    case Action::QuizDetails:
        if (navigation)
            Ruvo::sharedInstance().openRuvoQuizViewController(navigation);
        break;
    case Action::Share:
        share(message.body, screen);
        break;
    }
}

} // namespace ruvo
