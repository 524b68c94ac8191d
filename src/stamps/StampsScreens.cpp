#include "stamps/StampsScreens.h"

#include "platform/ui/ScreenRegistry.h"
#include "stamps/StampsVC.h"

namespace ruvo {

void registerStampsScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<StampsVC>("StampsVC");
}

} // namespace ruvo
