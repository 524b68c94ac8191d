/*
 * Sends an offer's link either to the voucher-link screen or to the in-app router, with isWebPage
 * making the choice.
 */
#include "offers/OfferDeeplink.h"

#include "core/ScreenPresenter.h"
#include "core/widgets/LegacyWebScreen.h"
#include "offers/OfferDeeplinkRouter.h"

#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/ui/Application.h>

namespace ruvo {

void OfferDeeplink::open(const std::shared_ptr<ui::NavigationController>& navigationController,
    const std::string& link, const std::string& levelData, const std::shared_ptr<const graphics::Image>& levelImgData)
{
    if (isWebPage(link)) {
        // The voucher-link screen belongs to the navigation: handed its address by name.
        ScreenPresenter::pushNibFromScreen<LegacyWebScreen>(navigationController, "RuvoVoucherLink", true,
            [&link](LegacyWebScreen& screen) { screen.urlToOpen = link; });
        // Returning here keeps a web link from being routed as well; the level data is used by the
        // router's branch only.
        return;
    }
    OfferDeeplinkRouter::route(navigationController, link,
        { .animated = false, .levelData = levelData, .levelImgData = levelImgData });
}

bool OfferDeeplink::isWebPage(const std::string& link)
{
    const auto url = net::URL::parse(link);
    // The system is asked last, and only about links that parse as web addresses; a web address it
    // cannot open goes to the router.
    return url && url->isWebAddress() && ui::Application::shared().canOpenURL(link);
}

} // namespace ruvo
