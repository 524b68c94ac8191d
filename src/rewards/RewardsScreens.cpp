#include "rewards/RewardsScreens.h"

#include "core/RuvoStoryboard.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Storyboard.h"
#include "rewards/RuvoRewardCell.h"
#include "rewards/RuvoRewardUnlockedCell.h"
#include "rewards/RuvoRewardVoucherVC.h"
#include "rewards/RuvoRewardsVC.h"

namespace ruvo {

void registerRewardsScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RuvoRewardsVC>("RuvoRewardsVC");
    registry.registerController<RuvoRewardVoucherVC>("RuvoRewardVoucherVC");
    registry.registerView<RuvoRewardCell>("RuvoRewardCell");
    registry.registerView<RuvoRewardUnlockedCell>("RuvoRewardUnlockedCell");
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoRewardsVC>("RuvoRewardsVC");
}

} // namespace ruvo
