#pragma once

#include "core/models/RuvoWalletModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo::ui {
class Button;
}

namespace ruvo {

// How the wallet and transactions screens show one wallet entry and the
// amounts of its currency: cash as "₹500", any other currency as
// "1500 Coins"; and when its redeem button is offered.
class WalletEntryStyle {
public:
    WalletEntryStyle() = delete;

    // The entry at `index` of the reply's wallet_data; null when there is
    // none (no reply, no list, an index outside it).
    static const RuvoWalletData* entryAt(const std::optional<RuvoWalletModel>& wallet, std::int64_t index);

    // Exactly "Cash": the currency the wallet screen redeems to a bank account.
    static bool isCash(const RuvoWalletData& entry);
    // An amount of the entry's currency; an absent amount shows 0.
    static std::string amount(const RuvoWalletData& entry, std::optional<std::int64_t> value);
    // The same for a currency label.
    static std::string amount(const std::string& currency, std::optional<std::int64_t> value);
    // What the gift-card screen is handed: balance, a blank, the currency label.
    static std::string giftCardBalance(const RuvoWalletData& entry);

    // Cash: shown, enabled while redeemable. Any other currency: shown only
    // while it is the reply's active currency, and enabled.
    static void styleRedeem(ui::Button& redeem, const RuvoWalletModel& wallet, const RuvoWalletData& entry);
    // Enabled in the primary colour, or disabled on "#d8d8d8".
    static void setRedeemEnabled(ui::Button& redeem, bool enabled);
};

} // namespace ruvo
