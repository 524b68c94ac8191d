#include "referrals/ReferralsScreens.h"

#include "core/ScreenRegistration.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Storyboard.h"
#include "referrals/ReferralHistoryVC.h"
#include "referrals/RuvoCustomInviteAndEarnVC.h"
#include "referrals/RuvoInviteEarnDetail.h"
#include "referrals/RuvoInviteEarnDetailsVC.h"
#include "referrals/RuvoInviteGamificationDetail.h"

namespace ruvo {

void registerReferralsScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RuvoInviteEarnDetail>("RuvoInviteEarnDetail");
    registry.registerController<RuvoInviteGamificationDetail>("RuvoInviteGamificationDetail");
    registry.registerController<RuvoInviteEarnDetailsVC>("RuvoInviteEarnDetailsVC");
    registry.registerController<ReferralHistoryVC>("ReferralHistoryVC");
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoInviteEarnDetail>("RuvoInviteEarnDetail");
    storyboard->addScene<RuvoInviteEarnDetailsVC>("RuvoInviteEarnDetailsVC");
    storyboard->addScene<RuvoCustomInviteAndEarnVC>("RuvoCustomInviteAndEarnVC");
    storyboard->addScene<ReferralHistoryVC>("ReferralHistoryVC");
}

} // namespace ruvo
