/*
 * Reports page loads to a delegate while m_history keeps the pages. load() and goBack() only make
 * a navigation pending; finishLoad() or failLoad() settles it, changing the history first and then
 * telling the delegate.
 */
#include <ruvo/platform/web/LegacyWebView.h>

#include <ruvo/platform/web/LegacyWebViewDelegate.h>

namespace ruvo::web {

void LegacyWebView::load(const net::URLRequest& request)
{
    // A load still under way fails as cancelled before the new one takes its place, so the
    // delegate hears of its end.
    if (isLoading())
        failLoad(net::URLError(net::URLError::cancelled, "cancelled"));
    m_history.begin(request, true);
}

bool LegacyWebView::goBack()
{
    if (!canGoBack())
        return false;
    if (isLoading())
        failLoad(net::URLError(net::URLError::cancelled, "cancelled"));
    return m_history.goBack();
}

bool LegacyWebView::finishLoad()
{
    // With nothing pending the call returns false and the delegate is not told.
    if (!m_history.commit())
        return false;
    auto self = shared_from_this(); // the delegate may close the screen
    if (auto delegate = this->delegate())
        delegate->didFinishLoad(*this);
    return true;
}

bool LegacyWebView::failLoad(const net::URLError& error)
{
    if (!m_history.abandon())
        return false;
    auto self = shared_from_this();
    if (auto delegate = this->delegate())
        delegate->didFailLoad(*this, error);
    return true;
}

void LegacyWebView::describeProperties(std::vector<std::string>& out) const
{
    View::describeProperties(out);
    m_history.describe(out);
}

void LegacyWebView::renderContents(graphics::GraphicsContext& context) const
{
    m_history.render(context, bounds().size);
}

} // namespace ruvo::web
