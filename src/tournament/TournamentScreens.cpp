/*
 * Makes the game detail screen and its card cell known by name to the shared registry, then adds a
 * scene for the screen to the kRuvoStoryboard storyboard.
 */
#include "tournament/TournamentScreens.h"

#include "core/RuvoStoryboard.h"
#include "tournament/GameDetailCardCell.h"
#include "tournament/RuvoGameDetailVC.h"

#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>

namespace ruvo {

void registerTournamentScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RuvoGameDetailVC>("RuvoGameDetailVC");
    registry.registerView<GameDetailCardCell>("GameDetailCardCell");
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoGameDetailVC>("RuvoGameDetailVC");
}

} // namespace ruvo
