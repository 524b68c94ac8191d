#pragma once

#include <ruvo/platform/net/URLError.h>
#include <ruvo/platform/ui/View.h>
#include <ruvo/platform/web/FrameInfo.h>
#include <ruvo/platform/web/NavigationHistory.h>
#include <ruvo/platform/web/UserScript.h>
#include <ruvo/platform/web/WebViewConfiguration.h>

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>

namespace ruvo::web {

class NavigationDelegate;

// A web view without an engine: it records what the app asks of it, and the
// engine's side (a host binding a real engine, or a test) reports what pages
// do. Main thread only.
//
// A navigation begins with load() (or a link the page follows) and stays
// under way until the engine's side finishes or fails it; the navigation
// delegate hears each event once. A finished page becomes the current one,
// with the user scripts of the content controller injected into it. A load
// while another navigation is under way fails that one provisionally as
// cancelled.
class WebView : public ui::View {
public:
    using JavaScriptCompletion = std::function<void(const std::optional<nlohmann::json>& result, const std::optional<std::string>& error)>;

    explicit WebView(WebViewConfiguration configuration = {});

    WebViewConfiguration& configuration() { return m_configuration; }
    std::shared_ptr<NavigationDelegate> navigationDelegate() const { return m_navigationDelegate.lock(); }
    // Held weakly.
    void setNavigationDelegate(const std::shared_ptr<NavigationDelegate>& delegate) { m_navigationDelegate = delegate; }

    // The app's side.
    void load(const net::URLRequest& request);
    // Every request load() was given, in order.
    const std::vector<net::URLRequest>& loadedRequests() const { return m_history.loadedRequests(); }
    // The current page; nothing before the first has arrived.
    std::optional<net::URL> url() const { return m_history.currentURL(); }
    bool isLoading() const { return m_history.pending().has_value(); }
    bool canGoBack() const { return m_history.canGoBack(); }
    // The page before becomes the current one, and a navigation to show it
    // again begins; false when there is none.
    bool goBack();
    // Records the script; its completion runs once, when the engine's side
    // completes it.
    void evaluateJavaScript(std::string script, JavaScriptCompletion completion = {});
    const std::vector<std::string>& evaluatedScripts() const { return m_evaluated; }
    // The user scripts injected into the current page.
    const std::vector<UserScript>& injectedUserScripts() const { return m_injected; }

    // The engine's side. Each event is refused (false) without a navigation under way.
    void followLink(const net::URL& url);
    bool startProvisionalNavigation();
    bool finishNavigation();
    // The page had begun to arrive: it is the current one, with the scripts
    // injected at the document's start.
    bool failNavigation(const net::URLError& error);
    bool failProvisionalNavigation(const net::URLError& error);
    // Completes the oldest script still running with a result or an error's
    // description; false when none runs.
    bool completeJavaScript(std::optional<nlohmann::json> result, std::optional<std::string> error = std::nullopt);
    std::size_t runningJavaScriptCount() const { return m_running.size(); }
    // A message the page's script posts to a named handler, from the main
    // frame of the current page unless another frame is given. False when no
    // handler has the name.
    bool postScriptMessage(std::string name, nlohmann::json body, std::optional<FrameInfo> frame = std::nullopt);
    FrameInfo mainFrame() const;

    void describeProperties(std::vector<std::string>& out) const override;

protected:
    // A plain frame naming the page's address: there is no engine to draw it.
    void renderContents(graphics::GraphicsContext& context) const override;

private:
    void inject(UserScript::InjectionTime upTo);

    WebViewConfiguration m_configuration;
    std::weak_ptr<NavigationDelegate> m_navigationDelegate;
    NavigationHistory m_history;
    std::vector<UserScript> m_injected;
    std::vector<std::string> m_evaluated;
    std::deque<JavaScriptCompletion> m_running;
};

} // namespace ruvo::web
