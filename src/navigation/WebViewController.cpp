#include "navigation/WebViewController.h"

#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/RuvoUtility.h"
#include "platform/json/Members.h"
#include "platform/log/Log.h"
#include "platform/net/Ascii.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "platform/web/ScriptMessage.h"
#include "platform/web/WebView.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

namespace {

constexpr const char* kHandlerName = "handleMessage";

// Makes the page as wide as the screen and keeps it from zooming.
constexpr const char* kViewportScript
    = "var meta = document.createElement('meta');meta.name = 'viewport';meta.content = 'width=device-width, "
      "initial-scale=1.0, maximum- scale=1.0, user-scalable=no';var head = "
      "document.getElementsByTagName('head')[0];head.appendChild(meta);";

int defaultPort(const std::string& scheme)
{
    if (scheme == "https")
        return 443;
    if (scheme == "http")
        return 80;
    return 0;
}

bool sameOrigin(const web::FrameInfo::Origin& a, const web::FrameInfo::Origin& b)
{
    auto port = [](const web::FrameInfo::Origin& origin) {
        return origin.port != 0 ? origin.port : defaultPort(net::lowercased(origin.scheme));
    };
    return net::equalsIgnoringCase(a.scheme, b.scheme) && net::equalsIgnoringCase(a.host, b.host)
        && port(a) == port(b);
}

// The text as the body of a single-quoted script string: nothing in it can end
// the string or the line, so the page receives exactly this text and a quote
// in a value runs no script of its own. U+2028 and U+2029 end a line in
// older script engines.
std::string singleQuotedScriptText(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == '\'')
            out += "\\'";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (text.substr(i, 3) == "\xE2\x80\xA8" || text.substr(i, 3) == "\xE2\x80\xA9") {
            out += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            i += 2;
        } else
            out += c;
    }
    return out;
}

} // namespace

void WebViewController::loadView()
{
    webViewAbove11 = std::make_shared<web::WebView>();
    // The window's size rather than none, so that the loading label starts out centred.
    webViewAbove11->setFrame({ {}, ui::Window::kDefaultSize });
    label = LoaderLabel::add(*webViewAbove11, "label");
    setView(webViewAbove11);
}

void WebViewController::viewDidLoad()
{
    webViewAbove11->setBackgroundColor(RuvoUtility::colorFromHex(Ruvo::RUVO_COLOR_PRIMARY.get()));
    const auto page = Ruvo::PAGE_TO_OPEN.get();
    const auto url = page ? net::URL::parse(*page) : std::nullopt;
    label->setText(Ruvo::LABEL_TEXT.get());

    auto self = std::static_pointer_cast<WebViewController>(shared_from_this());
    webViewAbove11->setNavigationDelegate(self);
    if (url) {
        m_pageOrigin = web::FrameInfo::Origin { url->scheme(), url->host(), url->port().value_or(0) };
        webViewAbove11->load(net::URLRequest(*url, net::URLRequest::defaultTimeout));
    } else {
        log::debug("web page: no page to open");
        hideLabel();
    }

    auto content = webViewAbove11->configuration().userContentController();
    content->addUserScript({ kViewportScript, web::UserScript::InjectionTime::AtDocumentEnd, true });
    content->addScriptMessageHandler(self, kHandlerName);
}

void WebViewController::didFinishNavigation(web::WebView& webView, const web::Navigation&)
{
    // The settings carry the partner and user tokens: a page the user followed
    // to another site, or a page not sent over TLS, gets nothing.
    const auto origin = webView.mainFrame().origin;
    if (m_pageOrigin && net::equalsIgnoringCase(m_pageOrigin->scheme, "https") && sameOrigin(origin, *m_pageOrigin))
        handOverSettings();
    hideLabel();
}

void WebViewController::didFailNavigation(web::WebView&, const web::Navigation&, const net::URLError&)
{
    hideLabel();
}

void WebViewController::didFailProvisionalNavigation(web::WebView&, const web::Navigation&,
    const net::URLError& error)
{
    if (error.code() == net::URLError::notConnectedToInternet)
        OfflineAlert::present(shared_from_this());
}

void WebViewController::handOverSettings()
{
    const auto settings = RuvoUtility::webSettingsJSON(Ruvo::SEGMENT_ID.get());
    webViewAbove11->evaluateJavaScript("handleSDKMessage('" + singleQuotedScriptText(settings) + "')",
        [](const std::optional<nlohmann::json>& result, const std::optional<std::string>& error) {
            if (result)
                log::debug(result->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            else if (error)
                log::debug("Inside Ruvo SDK JS error " + *error);
        });
}

void WebViewController::hideLabel()
{
    label->setText("");
    label->setHidden(true);
}

void WebViewController::didReceiveScriptMessage(web::UserContentController&, const web::ScriptMessage& message)
{
    // Only the page the screen opened may steer it: not an embedded frame, not another site.
    if (message.name != kHandlerName || !message.frame.isMainFrame || !m_pageOrigin
        || !sameOrigin(message.frame.origin, *m_pageOrigin))
        return;
    if (!message.body.is_object())
        return;
    const auto* action = json::stringMember(message.body, "action");
    if (!action)
        return;

    auto navigation = navigationController();
    if (*action == "go-back") {
        if (webViewAbove11->canGoBack())
            webViewAbove11->goBack();
        else if (navigation)
            navigation->popViewController(true);
    } else if (*action == "quiz-list") {
        if (navigation)
            Ruvo::sharedInstance().openRuvoQuizListPage(navigation);
    } else if (*action == "quiz-details") {
        if (navigation)
            Ruvo::sharedInstance().openRuvoQuizViewController(navigation);
    } else if (*action == "share") {
        share(message.body);
    }
}

void WebViewController::share(const nlohmann::json& body)
{
    const auto* text = json::stringMember(body, "message");
    if (!json::stringMember(body, "share_url") || !text || !json::stringMember(body, "share_from"))
        return;
    using Item = ui::ActivityViewController::Item;
    auto sheet = std::make_shared<ui::ActivityViewController>(
        std::vector<Item> { Item::text(*text), net::URL::parse(*text) ? Item::url(*text) : Item::absent() });
    sheet->setPopoverSourceView(view());
    present(sheet, true);
}

} // namespace ruvo
