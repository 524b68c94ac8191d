#include "navigation/WebViewController.h"

#include "core/RuvoUtility.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URLRequest.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/Window.h>
#include <ruvo/platform/web/WebView.h>

namespace ruvo {

namespace {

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
    webViewAbove11->setBackgroundColor(RuvoUtility::primaryColor());
    const auto page = Ruvo::PAGE_TO_OPEN.get();
    const auto url = page ? net::URL::parse(*page) : std::nullopt;
    label->setText(Ruvo::LABEL_TEXT.get());

    auto self = std::static_pointer_cast<WebViewController>(shared_from_this());
    webViewAbove11->setNavigationDelegate(self);
    m_bridge.setPage(url);
    if (url) {
        webViewAbove11->load(net::URLRequest(*url, net::URLRequest::defaultTimeout));
    } else {
        log::debug("web page: no page to open");
        hideLabel();
    }

    WebPageBridge::install(*webViewAbove11, self);
}

void WebViewController::didFinishNavigation(web::WebView& webView, const web::Navigation&)
{
    // The settings carry the partner and user tokens: a page the user followed
    // to another site, or a page not sent over TLS, gets nothing.
    if (m_bridge.trusts(webView.mainFrame()))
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
    if (auto action = m_bridge.action(message))
        WebPageBridge::perform(*action, message, *this, *webViewAbove11);
}

} // namespace ruvo
