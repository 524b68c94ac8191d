#include "core/widgets/CoreScreens.h"

#include "core/widgets/ReferralWalletCell.h"
#include "platform/ui/ScreenRegistry.h"

namespace ruvo {

void registerCoreScreens()
{
    ui::ScreenRegistry::shared().registerView<ReferralWalletCell>("ReferralWalletCell");
}

} // namespace ruvo
