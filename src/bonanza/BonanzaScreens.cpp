#include "bonanza/BonanzaScreens.h"

#include "bonanza/BonanzaEventCell.h"
#include "bonanza/ContestLeaderboardCell.h"
#include "bonanza/RuvoBonanzaContestCell.h"
#include "bonanza/RuvoBonanzaLeaderBoardVC.h"
#include "bonanza/RuvoBonanzaPrizeCell.h"
#include "bonanza/RuvoBonanzaVC.h"
#include "core/ScreenRegistration.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Storyboard.h"

namespace ruvo {

void registerBonanzaScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerView<RuvoBonanzaContestCell>("RuvoBonanzaContestCell");
    registry.registerView<RuvoBonanzaPrizeCell>("RuvoBonanzaPrizeCell");
    registry.registerView<BonanzaEventCell>("BonanzaEventCell");
    registry.registerView<ContestLeaderboardCell>("ContestLeaderboardCell");
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoBonanzaVC>("RuvoBonanzaVC");
    storyboard->addScene<RuvoBonanzaLeaderBoardVC>("RuvoBonanzaLeaderBoardVC");
    storyboard->addSegue("RuvoBonanzaVC", "showLeaderboard", "RuvoBonanzaLeaderBoardVC");
}

} // namespace ruvo
