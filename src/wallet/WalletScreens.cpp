#include "wallet/WalletScreens.h"

#include "core/ScreenRegistration.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Storyboard.h"
#include "wallet/GiftCardVC.h"
#include "wallet/RuvoWalletVC.h"
#include "wallet/WalletTransactionVC.h"

namespace ruvo {

void registerWalletScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RuvoWalletVC>("RuvoWalletVC");
    registry.registerController<WalletTransactionVC>("WalletTransactionVC");
    registry.registerController<GiftCardVC>("GiftCardVC");
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoWalletVC>("RuvoWalletVC");
    storyboard->addScene<WalletTransactionVC>("WalletTransactionVC");
    storyboard->addScene<GiftCardVC>("GiftCardVC");
}

} // namespace ruvo
