#pragma once

namespace ruvo::net {
class URLError;
}

namespace ruvo::web {

class LegacyWebView;

// The older web view's load events; the screen implements what it needs.
class LegacyWebViewDelegate {
public:
    virtual ~LegacyWebViewDelegate() = default;

    virtual void didFinishLoad(LegacyWebView&) { }
    virtual void didFailLoad(LegacyWebView&, const net::URLError&) { }
};

} // namespace ruvo::web
