/*
 * Decides which URLs may be opened: http and https need only a host, while another scheme must be
 * registered. Registered schemes are lowercased, as URL::parse() does with a URL's own, so the
 * lookup can be exact.
 */
#include <ruvo/platform/net/URLOpenPolicy.h>

#include <ruvo/platform/net/Ascii.h>
#include <ruvo/platform/net/URL.h>

namespace ruvo::net {

URLOpenPolicy& URLOpenPolicy::shared()
{
    static auto* policy = new URLOpenPolicy;
    return *policy;
}

bool URLOpenPolicy::canOpen(const URL& url) const
{
    const auto& scheme = url.scheme();
    if (scheme == "http" || scheme == "https")
        return !url.host().empty();
    std::lock_guard lock(m_mutex);
    return !scheme.empty() && m_schemes.contains(scheme);
}

bool URLOpenPolicy::canOpen(std::string_view text) const
{
    auto url = URL::parse(text);
    return url && canOpen(*url);
}

void URLOpenPolicy::setRegisteredSchemes(const std::vector<std::string>& schemes)
{
    std::set<std::string> lowered;
    for (const auto& scheme : schemes)
        lowered.insert(lowercased(scheme));
    // The finished set replaces the earlier schemes; the lock is held only for the swap.
    std::lock_guard lock(m_mutex);
    m_schemes = std::move(lowered);
}

} // namespace ruvo::net
