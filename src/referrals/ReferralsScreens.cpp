/*
 * Fills the shared screen registry with this feature's controllers, cell views and storyboard
 * scenes, each under a string name. The cells and controllers are registered first, then the
 * scenes are added to the one storyboard that the registry returns for kRuvoStoryboard. Screens
 * are later opened by these names, so a name here and the one used at the opening place must match
 * exactly.
 */
#include "referrals/ReferralsScreens.h"

#include "core/RuvoStoryboard.h"
#include "referrals/InviteDetailBannerCell.h"
#include "referrals/InviteDetailsSharingOptCell.h"
#include "referrals/ReferralHistoryCollectionCell.h"
#include "referrals/ReferralHistoryTableCell.h"
#include "referrals/ReferralHistoryVC.h"
#include "referrals/RuvoCustomInviteAndEarnVC.h"
#include "referrals/RuvoGamificationBadgeCell.h"
#include "referrals/RuvoGamificationCell.h"
#include "referrals/RuvoInviteEarnDateCell.h"
#include "referrals/RuvoInviteEarnCell.h"
#include "referrals/RuvoInviteEarnDetail.h"
#include "referrals/RuvoInviteEarnEventListCell.h"
#include "referrals/RuvoInviteEarnDetailsVC.h"
#include "referrals/RuvoInviteGamificationDetail.h"
#include "referrals/ShareOptionsCell.h"

#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>

namespace ruvo {

void registerReferralsScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RuvoInviteEarnDetail>("RuvoInviteEarnDetail");
    registry.registerController<RuvoInviteGamificationDetail>("RuvoInviteGamificationDetail");
    registry.registerController<RuvoInviteEarnDetailsVC>("RuvoInviteEarnDetailsVC");
    // RuvoCustomInviteAndEarnVC::navigateToReferrals pushes this screen by the same text; the
    // compiler does not check that the two strings agree, so change them together.
    registry.registerController<ReferralHistoryVC>("ReferralHistoryVC");
    registry.registerView<RuvoGamificationCell>("RuvoGamificationCell");
    registry.registerView<RuvoGamificationBadgeCell>("RuvoGamificationBadgeCell");
    registry.registerView<RuvoInviteEarnDateCell>("RuvoInviteEarnDateCell");
    registry.registerView<RuvoInviteEarnCell>("RuvoInviteEarnCell");
    registry.registerView<RuvoInviteEarnEventListCell>("RuvoInviteEarnEventListCell");
    registry.registerView<ReferralHistoryTableCell>("ReferralHistoryTableCell");
    registry.registerView<ReferralHistoryCollectionCell>("ReferralHistoryCollectionCell");
    registry.registerView<InviteDetailBannerCell>("InviteDetailBannerCell");
    registry.registerView<InviteDetailsSharingOptCell>("InviteDetailsSharingOptCell");
    registry.registerView<ShareOptionsCell>("ShareOptionsCell");
    // Scenes are a separate list from the controllers above: RuvoCustomInviteAndEarnVC is added
    // just as a scene, and RuvoInviteGamificationDetail just as a controller, so neither can stand
    // in for the other list.
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoInviteEarnDetail>("RuvoInviteEarnDetail");
    storyboard->addScene<RuvoInviteEarnDetailsVC>("RuvoInviteEarnDetailsVC");
    storyboard->addScene<RuvoCustomInviteAndEarnVC>("RuvoCustomInviteAndEarnVC");
    storyboard->addScene<ReferralHistoryVC>("ReferralHistoryVC");
}

} // namespace ruvo
