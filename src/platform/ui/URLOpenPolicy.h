#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace ruvo::ui {

// Which URLs the application may hand to the system: well-formed URL texts
// whose scheme is http or https (with a host) or one the host registered.
// Anything else (javascript:, file:, data:, text without a scheme) is refused.
// Thread-safe.
class URLOpenPolicy {
public:
    // Schemes compare case-insensitively.
    void registerScheme(std::string scheme);
    bool canOpen(std::string_view url) const;

    // The lowercased scheme of a well-formed URL text: printable ASCII without
    // blanks or the characters a URL never holds unescaped, well-formed percent
    // escapes, and a scheme before the first ":".
    static std::optional<std::string> scheme(std::string_view url);

private:
    mutable std::mutex m_mutex;
    std::set<std::string> m_schemes;
};

} // namespace ruvo::ui
