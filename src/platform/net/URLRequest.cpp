/*
 * Holds a request's URL, time-out and headers, and looks headers up by name without regard to
 * case.
 */
#include <ruvo/platform/net/URLRequest.h>

namespace ruvo::net {

URLRequest::URLRequest(URL url, double timeoutSeconds)
    : m_url(std::move(url))
    , m_timeout(timeoutSeconds)
{
}

// A repeated name adds another field; value() still returns the first.
void URLRequest::addValue(std::string name, std::string value)
{
    m_headers.emplace_back(std::move(name), std::move(value));
}

std::string URLRequest::value(std::string_view name) const
{
    return headerValue(m_headers, name);
}

} // namespace ruvo::net
