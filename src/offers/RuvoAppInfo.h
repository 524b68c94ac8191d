#pragma once

#include "offers/RuvoAppInfoData.h"
#include "platform/json/Decoder.h"

#include <optional>
#include <string>

namespace ruvo {

// The reply of GET v7/ruvo_app_info: the user's offers and the server-side
// settings. A plain value: screens keep their own copy and hand copies on
// with an index into info.offers.
struct RuvoAppInfo {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::string> color_primary;
    // The server's key is mixed case.
    std::optional<std::string> color_primaryDark;
    RuvoAppInfoData info {};

    static void fields(json::Fields<RuvoAppInfo>& f)
    {
        f.required("success", &RuvoAppInfo::success);
        f.optional("message", &RuvoAppInfo::message);
        f.optional("color_primary", &RuvoAppInfo::color_primary);
        f.optional("color_primaryDark", &RuvoAppInfo::color_primaryDark);
        f.required("info", &RuvoAppInfo::info);
    }
};

} // namespace ruvo
