#pragma once

#include <ruvo/platform/net/URLError.h>
#include <ruvo/platform/ui/View.h>
#include <ruvo/platform/web/NavigationHistory.h>

namespace ruvo::web {

class LegacyWebViewDelegate;

// The older web view: it loads pages and tells its delegate when one finished
// or failed, and has no user scripts and no script-message bridge. Like
// WebView it runs no engine: the engine's side reports the load events.
// Main thread only.
class LegacyWebView : public ui::View {
public:
    std::shared_ptr<LegacyWebViewDelegate> delegate() const { return m_delegate.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<LegacyWebViewDelegate>& delegate) { m_delegate = delegate; }

    // The app's side. A load in place of one under way fails that one as cancelled.
    void load(const net::URLRequest& request);
    const std::vector<net::URLRequest>& loadedRequests() const { return m_history.loadedRequests(); }
    std::optional<net::URL> url() const { return m_history.currentURL(); }
    bool isLoading() const { return m_history.pending().has_value(); }
    bool canGoBack() const { return m_history.canGoBack(); }
    bool goBack();

    // The engine's side; false without a load under way.
    bool finishLoad();
    bool failLoad(const net::URLError& error);

    void describeProperties(std::vector<std::string>& out) const override;

protected:
    // A plain frame naming the page's address: there is no engine to draw it.
    void renderContents(graphics::GraphicsContext& context) const override;

private:
    std::weak_ptr<LegacyWebViewDelegate> m_delegate;
    NavigationHistory m_history;
};

} // namespace ruvo::web
