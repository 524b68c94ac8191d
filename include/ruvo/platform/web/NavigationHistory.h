#pragma once

#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/web/Navigation.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvo::graphics {
class GraphicsContext;
struct Size;
}

namespace ruvo::web {

// What web views share: the requests they were asked to load, the navigation
// under way, and the pages they went through. Going back moves to the page
// before at once and starts a navigation that shows it again.
class NavigationHistory {
public:
    // A new navigation under way, in place of any other: the app's load when
    // `recorded`, else the page's own.
    void begin(net::URLRequest request, bool recorded);
    // False when there is no page before.
    bool goBack();
    bool canGoBack() const { return m_index > 0; }

    const std::optional<Navigation>& pending() const { return m_pending; }
    // The navigation under way ends without its page.
    std::optional<Navigation> abandon();
    // The page arrived: it is the current one, the pages after it are dropped.
    std::optional<Navigation> commit();

    std::optional<net::URL> currentURL() const;
    const std::vector<net::URLRequest>& loadedRequests() const { return m_loaded; }

    // For a web view's describeProperties: the current address, and whether a page is loading.
    void describe(std::vector<std::string>& out) const;
    // For a web view's renderContents, as there is no engine to draw the page:
    // a plain frame in an area of that size naming the current address, or
    // the address on its way and "loading" while a page is loading.
    void render(graphics::GraphicsContext& context, graphics::Size area) const;

private:
    std::vector<net::URL> m_pages;
    int m_index = -1;
    std::optional<Navigation> m_pending;
    bool m_pendingGoesBack = false;
    std::vector<net::URLRequest> m_loaded;
};

} // namespace ruvo::web
