#pragma once

#include <string>

namespace ruvo::web {

// A script the web view puts into each page it loads.
struct UserScript {
    enum class InjectionTime { AtDocumentStart, AtDocumentEnd };

    std::string source;
    InjectionTime injectionTime = InjectionTime::AtDocumentEnd;
    bool forMainFrameOnly = true;

    bool operator==(const UserScript&) const = default;
};

} // namespace ruvo::web
