#pragma once

namespace ruvo::net {
class URLError;
}

namespace ruvo::web {

struct Navigation;
class WebView;

// The navigation events of a web view's pages; the screen implements what it
// needs. A provisional failure is one before the page arrived (offline:
// net::URLError::notConnectedToInternet); a failure after that is didFail.
class NavigationDelegate {
public:
    virtual ~NavigationDelegate() = default;

    virtual void didStartProvisionalNavigation(WebView&, const Navigation&) { }
    virtual void didFinishNavigation(WebView&, const Navigation&) { }
    virtual void didFailNavigation(WebView&, const Navigation&, const net::URLError&) { }
    virtual void didFailProvisionalNavigation(WebView&, const Navigation&, const net::URLError&) { }
};

} // namespace ruvo::web
