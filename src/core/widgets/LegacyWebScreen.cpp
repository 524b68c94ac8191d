/*
 * Opens one web address under a loading label. loadView builds the views, viewDidLoad checks the
 * address and starts the request, and the web view's delegate calls hide the label whether the
 * load finishes or fails.
 */
#include "core/widgets/LegacyWebScreen.h"

#include "core/widgets/LoaderLabel.h"
#include "core/widgets/StatusBarBand.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/Window.h>
#include <ruvo/platform/web/LegacyWebView.h>

namespace ruvo {

void LegacyWebScreen::loadView()
{
    setView(std::make_shared<ui::View>(graphics::Rect({}, ui::Window::kDefaultSize)));
    // Opaque, as a web page's screen is before its page draws: the window's black must not show.
    view()->setBackgroundColor(graphics::Color::white());
    const double top = device::Device::current().facts().statusBarHeight;
    const auto size = ui::Window::kDefaultSize;
    webView = view()->add<web::LegacyWebView>("webView", { 0, top, size.width, size.height - top });
    loaderLbl = LoaderLabel::add(*view(), "loaderLbl");
    loaderLbl->setText("Loading...");
}

void LegacyWebScreen::viewDidLoad()
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    loaderLbl->setHidden(false);
    StatusBarBand::add(*view());
    // Set before the load starts, since the label is hidden from the delegate calls.
    // shared_from_this needs the screen to be owned by a shared_ptr already.
    webView->setDelegate(std::dynamic_pointer_cast<LegacyWebScreen>(shared_from_this()));

    const auto url = net::URL::parse(urlToOpen);
    // With no request started there is no finish or failure to wait for, so the label is hidden
    // here, or "Loading..." would stay. The log names the class but not the address.
    if (!url || !url->isWebAddress()) {
        log::debug(className() + ": not an http or https address; nothing loaded");
        loaderLbl->setHidden(true);
        return;
    }
    webView->load(net::URLRequest(*url, net::URLRequest::defaultTimeout));
}

void LegacyWebScreen::didFinishLoad(web::LegacyWebView&)
{
    loaderLbl->setHidden(true);
}

void LegacyWebScreen::didFailLoad(web::LegacyWebView&, const net::URLError&)
{
    // A failure ends the loading state just as a finish does; the error itself is not shown.
    loaderLbl->setHidden(true);
}

} // namespace ruvo
