/*
 * Ties string names to the cell and screen classes, so that they can be made by name. Cells go
 * straight into the shared registry, while screens become scenes of one storyboard fetched from
 * it. The segues then link those scenes in a chain.
 */
#include "bonanza/BonanzaScreens.h"

#include "bonanza/BonanzaEventCell.h"
#include "bonanza/BonanzaHistoryDataCell.h"
#include "bonanza/BonanzaHistoryUserScoreCell.h"
#include "bonanza/BonanzaLeaderBoardTimerCell.h"
#include "bonanza/ContestLeaderboardCell.h"
#include "bonanza/LeaderBoardRankCell.h"
#include "bonanza/RuvoBonanzaContestCell.h"
#include "bonanza/RuvoBonanzaHistoryVC.h"
#include "bonanza/RuvoBonanzaLeaderBoardVC.h"
#include "bonanza/RuvoBonanzaPrizeCell.h"
#include "bonanza/RuvoBonanzaVC.h"
#include "core/RuvoStoryboard.h"

#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>

namespace ruvo {

void registerBonanzaScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    // Each name repeats its class name. A cell registered with a list under another spelling would
    // not match the one given here.
    registry.registerView<RuvoBonanzaContestCell>("RuvoBonanzaContestCell");
    registry.registerView<RuvoBonanzaPrizeCell>("RuvoBonanzaPrizeCell");
    registry.registerView<BonanzaEventCell>("BonanzaEventCell");
    registry.registerView<ContestLeaderboardCell>("ContestLeaderboardCell");
    registry.registerView<BonanzaLeaderBoardTimerCell>("BonanzaLeaderBoardTimerCell");
    registry.registerView<LeaderBoardRankCell>("LeaderBoardRankCell");
    registry.registerView<BonanzaHistoryUserScoreCell>("BonanzaHistoryUserScoreCell");
    registry.registerView<BonanzaHistoryDataCell>("BonanzaHistoryDataCell");
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoBonanzaVC>("RuvoBonanzaVC");
    storyboard->addScene<RuvoBonanzaLeaderBoardVC>("RuvoBonanzaLeaderBoardVC");
    storyboard->addScene<RuvoBonanzaHistoryVC>("RuvoBonanzaHistoryVC");
    // Both ends are scenes added above, named by the same strings. The path runs from contest to
    // leaderboard to history, with no segue from the contest straight to the history.
    storyboard->addSegue("RuvoBonanzaVC", "showLeaderboard", "RuvoBonanzaLeaderBoardVC");
    storyboard->addSegue("RuvoBonanzaLeaderBoardVC", "showHistory", "RuvoBonanzaHistoryVC");
}

} // namespace ruvo
