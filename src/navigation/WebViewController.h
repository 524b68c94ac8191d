#pragma once

#include "core/widgets/WebPageBridge.h"

#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/web/NavigationDelegate.h>
#include <ruvo/platform/web/ScriptMessageHandler.h>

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
// back through the page bridge (WebPageBridge). The settings hold the partner
// and user tokens, so only pages of the opened page's https origin get them,
// as only that origin's main frame is obeyed.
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

    WebPageBridge m_bridge;
};

} // namespace ruvo
