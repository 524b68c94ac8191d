#include "quiz/RuvoQuizWebVC.h"

#include "core/RuvoUtility.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/StatusBarBand.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/net/URLRequest.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/Window.h>
#include <ruvo/platform/web/WebView.h>

namespace ruvo {

void RuvoQuizWebVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    webViewAbove11 = std::make_shared<web::WebView>();
    // The window's size rather than none, so that the panel and the loading label have their places.
    webViewAbove11->setFrame({ {}, size });
    // Opaque, as a web view is before its page draws: the window's black must not show.
    webViewAbove11->setBackgroundColor(graphics::Color::white());
    const auto bar = HeaderBar::offerDetailBar();
    bgView = webViewAbove11->add("bgView", { 0, 0, size.width, top + bar.height });
    auto backBtn = HeaderBar::addBack(*bgView, bar);
    HeaderBar::layOut(*bgView, bar, *backBtn, nullptr);
    loaderLbl = LoaderLabel::add(*webViewAbove11, "loaderLbl");
    loaderLbl->setText("Loading...");
    setView(webViewAbove11);

    auto self = std::static_pointer_cast<RuvoQuizWebVC>(shared_from_this());
    backBtn->addTarget(self, &RuvoQuizWebVC::backAction, ui::ControlEvent::TouchUpInside);
    WebPageBridge::install(*webViewAbove11, self);
    webViewAbove11->setNavigationDelegate(self);
}

void RuvoQuizWebVC::viewDidLoad()
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    StatusBarBand::add(*view());
    bgView->setBackgroundColor(RuvoUtility::primaryColor());
    loaderLbl->setHidden(false);

    // A javascript:, file: or data: address set by an opener would run or
    // read something else than a page.
    const auto url = net::URL::parse(urlToOpen);
    if (!url || !url->isWebAddress()) {
        log::debug("quiz web page: not an http or https address; nothing loaded");
        loaderLbl->setHidden(true);
        return;
    }
    // The page gets no settings: an http one is obeyed as an https one is.
    m_bridge.setPage(url, WebPageBridge::Schemes::HttpOrHttps);
    webViewAbove11->load(net::URLRequest(*url, net::URLRequest::defaultTimeout));
}

void RuvoQuizWebVC::didFinishNavigation(web::WebView&, const web::Navigation&)
{
    loaderLbl->setHidden(true);
}

void RuvoQuizWebVC::didFailNavigation(web::WebView&, const web::Navigation&, const net::URLError&)
{
    loaderLbl->setHidden(true);
}

void RuvoQuizWebVC::didFailProvisionalNavigation(web::WebView&, const web::Navigation&, const net::URLError&)
{
    loaderLbl->setHidden(true);
}

void RuvoQuizWebVC::didReceiveScriptMessage(web::UserContentController&, const web::ScriptMessage& message)
{
    if (auto action = m_bridge.action(message))
        WebPageBridge::perform(*action, message, *this, *webViewAbove11);
}

void RuvoQuizWebVC::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

} // namespace ruvo
