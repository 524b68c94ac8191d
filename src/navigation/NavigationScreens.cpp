/*
 * Ties screen names to controller classes: six go into the shared registry, and two of those also
 * become scenes of the storyboard.
 */
#include "navigation/NavigationScreens.h"

#include "core/RuvoStoryboard.h"
#include "navigation/RuvoNotificationAlertView.h"
#include "navigation/RuvoNotificationScratchView.h"
#include "navigation/RuvoScratchPopupVC.h"
#include "navigation/RuvoSpinTheWheelVC.h"
#include "navigation/RuvoVoucherLink.h"
#include "navigation/WebViewController.h"

#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>

namespace ruvo {

void registerNavigationScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RuvoVoucherLink>("RuvoVoucherLink");
    registry.registerController<WebViewController>("WebViewController");
    registry.registerController<RuvoSpinTheWheelVC>("RuvoSpinTheWheelVC");
    registry.registerController<RuvoNotificationAlertView>("RuvoNotificationAlertView");
    registry.registerController<RuvoScratchPopupVC>("RuvoScratchPopupVC");
    registry.registerController<RuvoNotificationScratchView>("RuvoNotificationScratchView");
    // RuvoVoucherLink and WebViewController can be reached both by nib name and as scenes, so
    // renaming either means changing both entries. The strings are lookup keys and have to match
    // what the code opening a screen passes.
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoVoucherLink>("RuvoVoucherLink");
    storyboard->addScene<WebViewController>("WebViewController");
}

} // namespace ruvo
