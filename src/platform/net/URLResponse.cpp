/*
 * Holds a reply's URL, status code and headers; a lookup by name ignores case and returns the
 * first match.
 */
#include <ruvo/platform/net/URLResponse.h>

namespace ruvo::net {

URLResponse::URLResponse(std::string url, int statusCode, HeaderFields headers)
    : m_url(std::move(url))
    , m_statusCode(statusCode)
    , m_headers(std::move(headers))
{
}

std::string URLResponse::value(std::string_view name) const
{
    return headerValue(m_headers, name);
}

} // namespace ruvo::net
