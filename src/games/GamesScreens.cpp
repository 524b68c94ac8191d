/*
 * Ties names used as strings to the C++ types behind them, so that screens and cells can be made
 * by name. Controllers and cell views are registered first, then two of the controllers also
 * become scenes of the storyboard.
 */
#include "games/GamesScreens.h"

#include "core/RuvoStoryboard.h"
#include "games/CompletedHistoryCell.h"
#include "games/CompletedTitleCell.h"
#include "games/LiveHistoryCell.h"
#include "games/LiveTitleCell.h"
#include "games/RuvoGameWebViewVC.h"
#include "games/RuvoGamesHistoryVC.h"
#include "games/RuvoGamesListVC.h"

#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>

namespace ruvo {

void registerGamesScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RuvoGamesListVC>("RuvoGamesListVC");
    registry.registerController<RuvoGamesHistoryVC>("RuvoGamesHistoryVC");
    registry.registerController<RuvoGameWebViewVC>("RuvoGameWebViewVC");
    // The history screen dequeues its cells by these four names, so a rename here must be matched
    // there.
    registry.registerView<LiveTitleCell>("LiveTitleCell");
    registry.registerView<LiveHistoryCell>("LiveHistoryCell");
    registry.registerView<CompletedTitleCell>("CompletedTitleCell");
    registry.registerView<CompletedHistoryCell>("CompletedHistoryCell");
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoGamesListVC>("RuvoGamesListVC");
    storyboard->addScene<RuvoGamesHistoryVC>("RuvoGamesHistoryVC");
}

} // namespace ruvo
