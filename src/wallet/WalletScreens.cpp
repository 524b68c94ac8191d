/*
 * Ties the names under which the wallet's screens and cells are asked for to their C++ classes, in
 * the shared registry. Controllers and cells are registered separately, and some controllers also
 * become scenes of the app's storyboard.
 */
#include "wallet/WalletScreens.h"

#include "core/RuvoStoryboard.h"
#include "wallet/GiftCardCell.h"
#include "wallet/GiftCardConditionCell.h"
#include "wallet/GiftCardDetailCell.h"
#include "wallet/GiftCardDetailVC.h"
#include "wallet/GiftCardVC.h"
#include "wallet/RuvoWalletBalanceCell.h"
#include "wallet/RuvoWalletVC.h"
#include "wallet/WalletRedeemVC.h"
#include "wallet/WalletReferralCell.h"
#include "wallet/WalletTransactionCell.h"
#include "wallet/WalletTransactionVC.h"

#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>

namespace ruvo {

void registerWalletScreens()
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RuvoWalletVC>("RuvoWalletVC");
    registry.registerView<RuvoWalletBalanceCell>("RuvoWalletBalanceCell");
    registry.registerView<WalletReferralCell>("WalletReferralCell");
    // The name has to match the string WalletRoutes passes to pushNibFromScreen, as do those of
    // WalletTransactionVC and GiftCardVC.
    registry.registerController<WalletRedeemVC>("WalletRedeemVC");
    registry.registerController<WalletTransactionVC>("WalletTransactionVC");
    // WalletTransactionVC gives this name to its table's registerCell.
    registry.registerView<WalletTransactionCell>("WalletTransactionCell");
    registry.registerController<GiftCardVC>("GiftCardVC");
    registry.registerView<GiftCardCell>("GiftCardCell");
    registry.registerController<GiftCardDetailVC>("GiftCardDetailVC");
    registry.registerView<GiftCardDetailCell>("GiftCardDetailCell");
    registry.registerView<GiftCardConditionCell>("GiftCardConditionCell");
    // Three of the five controllers are scenes as well; WalletRedeemVC and GiftCardDetailVC are
    // registered here by name alone.
    auto storyboard = registry.storyboard(kRuvoStoryboard);
    storyboard->addScene<RuvoWalletVC>("RuvoWalletVC");
    storyboard->addScene<WalletTransactionVC>("WalletTransactionVC");
    storyboard->addScene<GiftCardVC>("GiftCardVC");
}

} // namespace ruvo
