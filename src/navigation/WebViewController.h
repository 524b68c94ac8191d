#pragma once

#include "platform/ui/ViewController.h"
#include "platform/web/FrameInfo.h"
#include "platform/web/NavigationDelegate.h"
#include "platform/web/ScriptMessageHandler.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace ruvo::ui {
class Label;
}
namespace ruvo::web {
class WebView;
}

namespace ruvo {

// A page of the companion web site: the page chosen last (PAGE_TO_OPEN, with
// LABEL_TEXT on its loading label, both read when the view loads) in a web
// view that is the screen's root view. After each finished navigation the
// page gets the web-page settings through handleSDKMessage('…'), and it talks
// back through the script handler "handleMessage". The settings hold the
// partner and user tokens, so only pages of the opened page's https origin
// get them, and only that origin's main frame is obeyed.
class WebViewController : public ui::ViewController, public web::NavigationDelegate, public web::ScriptMessageHandler {
public:
    std::shared_ptr<web::WebView> webViewAbove11;
    std::shared_ptr<ui::Label> label;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void didFinishNavigation(web::WebView& webView, const web::Navigation& navigation) override;
    void didFailNavigation(web::WebView& webView, const web::Navigation& navigation, const net::URLError& error) override;
    void didFailProvisionalNavigation(web::WebView& webView, const web::Navigation& navigation,
        const net::URLError& error) override;
    void didReceiveScriptMessage(web::UserContentController& controller, const web::ScriptMessage& message) override;

    void handOverSettings();
    void hideLabel();
    void share(const nlohmann::json& body);

    // The origin of the page the screen opened; none when it opened none.
    std::optional<web::FrameInfo::Origin> m_pageOrigin;
};

} // namespace ruvo
