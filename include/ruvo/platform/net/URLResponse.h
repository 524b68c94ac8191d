#pragma once

#include <ruvo/platform/net/HeaderFields.h>

#include <string>
#include <string_view>
#include <utility>

namespace ruvo::net {

// The HTTP reply of a finished transfer: the status and headers of the last
// reply after any redirects, and the URL that answered.
class URLResponse {
public:
    URLResponse(std::string url, int statusCode, HeaderFields headers);

    const std::string& url() const { return m_url; }
    int statusCode() const { return m_statusCode; }
    // In the order the server sent them.
    const HeaderFields& headers() const { return m_headers; }
    // The first value under `name` (compared without case), or "".
    std::string value(std::string_view name) const;

private:
    std::string m_url;
    int m_statusCode;
    HeaderFields m_headers;
};

} // namespace ruvo::net
