#include "bonanza/BonanzaScreens.h"

#include "bonanza/RuvoBonanzaVC.h"
#include "core/ScreenRegistration.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Storyboard.h"

namespace ruvo {

void registerBonanzaScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoBonanzaVC>("RuvoBonanzaVC");
}

} // namespace ruvo
