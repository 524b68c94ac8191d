/*
 * Enters the stamps screen's controller and its six views in the shared screen registry, each
 * under its class name.
 */
#include "stamps/StampsScreens.h"

#include "stamps/StampChallangeCell.h"
#include "stamps/StampDescriptionCell.h"
#include "stamps/StampHeadingCell.h"
#include "stamps/StampRuleCell.h"
#include "stamps/StampsCollectionCell.h"
#include "stamps/StampsCollectionViewCell.h"
#include "stamps/StampsVC.h"

#include <ruvo/platform/ui/ScreenRegistry.h>

namespace ruvo {

void registerStampsScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<StampsVC>("StampsVC");
    // StampsVC uses these same strings when it registers and dequeues its cells, so a name changed
    // here has to change there too.
    registry.registerView<StampsCollectionCell>("StampsCollectionCell");
    registry.registerView<StampsCollectionViewCell>("StampsCollectionViewCell");
    registry.registerView<StampDescriptionCell>("StampDescriptionCell");
    registry.registerView<StampHeadingCell>("StampHeadingCell");
    registry.registerView<StampChallangeCell>("StampChallangeCell");
    registry.registerView<StampRuleCell>("StampRuleCell");
}

} // namespace ruvo
