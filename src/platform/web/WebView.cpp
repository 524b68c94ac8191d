/*
 * Plays a web view's navigations and script calls as steps settled one by one. load(), goBack()
 * and followLink() leave a pending navigation in m_history; finishNavigation() and
 * failNavigation() commit it, failProvisionalNavigation() drops it. The delegate hears of an
 * ending only after the history has changed, and may release the view, so the methods that call
 * out hold a reference to it. Scripts and their completions queue up until completeJavaScript()
 * answers them.
 */
#include <ruvo/platform/web/WebView.h>

#include <ruvo/platform/web/Navigation.h>
#include <ruvo/platform/web/NavigationDelegate.h>
#include <ruvo/platform/web/ScriptMessage.h>

namespace ruvo::web {

WebView::WebView(WebViewConfiguration configuration)
    : m_configuration(std::move(configuration))
{
}

void WebView::load(const net::URLRequest& request)
{
    // The navigation under way is reported as cancelled before begin() overwrites it.
    if (isLoading())
        failProvisionalNavigation(net::URLError(net::URLError::cancelled, "cancelled"));
    m_history.begin(request, true);
}

bool WebView::goBack()
{
    if (!canGoBack())
        return false;
    if (isLoading())
        failProvisionalNavigation(net::URLError(net::URLError::cancelled, "cancelled"));
    return m_history.goBack();
}

void WebView::evaluateJavaScript(std::string script, JavaScriptCompletion completion)
{
    m_evaluated.push_back(std::move(script));
    // An empty completion is queued too, so that each answer still meets the script it belongs to.
    m_running.push_back(std::move(completion));
}

void WebView::followLink(const net::URL& url)
{
    if (isLoading())
        failProvisionalNavigation(net::URLError(net::URLError::cancelled, "cancelled"));
    // Not recorded: a followed link stays out of the list of requests loaded by the program.
    m_history.begin(net::URLRequest(url), false);
}

// Tells the delegate of the start and leaves the navigation pending, to be settled by a later
// call.
bool WebView::startProvisionalNavigation()
{
    auto navigation = m_history.pending();
    if (!navigation)
        return false;
    auto self = shared_from_this(); // the delegate may close the screen
    if (auto delegate = navigationDelegate())
        delegate->didStartProvisionalNavigation(*this, *navigation);
    return true;
}

bool WebView::finishNavigation()
{
    auto navigation = m_history.commit();
    if (!navigation)
        return false;
    // The scripts are in place before the delegate learns that the page is finished.
    inject(UserScript::InjectionTime::AtDocumentEnd);
    auto self = shared_from_this();
    if (auto delegate = navigationDelegate())
        delegate->didFinishNavigation(*this, *navigation);
    return true;
}

bool WebView::failNavigation(const net::URLError& error)
{
    // Fails after the page has begun to arrive, so it is committed and becomes the current one; a
    // provisional failure leaves no new page behind. Only the scripts for the document's start are
    // injected.
    auto navigation = m_history.commit();
    if (!navigation)
        return false;
    inject(UserScript::InjectionTime::AtDocumentStart);
    auto self = shared_from_this();
    if (auto delegate = navigationDelegate())
        delegate->didFailNavigation(*this, *navigation, error);
    return true;
}

bool WebView::failProvisionalNavigation(const net::URLError& error)
{
    auto navigation = m_history.abandon();
    if (!navigation)
        return false;
    auto self = shared_from_this();
    if (auto delegate = navigationDelegate())
        delegate->didFailProvisionalNavigation(*this, *navigation, error);
    return true;
}

void WebView::inject(UserScript::InjectionTime upTo)
{
    // The list is rebuilt for each page. With one start script and one end script, a finished page
    // gets both and a failed one just the first.
    m_injected.clear();
    for (const auto& script : m_configuration.userContentController()->userScripts()) {
        if (upTo == UserScript::InjectionTime::AtDocumentEnd || script.injectionTime == UserScript::InjectionTime::AtDocumentStart)
            m_injected.push_back(script);
    }
}

bool WebView::completeJavaScript(std::optional<nlohmann::json> result, std::optional<std::string> error)
{
    if (m_running.empty())
        return false;
    auto completion = std::move(m_running.front());
    // Taken off the queue before it runs, so a completion may evaluate another script or complete
    // the next one. Answers go to the oldest waiting script first.
    m_running.pop_front();
    auto self = shared_from_this();
    if (completion)
        completion(result, error);
    return true;
}

bool WebView::postScriptMessage(std::string name, nlohmann::json body, std::optional<FrameInfo> frame)
{
    auto self = shared_from_this();
    auto controller = m_configuration.userContentController(); // the handler may let the view go
    // Without a frame the message counts as sent by the main frame. The result is false when no
    // living handler has the name.
    return controller->deliver({ std::move(name), std::move(body), frame.value_or(mainFrame()) });
}

FrameInfo WebView::mainFrame() const
{
    FrameInfo frame;
    if (auto current = url())
        frame.origin = { current->scheme(), current->host(), current->port().value_or(0) };
    return frame;
}

void WebView::describeProperties(std::vector<std::string>& out) const
{
    View::describeProperties(out);
    m_history.describe(out);
}

void WebView::renderContents(graphics::GraphicsContext& context) const
{
    m_history.render(context, bounds().size);
}

} // namespace ruvo::web
