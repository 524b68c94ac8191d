#include "navigation/RuvoVoucherLink.h"

#include "core/RuvoUtility.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/web/LegacyWebView.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void RuvoVoucherLink::loadView()
{
    LegacyWebScreen::loadView();
    constexpr double kHeaderHeight = 56;
    const double top = device::Device::current().facts().statusBarHeight;
    const auto bounds = view()->bounds();
    customView = view()->add("customView", { 0, top, bounds.size.width, kHeaderHeight });
    backBtn = customView->add<ui::Button>("backBtn", { 8, 6, 44, 44 });
    backBtn->addTarget(std::static_pointer_cast<RuvoVoucherLink>(shared_from_this()), &RuvoVoucherLink::backAction,
        ui::ControlEvent::TouchUpInside);
    const double webTop = top + kHeaderHeight;
    webView->setFrame({ 0, webTop, bounds.size.width, bounds.size.height - webTop });
}

void RuvoVoucherLink::viewDidLoad()
{
    customView->setBackgroundColor(RuvoUtility::primaryColor());
    LegacyWebScreen::viewDidLoad();
}

void RuvoVoucherLink::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

} // namespace ruvo
