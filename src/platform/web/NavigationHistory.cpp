#include "platform/web/NavigationHistory.h"

#include "platform/ui/Describe.h"

#include <utility>

namespace ruvo::web {

void NavigationHistory::begin(net::URLRequest request, bool recorded)
{
    if (recorded)
        m_loaded.push_back(request);
    m_pending = Navigation { std::move(request) };
    m_pendingGoesBack = false;
}

bool NavigationHistory::goBack()
{
    if (!canGoBack())
        return false;
    --m_index;
    m_pending = Navigation { net::URLRequest(m_pages[static_cast<std::size_t>(m_index)]) };
    m_pendingGoesBack = true;
    return true;
}

std::optional<Navigation> NavigationHistory::abandon()
{
    return std::exchange(m_pending, std::nullopt);
}

std::optional<Navigation> NavigationHistory::commit()
{
    auto navigation = std::exchange(m_pending, std::nullopt);
    if (navigation && !m_pendingGoesBack) {
        m_pages.erase(m_pages.begin() + (m_index + 1), m_pages.end());
        m_pages.push_back(navigation->request.url());
        ++m_index;
    }
    return navigation;
}

std::optional<net::URL> NavigationHistory::currentURL() const
{
    if (m_index < 0)
        return std::nullopt;
    return m_pages[static_cast<std::size_t>(m_index)];
}

void NavigationHistory::describe(std::vector<std::string>& out) const
{
    if (auto current = currentURL())
        out.push_back(ui::quotedText(current->absoluteString()));
    if (m_pending)
        out.push_back("loading");
}

} // namespace ruvo::web
