#include "offers/OfferDeeplink.h"

#include "navigation/RuvoVoucherLink.h"
#include "navigation/ScreenPresenter.h"
#include "platform/net/URL.h"
#include "platform/ui/Application.h"
#include "rewards/RuvoRewardsVC.h"

namespace ruvo {

namespace {

bool opensAsWebPage(const std::string& link)
{
    const auto url = net::URL::parse(link);
    return url && (url->scheme() == "http" || url->scheme() == "https") && ui::Application::shared().canOpenURL(link);
}

} // namespace

void OfferDeeplink::open(const std::shared_ptr<ui::NavigationController>& navigationController,
    const std::string& link, const std::string& levelData, const std::shared_ptr<const graphics::Image>& levelImgData)
{
    if (opensAsWebPage(link))
        openVoucherLink(navigationController, link);
    else
        routeOfferDeeplink(navigationController, link, levelData, levelImgData);
}

void OfferDeeplink::openVoucherLink(const std::shared_ptr<ui::NavigationController>& navigationController,
    const std::string& link)
{
    ScreenPresenter::pushNibFromScreen<RuvoVoucherLink>(navigationController, "RuvoVoucherLink", true,
        [&link](RuvoVoucherLink& screen) { screen.urlToOpen = link; });
}

void OfferDeeplink::routeOfferDeeplink(const std::shared_ptr<ui::NavigationController>& navigationController,
    const std::string& link, const std::string& levelData, const std::shared_ptr<const graphics::Image>& levelImgData)
{
    // The offers list is where the user already is.
    if (link.find("ruvo_offers") != std::string::npos)
        return;
    if (link.find("ruvo_rewards") != std::string::npos) {
        ScreenPresenter::pushNibFromScreen<RuvoRewardsVC>(navigationController, "RuvoRewardsVC", false,
            [&](RuvoRewardsVC& screen) {
                screen.levelData = levelData;
                screen.levelImgData = levelImgData;
            });
        return;
    }
    if (link.find("ruvo_wallet") != std::string::npos)
        ScreenPresenter::pushNibFromScreen(navigationController, "RuvoWalletVC", true);
}

} // namespace ruvo
