#include "games/GamesScreens.h"

#include "core/ScreenRegistration.h"
#include "games/RuvoGamesHistoryVC.h"
#include "games/RuvoGamesListVC.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Storyboard.h"

namespace ruvo {

void registerGamesScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RuvoGamesListVC>("RuvoGamesListVC");
    registry.registerController<RuvoGamesHistoryVC>("RuvoGamesHistoryVC");
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoGamesListVC>("RuvoGamesListVC");
    storyboard->addScene<RuvoGamesHistoryVC>("RuvoGamesHistoryVC");
}

} // namespace ruvo
