#pragma once

#include "core/widgets/WebPageBridge.h"

#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/web/LegacyWebViewDelegate.h>
#include <ruvo/platform/web/NavigationDelegate.h>
#include <ruvo/platform/web/ScriptMessageHandler.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ruvo::dispatch {
class Timer;
}
namespace ruvo::ui {
class Button;
class Label;
}
namespace ruvo::web {
class LegacyWebView;
class WebView;
}

namespace ruvo {

// The game of a tournament play: the game server's page in a web view, which
// may go back or share through the page bridge, in the orientations the
// game is played in, leaving itself when the tournament's time, less a
// margin of 5 seconds, has run out.
class RuvoGameWebViewVC : public ui::ViewController,
                          public web::NavigationDelegate,
                          public web::ScriptMessageHandler,
                          public web::LegacyWebViewDelegate {
public:
    // The page web view, the screen's root view.
    std::shared_ptr<web::WebView> webViewAbove11;
    // The older web view of the interface file; it loads nothing.
    std::shared_ptr<web::LegacyWebView> webView;
    std::shared_ptr<ui::Label> label;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Button> backBtn;

    // The game page; only an absolute http or https address is loaded.
    std::string gameUrl;
    // Seconds the tournament still runs: -100 for no limit, below 11 over.
    std::int64_t gameSecondsRemaining = 0;
    // Played in the two landscape orientations, else in portrait.
    bool landscape = false;
    // The end of the play, fired once.
    std::shared_ptr<dispatch::Timer> timer;
    // The play time in milliseconds.
    std::int64_t totalTime = 0;

    unsigned supportedInterfaceOrientations() const override;

    // The end of the play: pops the screen, animated, and stops the timer.
    void monitorTimer(dispatch::Timer& timer);
    // Asks before leaving the game.
    void backAction();
    // "No Internet Connection", whose "OK" pops the screen.
    void showNoInternetAlert();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // Leaving the navigation controller, by any road, ends the play's timer.
    void didMove(const std::shared_ptr<ui::ViewController>& parent) override;

private:
    std::shared_ptr<RuvoGameWebViewVC> self();
    void applyTimeLimit();
    void stopTimer();
    void hideLabel();

    void didFinishNavigation(web::WebView& webView, const web::Navigation& navigation) override;
    void didFailNavigation(web::WebView& webView, const web::Navigation& navigation, const net::URLError& error) override;
    void didFailProvisionalNavigation(web::WebView& webView, const web::Navigation& navigation,
        const net::URLError& error) override;
    void didReceiveScriptMessage(web::UserContentController& controller, const web::ScriptMessage& message) override;
    void didFinishLoad(web::LegacyWebView& webView) override;
    void didFailLoad(web::LegacyWebView& webView, const net::URLError& error) override;

    WebPageBridge m_bridge;
};

} // namespace ruvo
