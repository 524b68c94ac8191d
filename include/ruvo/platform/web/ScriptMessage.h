#pragma once

#include <ruvo/platform/web/FrameInfo.h>

#include <nlohmann/json.hpp>

#include <string>

namespace ruvo::web {

// What a page posts to a named handler: the handler's name, the body as the
// page's script gave it, and the frame it came from.
struct ScriptMessage {
    std::string name;
    nlohmann::json body;
    FrameInfo frame;
};

} // namespace ruvo::web
