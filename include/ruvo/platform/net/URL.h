#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::net {

// A URL or relative reference as RFC 3986 writes it. Text that holds a
// character a URL cannot hold (a blank, a quote, a non-ASCII byte, a lone "%")
// is no URL: nothing percent-encodes it silently.
class URL {
public:
    struct QueryItem {
        std::string name;
        std::optional<std::string> value; // absent when the item has no "="
        bool operator==(const QueryItem&) const = default;
    };

    static std::optional<URL> parse(std::string_view text);

    // Percent-encodes one path segment or one query value: only the unreserved
    // characters (letters, digits, "-", ".", "_", "~") stay as they are, except
    // in a whole "." or "..", which is encoded too.
    static std::string encodeComponent(std::string_view text);
    // Percent-encodes a whole address that is not yet a URL: every byte that a
    // query may not hold (a blank, "%", "#", a non-ASCII byte ...) becomes %XX;
    // letters, digits and "-._~!$&'()*+,;=:@/?" stay, so the address keeps its
    // structure. An existing escape is encoded again: encode the text once.
    static std::string encodeQueryAllowed(std::string_view text);
    static std::string decodeComponent(std::string_view text);

    const std::string& absoluteString() const { return m_text; }
    // Lower-cased; empty for a relative reference.
    const std::string& scheme() const { return m_scheme; }
    // Without the brackets of an IPv6 literal; empty when there is none.
    const std::string& host() const { return m_host; }
    std::optional<int> port() const { return m_port; }
    // Percent-decoded.
    std::string path() const;
    // As written, without the "?"; absent when the URL has no "?".
    const std::optional<std::string>& query() const { return m_query; }
    // Percent-decoded, in order; "+" stays a plus.
    std::vector<QueryItem> queryItems() const;
    // An absolute http or https address: what a web page can load.
    bool isWebAddress() const { return (m_scheme == "http" || m_scheme == "https") && !m_host.empty(); }

private:
    URL() = default;

    std::string m_text;
    std::string m_scheme;
    std::string m_host;
    std::optional<int> m_port;
    std::string m_path;
    std::optional<std::string> m_query;
};

} // namespace ruvo::net
