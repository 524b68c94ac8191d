/*
 * Turns an in-app link into a push on the given navigation controller. It matches by substring, so
 * the screen's name may stand anywhere in the link.
 */
#include "offers/OfferDeeplinkRouter.h"

#include "rewards/RuvoRewardsVC.h"

#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>

namespace ruvo {

void OfferDeeplinkRouter::route(const std::shared_ptr<ui::NavigationController>& navigation, std::string_view link,
    const Rewards& rewards)
{
    if (!navigation || link.find("ruvo_offers") != std::string_view::npos)
        return;
    const auto& registry = ui::ScreenRegistry::shared();
    if (link.find("ruvo_rewards") != std::string_view::npos) {
        // A null screen leaves the stack as it is. The fields are set before the push, so the
        // screen holds its data before it is shown.
        if (auto screen = registry.makeController<RuvoRewardsVC>("RuvoRewardsVC")) {
            screen->levelData = rewards.levelData;
            screen->levelImgData = rewards.levelImgData;
            navigation->pushViewController(screen, rewards.animated);
        }
    } else if (link.find("ruvo_wallet") != std::string_view::npos) {
        if (auto screen = registry.makeController("RuvoWalletVC"))
            navigation->pushViewController(screen, true);
    }
}

} // namespace ruvo
