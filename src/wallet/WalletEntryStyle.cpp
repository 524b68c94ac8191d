/*
 * Turns wallet entries into display text and button states, keeping no state of its own. Callers
 * find an entry with entryAt and pass it on; one label, "Cash", decides both the form of an amount
 * and the rule for the redeem button.
 */
#include "wallet/WalletEntryStyle.h"

#include "core/RuvoUtility.h"

#include <ruvo/platform/ui/Button.h>

namespace ruvo {

namespace {

constexpr const char* kCashLabel = "Cash";

} // namespace

const RuvoWalletData* WalletEntryStyle::entryAt(const std::optional<RuvoWalletModel>& wallet, std::int64_t index)
{
    // The sign is tested before the cast to unsigned. With two entries, 0 and 1 pass, while -1 and
    // 2 give null. The returned pointer leads into the caller's wallet and must not outlive it.
    if (!wallet || !wallet->wallet_data || index < 0
        || static_cast<std::uint64_t>(index) >= wallet->wallet_data->size())
        return nullptr;
    return &(*wallet->wallet_data)[static_cast<std::size_t>(index)];
}

bool WalletEntryStyle::isCash(const RuvoWalletData& entry)
{
    // An absent reward_type compares unequal, so an entry without a label is not cash.
    return entry.reward_type == kCashLabel;
}

std::string WalletEntryStyle::amount(const RuvoWalletData& entry, std::optional<std::int64_t> value)
{
    return amount(entry.reward_type.value_or(""), value);
}

std::string WalletEntryStyle::amount(const std::string& currency, std::optional<std::int64_t> value)
{
    const auto digits = std::to_string(value.value_or(0));
    if (currency == kCashLabel)
        return "\u20B9" + digits;
    return digits + " " + currency;
}

std::string WalletEntryStyle::giftCardBalance(const RuvoWalletData& entry)
{
    // Unlike amount, this has no rupee form: a cash balance of 500 would read "500 Cash".
    return std::to_string(entry.balance.value_or(0)) + " " + entry.reward_type.value_or("");
}

void WalletEntryStyle::styleRedeem(ui::Button& redeem, const RuvoWalletModel& wallet, const RuvoWalletData& entry)
{
    if (isCash(entry)) {
        redeem.setHidden(false);
        setRedeemEnabled(redeem, entry.is_redeemable.value_or(false));
        return;
    }
    // Without an active currency, or one without a label, the button is hidden.
    const bool active = wallet.active_currency && wallet.active_currency->label
        && entry.reward_type.value_or("") == *wallet.active_currency->label;
    redeem.setHidden(!active);
    // Set here too: the button may come from a card or header that showed cash.
    setRedeemEnabled(redeem, true);
}

void WalletEntryStyle::setRedeemEnabled(ui::Button& redeem, bool enabled)
{
    redeem.setEnabled(enabled);
    redeem.setBackgroundColor(enabled ? RuvoUtility::primaryColor() : RuvoUtility::colorFromHex("#d8d8d8"));
}

} // namespace ruvo
