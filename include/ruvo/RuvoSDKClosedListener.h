#pragma once

#include <string>

namespace ruvo {

// Implemented by the host: told when the user leaves one of the SDK's
// top-level screens ("Offers", "Rewards", "Wallet", "Bonanza Contest").
class RuvoSDKClosedListener {
public:
    virtual ~RuvoSDKClosedListener() = default;
    virtual void onSDKClosed(const std::string& screenName) = 0;
};

} // namespace ruvo
