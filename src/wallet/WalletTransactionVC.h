#pragma once

#include "core/models/RuvoWalletModel.h"
#include "platform/ui/ViewController.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The transactions of one currency. Holds what its openers hand it; the screen itself is not built yet.
class WalletTransactionVC : public ui::ViewController {
public:
    // The whole wallet reply, with getindex its chosen wallet_data entry.
    std::optional<RuvoWalletModel> jsonData;
    std::int64_t getindex = 0;
    // The currency label of the transactions to list; empty for all.
    std::string rewardType;
};

} // namespace ruvo
