/*
 * Puts a coloured header with a back button over the web screen it inherits. loadView() adds the
 * header and moves the web view below it, and viewDidLoad() colours the header before the base
 * class goes on.
 */
#include "navigation/RuvoVoucherLink.h"

#include "core/RuvoUtility.h"
#include "core/widgets/HeaderBar.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/web/LegacyWebView.h>

namespace ruvo {

void RuvoVoucherLink::loadView()
{
    // The base goes first: the view and webView used below come from it.
    LegacyWebScreen::loadView();
    // The web pages' back: "Back" in the bar's corner, under the status bar.
    const auto bar = HeaderBar::offerDetailBar();
    // With a status bar of 20 and a bar of 44, the page starts at 64.
    const double webTop = device::Device::current().facts().statusBarHeight + bar.height;
    const auto bounds = view()->bounds();
    customView = view()->add("customView", { 0, 0, bounds.size.width, webTop });
    backBtn = HeaderBar::addBack(*customView, bar);
    HeaderBar::layOut(*customView, bar, *backBtn, nullptr);
    backBtn->addTarget(std::static_pointer_cast<RuvoVoucherLink>(shared_from_this()), &RuvoVoucherLink::backAction,
        ui::ControlEvent::TouchUpInside);
    webView->setFrame({ 0, webTop, bounds.size.width, bounds.size.height - webTop });
}

void RuvoVoucherLink::viewDidLoad()
{
    customView->setBackgroundColor(RuvoUtility::primaryColor());
    LegacyWebScreen::viewDidLoad();
}

void RuvoVoucherLink::backAction()
{
    // Without a navigation controller, the tap does nothing.
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

} // namespace ruvo
