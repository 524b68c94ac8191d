/*
 * Opens the next screen for one wallet entry: each function gives ScreenPresenter a nib name and a
 * lambda that fills the new screen's public fields. The lambdas capture the arguments by
 * reference, so they are valid only while the call runs.
 */
#include "wallet/WalletRoutes.h"

#include "core/ScreenPresenter.h"
#include "wallet/GiftCardVC.h"
#include "wallet/WalletEntryStyle.h"
#include "wallet/WalletRedeemVC.h"
#include "wallet/WalletTransactionVC.h"

namespace ruvo {

void WalletRoutes::openRedemption(const std::shared_ptr<ui::NavigationController>& navigation,
    const std::optional<RuvoWalletModel>& wallet, std::int64_t index)
{
    ScreenPresenter::pushNibFromScreen<WalletRedeemVC>(navigation, "WalletRedeemVC", true,
        [&](WalletRedeemVC& screen) {
            screen.jsonWallet = wallet;
            screen.getindex = index;
        });
}

void WalletRoutes::openGiftCards(const std::shared_ptr<ui::NavigationController>& navigation, const RuvoWalletData& entry)
{
    ScreenPresenter::pushNibFromScreen<GiftCardVC>(navigation, "GiftCardVC", true, [&](GiftCardVC& screen) {
        screen.giftCardBalance = WalletEntryStyle::giftCardBalance(entry);
        // An entry without an icon hands over an empty string.
        screen.rewardIcon = entry.reward_icon.value_or("");
    });
}

void WalletRoutes::openTransactions(const std::shared_ptr<ui::NavigationController>& navigation,
    const std::optional<RuvoWalletModel>& wallet, std::int64_t index)
{
    ScreenPresenter::pushNibFromScreen<WalletTransactionVC>(navigation, "WalletTransactionVC", true,
        [&](WalletTransactionVC& screen) {
            // WalletTransactionVC reads getindex as a position in jsonData's wallet_data, so both
            // must come from the same reply.
            screen.jsonData = wallet;
            screen.getindex = index;
        });
}

} // namespace ruvo
