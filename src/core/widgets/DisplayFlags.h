#pragma once

#include <optional>

namespace ruvo {

// The module-wide display switches of the wallet strips. Plain module state,
// false at load and never persisted: read and written on the main queue only
// (the screens that fill them do so after posting their reply there).
struct DisplayFlags {
    DisplayFlags() = delete;

    // The wallet strips show each currency's name beside its balance.
    static inline bool offersShowCurrencyName = false;
    // The offers list's wallet strip has items.
    static inline bool offersShowCurrencyList = false;
    // The rewards screen's wallet view takes touches.
    static inline bool rewardsWalletEnabled = false;
    // The rewards screen's wallet strip has items.
    static inline bool rewardsShowCurrencyList = false;

    // Fills the flags from an app-info reply's switches: the currency name
    // switch, the currency list switch (both list flags) and the wallet
    // switch, whose source differs between the screens. An absent switch
    // leaves its flags as they are. Main queue.
    static void fill(std::optional<bool> showCurrencyName, std::optional<bool> showCurrencyList,
        std::optional<bool> walletEnabled);
};

} // namespace ruvo
