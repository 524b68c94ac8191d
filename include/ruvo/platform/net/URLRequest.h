#pragma once

#include <ruvo/platform/net/HeaderFields.h>
#include <ruvo/platform/net/URL.h>

#include <string>
#include <utility>

namespace ruvo::net {

// What to send: URL, method, headers in the order they were added, body and
// time-out. The time-out is how long the transfer may go without moving any
// data, not counting time it waits for a connection; zero or less means the
// default, and any other is at least a millisecond.
class URLRequest {
public:
    // The session keeps no response cache, so both policies fetch from the
    // network; the request only carries the caller's choice.
    enum class CachePolicy {
        useProtocolCachePolicy,
        reloadIgnoringLocalCacheData,
    };

    static constexpr double defaultTimeout = 60;

    explicit URLRequest(URL url, double timeoutSeconds = defaultTimeout);

    const URL& url() const { return m_url; }

    const std::string& method() const { return m_method; }
    void setMethod(std::string method) { m_method = std::move(method); }

    // Appends: earlier values and other headers of the same name stay, in order.
    // An empty value is sent as an empty header.
    void addValue(std::string name, std::string value);
    const HeaderFields& headers() const { return m_headers; }
    // The first value added under `name` (compared without case), or "".
    std::string value(std::string_view name) const;

    const std::string& body() const { return m_body; }
    void setBody(std::string body) { m_body = std::move(body); }

    double timeoutInterval() const { return m_timeout; }
    void setTimeoutInterval(double seconds) { m_timeout = seconds; }

    CachePolicy cachePolicy() const { return m_cachePolicy; }
    void setCachePolicy(CachePolicy policy) { m_cachePolicy = policy; }

private:
    URL m_url;
    std::string m_method = "GET";
    HeaderFields m_headers;
    std::string m_body;
    double m_timeout;
    CachePolicy m_cachePolicy = CachePolicy::useProtocolCachePolicy;
};

} // namespace ruvo::net
