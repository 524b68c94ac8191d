#pragma once

#include "core/models/RuvoWalletModel.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace ruvo::ui {
class NavigationController;
}

namespace ruvo {

// Where the wallet and transactions screens send the user for one wallet
// entry, pushed animated on their navigation controller (nothing without one).
// The next screen gets its own copy of the wallet reply.
class WalletRoutes {
public:
    WalletRoutes() = delete;

    static void openRedemption(const std::shared_ptr<ui::NavigationController>& navigation,
        const std::optional<RuvoWalletModel>& wallet, std::int64_t index);
    static void openGiftCards(const std::shared_ptr<ui::NavigationController>& navigation, const RuvoWalletData& entry);
    static void openTransactions(const std::shared_ptr<ui::NavigationController>& navigation,
        const std::optional<RuvoWalletModel>& wallet, std::int64_t index);
};

} // namespace ruvo
