#pragma once

#include <string>

namespace ruvo::web {

// The frame a script message comes from: the page itself or an embedded
// frame, and the origin of the document in it.
struct FrameInfo {
    struct Origin {
        std::string scheme;
        std::string host;
        int port = 0; // 0: the scheme's default
        bool operator==(const Origin&) const = default;
    };

    bool isMainFrame = true;
    Origin origin;

    bool operator==(const FrameInfo&) const = default;
};

} // namespace ruvo::web
