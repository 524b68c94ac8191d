#include "offers/OfferDeeplink.h"

#include "core/ScreenPresenter.h"
#include "navigation/RuvoVoucherLink.h"
#include "offers/OfferDeeplinkRouter.h"
#include "platform/net/URL.h"
#include "platform/ui/Application.h"

namespace ruvo {

void OfferDeeplink::open(const std::shared_ptr<ui::NavigationController>& navigationController,
    const std::string& link, const std::string& levelData, const std::shared_ptr<const graphics::Image>& levelImgData)
{
    if (isWebPage(link)) {
        ScreenPresenter::pushNibFromScreen<RuvoVoucherLink>(navigationController, "RuvoVoucherLink", true,
            [&link](RuvoVoucherLink& screen) { screen.urlToOpen = link; });
        return;
    }
    OfferDeeplinkRouter::route(navigationController, link,
        { .animated = false, .levelData = levelData, .levelImgData = levelImgData });
}

bool OfferDeeplink::isWebPage(const std::string& link)
{
    const auto url = net::URL::parse(link);
    return url && url->isWebAddress() && ui::Application::shared().canOpenURL(link);
}

} // namespace ruvo
