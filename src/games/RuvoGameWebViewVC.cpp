#include "games/RuvoGameWebViewVC.h"

#include "core/RuvoUtility.h"
#include "core/widgets/IconPicture.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URLRequest.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Window.h>
#include <ruvo/platform/web/LegacyWebView.h>
#include <ruvo/platform/web/WebView.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

// -100 from the server: the game has no time limit.
constexpr std::int64_t kNoLimit = -100;
// With less left the tournament is over.
constexpr std::int64_t kShortestPlay = 11;
// The game leaves this much before the tournament ends.
constexpr std::int64_t kMarginSeconds = 5;

} // namespace

std::shared_ptr<RuvoGameWebViewVC> RuvoGameWebViewVC::self()
{
    return std::static_pointer_cast<RuvoGameWebViewVC>(shared_from_this());
}

unsigned RuvoGameWebViewVC::supportedInterfaceOrientations() const
{
    return landscape ? kOrientationLandscape : kOrientationPortrait;
}

void RuvoGameWebViewVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    webViewAbove11 = std::make_shared<web::WebView>();
    webViewAbove11->setFrame({ {}, size });
    // Opaque, as a web view is before its page draws: the window's black must not show.
    webViewAbove11->setBackgroundColor(graphics::Color::white());
    // The interface file's views over the page: the label, and over it the band and the back button.
    label = LoaderLabel::add(*webViewAbove11, "label");
    label->setText("Loading Game...");
    // The whole page and opaque: the screen is white, the back button at
    // hand, until the page shows.
    label->setFrame({ {}, size });
    label->setBackgroundColor(graphics::Color::white());
    bgView = webViewAbove11->add("bgView", { 0, 0, size.width, top });
    // A disc that shows on any page.
    constexpr double kBackSide = 40;
    backBtn = webViewAbove11->add<ui::Button>("backBtn", { 12, top + 8, kBackSide, kBackSide });
    backBtn->setImage(IconPicture::backArrow());
    backBtn->setBackgroundColor(graphics::Color::black().withAlpha(0.4));
    backBtn->layer().cornerRadius = kBackSide / 2;
    webView = webViewAbove11->add<web::LegacyWebView>("webView", {});
    webView->setHidden(true);
    setView(webViewAbove11);
    backBtn->addTarget(self(), &RuvoGameWebViewVC::backAction, ui::ControlEvent::TouchUpInside);
}

void RuvoGameWebViewVC::viewDidLoad()
{
    auto screen = self();
    webView->setDelegate(screen);
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    applyTimeLimit();
    const auto url = net::URL::parse(gameUrl);
    const bool webPage = url && (url->scheme() == "http" || url->scheme() == "https") && !url->host().empty();
    label->setCenter(webViewAbove11->center());
    webViewAbove11->setNavigationDelegate(screen);
    m_bridge.setPage(webPage ? url : std::nullopt, WebPageBridge::Schemes::HttpOrHttps);
    if (webPage) {
        webViewAbove11->load(net::URLRequest(*url, net::URLRequest::defaultTimeout));
    } else {
        // A javascript:, file: or data: address would run or read something else.
        log::debug("game page: not an http or https address; nothing loaded");
        hideLabel();
    }
    webViewAbove11->configuration().setMediaTypesRequiringUserActionForPlayback(web::WebViewConfiguration::kMediaAll);
    WebPageBridge::install(*webViewAbove11, screen);
}

void RuvoGameWebViewVC::applyTimeLimit()
{
    const auto seconds = gameSecondsRemaining;
    if (seconds == kNoLimit)
        return;
    if (seconds < kShortestPlay) {
        ScreenAlert::show(*this, "Tournament Has Ended!!");
        return;
    }
    const auto play = seconds - kMarginSeconds;
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    totalTime = play > kMax / 1000 ? kMax : play * 1000;
    // Longer than the timer's clock can count is as good as no limit.
    if (play > std::chrono::duration_cast<std::chrono::seconds>(dispatch::Duration::max()).count())
        return;
    timer = dispatch::Timer::scheduled(static_cast<double>(play), true, self(), &RuvoGameWebViewVC::monitorTimer);
}

void RuvoGameWebViewVC::monitorTimer(dispatch::Timer&)
{
    // Kept alive while it leaves.
    auto screen = self();
    if (auto navigation = navigationController()) {
        // The game leaves, never a screen that came over it meanwhile.
        if (navigation->topViewController() == screen) {
            navigation->popViewController(true);
        } else {
            auto stack = navigation->viewControllers();
            std::erase(stack, screen);
            navigation->setViewControllers(stack, false);
        }
    }
    stopTimer();
}

void RuvoGameWebViewVC::stopTimer()
{
    if (timer)
        timer->invalidate();
    timer.reset();
}

void RuvoGameWebViewVC::didMove(const std::shared_ptr<ui::ViewController>& parent)
{
    if (!parent)
        stopTimer();
}

void RuvoGameWebViewVC::viewDidAppear(bool animated)
{
    ui::ViewController::viewDidAppear(animated);
    bgView->setBackgroundColor(RuvoUtility::primaryColor());
    ui::View::setAnimationsEnabled(false);
    device::Device::current().update(
        [](device::DeviceFacts& facts) { facts.orientation = device::DeviceOrientation::portrait; });
    ui::View::setAnimationsEnabled(true);
}

void RuvoGameWebViewVC::backAction()
{
    auto alert = std::make_shared<ui::AlertController>("Are you sure you want to exit?", "",
        ui::AlertController::Style::Alert);
    alert->addAction(ui::AlertAction("OK", ui::AlertAction::Style::Default,
        [weak = std::weak_ptr(self())](const ui::AlertAction&) {
            auto screen = weak.lock();
            if (!screen)
                return;
            screen->stopTimer();
            if (auto navigation = screen->navigationController())
                navigation->popViewController(true);
        }));
    alert->addAction(ui::AlertAction("Cancel", ui::AlertAction::Style::Default, {}));
    present(alert, true);
}

void RuvoGameWebViewVC::showNoInternetAlert()
{
    OfflineAlert::present(self());
}

void RuvoGameWebViewVC::hideLabel()
{
    label->setText("");
    label->setHidden(true);
}

void RuvoGameWebViewVC::didFinishNavigation(web::WebView&, const web::Navigation&)
{
    hideLabel();
}

void RuvoGameWebViewVC::didFailNavigation(web::WebView&, const web::Navigation&, const net::URLError&)
{
    hideLabel();
}

void RuvoGameWebViewVC::didFailProvisionalNavigation(web::WebView&, const web::Navigation&, const net::URLError& error)
{
    // Offline, the alert's "OK" leaves the screen; otherwise no page is
    // coming, and the label would say "Loading Game..." for good.
    if (error.code() == net::URLError::notConnectedToInternet)
        showNoInternetAlert();
    else
        hideLabel();
}

void RuvoGameWebViewVC::didFinishLoad(web::LegacyWebView&)
{
    hideLabel();
}

void RuvoGameWebViewVC::didFailLoad(web::LegacyWebView&, const net::URLError&)
{
    hideLabel();
}

void RuvoGameWebViewVC::didReceiveScriptMessage(web::UserContentController&, const web::ScriptMessage& message)
{
    // A game page goes back and shares; the quiz routes are not for it.
    const auto action = m_bridge.action(message);
    if (action == WebPageBridge::Action::GoBack || action == WebPageBridge::Action::Share)
        WebPageBridge::perform(*action, message, *this, *webViewAbove11);
}

} // namespace ruvo
