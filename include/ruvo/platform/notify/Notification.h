#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace ruvo::notify {

struct Notification {
    std::string name;
    // The sender, compared by identity only; null when the poster named none.
    const void* object = nullptr;
    nlohmann::json userInfo;
};

} // namespace ruvo::notify
