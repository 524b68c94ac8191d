#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::net {

class URL;

// Which addresses the system may hand to the host to open: http and https URLs
// with a host, and URLs of the schemes the host has registered. Start-up asks
// it before any UI exists; the UI's canOpenURL asks it too. Thread-safe.
class URLOpenPolicy {
public:
    static URLOpenPolicy& shared();

    bool canOpen(const URL& url) const;
    // False for text that is no URL.
    bool canOpen(std::string_view text) const;

    // Replaces the host's schemes (compared without case).
    void setRegisteredSchemes(const std::vector<std::string>& schemes);

private:
    URLOpenPolicy() = default;

    mutable std::mutex m_mutex;
    std::set<std::string> m_schemes;
};

} // namespace ruvo::net
