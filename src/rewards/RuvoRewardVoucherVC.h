#pragma once

#include "platform/ui/ViewController.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace ruvo {

// The voucher overlay. Holds what its openers hand it; the screen itself is not built yet.
class RuvoRewardVoucherVC : public ui::ViewController {
public:
    // The "user_offer" object of a claim reply; read while navigationInfo is "No".
    std::optional<nlohmann::json> getVoucherDetail;
    std::string navigationInfo;
};

} // namespace ruvo
