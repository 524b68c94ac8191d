/*
 * Makes the rewards controllers and cells known to the shared screen registry by name and adds the
 * rewards screen to the app's storyboard, which has to happen before they are asked for by name.
 */
#include "rewards/RewardsScreens.h"

#include "core/RuvoStoryboard.h"
#include "rewards/RuvoRewardCell.h"
#include "rewards/RuvoRewardUnlockedCell.h"
#include "rewards/RuvoRewardVoucherVC.h"
#include "rewards/RuvoRewardsVC.h"

#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>

namespace ruvo {

void registerRewardsScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RuvoRewardsVC>("RuvoRewardsVC");
    // Added to no scene here: the overlay's factories, forClaim and forCard, make it from the
    // registry by this name.
    registry.registerController<RuvoRewardVoucherVC>("RuvoRewardVoucherVC");
    registry.registerView<RuvoRewardCell>("RuvoRewardCell");
    registry.registerView<RuvoRewardUnlockedCell>("RuvoRewardUnlockedCell");
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoRewardsVC>("RuvoRewardsVC");
}

} // namespace ruvo
