#pragma once

#include "core/widgets/WebPageBridge.h"

#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/web/NavigationDelegate.h>
#include <ruvo/platform/web/ScriptMessageHandler.h>

#include <string>

namespace ruvo::ui {
class Label;
}
namespace ruvo::web {
class WebView;
}

namespace ruvo {

// A quiz page of the companion web site, urlToOpen as it is when the view
// loads, in a web view that is the screen's root view. The page talks back
// through the page bridge (WebPageBridge) and gets nothing from the screen:
// no settings, no script but the viewport one. Only http and https
// addresses load; the page loads once, not again on a return.
class RuvoQuizWebVC : public ui::ViewController, public web::NavigationDelegate, public web::ScriptMessageHandler {
public:
    std::shared_ptr<web::WebView> webViewAbove11;
    std::shared_ptr<ui::Label> loaderLbl;
    // The header panel with the back button.
    std::shared_ptr<ui::View> bgView;
    std::string urlToOpen;

    // Pops the screen, animated.
    void backAction();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void didFinishNavigation(web::WebView& webView, const web::Navigation& navigation) override;
    void didFailNavigation(web::WebView& webView, const web::Navigation& navigation, const net::URLError& error) override;
    void didFailProvisionalNavigation(web::WebView& webView, const web::Navigation& navigation,
        const net::URLError& error) override;
    void didReceiveScriptMessage(web::UserContentController& controller, const web::ScriptMessage& message) override;

    WebPageBridge m_bridge;
};

} // namespace ruvo
