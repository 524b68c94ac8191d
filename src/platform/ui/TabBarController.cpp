/*
 * Shows one of several child controllers at a time and puts those beyond the tab limit under a
 * shared navigation controller titled "More". The list and the selected index decide what is seen:
 * shownChild() maps them to a controller, and a change takes the shown child before and after and
 * hands both to showChild(). The navigation controller is made on first need and then kept, even
 * if a later list fits the tabs.
 */
#include <ruvo/platform/ui/TabBarController.h>

#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/View.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>

namespace ruvo::ui {

void TabBarController::loadView()
{
    setView(std::make_shared<View>(graphics::Rect({}, Window::kDefaultSize)));
    showChild(nullptr, shownChild(), false);
}

const std::shared_ptr<NavigationController>& TabBarController::moreNavigationController()
{
    if (!m_more) {
        m_moreList = std::make_shared<ViewController>();
        m_moreList->setTitle("More");
        m_more = NavigationController::withRoot(m_moreList);
        addChild(m_more);
    }
    return m_more;
}

bool TabBarController::isUnderMore(std::size_t index) const
{
    // The last tab gives way once the list is too long. Were kMaxTabs 5, six controllers would
    // leave indexes 0 to 3 as tabs and put 4 and 5 under More, while five would all be tabs.
    return m_controllers.size() > kMaxTabs && index >= kMaxTabs - 1;
}

std::shared_ptr<ViewController> TabBarController::shownChild() const
{
    if (m_selected >= m_controllers.size())
        return nullptr;
    return isUnderMore(m_selected) ? std::static_pointer_cast<ViewController>(m_more) : m_controllers[m_selected];
}

void TabBarController::setViewControllers(const std::vector<std::shared_ptr<ViewController>>& controllers)
{
    auto self = shared_from_this();
    // Read before the list changes, since shownChild() depends on m_controllers and m_selected,
    // both replaced below.
    auto from = shownChild();
    // Takes a controller off the More stack before the new list is placed, as it may come back as
    // a tab.
    if (m_more)
        m_more->setViewControllers({ m_moreList }, false);
    for (const auto& controller : m_controllers) {
        // Controllers under More are not added as children here, so they may have another parent
        // or none; those are left alone.
        if (controller->parent() == self)
            controller->removeFromParent();
    }
    m_controllers = controllers;
    for (std::size_t index = 0; index < m_controllers.size() && !isUnderMore(index); ++index)
        addChild(m_controllers[index]);
    // Has to exist before an index under More is selected, because shownChild() and
    // setSelectedIndex() then use m_more without a check.
    if (m_controllers.size() > kMaxTabs)
        moreNavigationController();
    m_selected = 0;
    showChild(from, shownChild(), false);
}

void TabBarController::setSelectedIndex(std::size_t index)
{
    if (index >= m_controllers.size())
        return;
    auto from = shownChild();
    m_selected = index;
    // Replaces the whole stack, so that choosing the same index again also drops whatever was
    // pushed above the controller.
    if (isUnderMore(index))
        m_more->setViewControllers({ m_moreList, m_controllers[index] }, false);
    showChild(from, shownChild(), false);
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const
{
    return m_selected < m_controllers.size() ? m_controllers[m_selected] : nullptr;
}

void TabBarController::setSelectedViewController(const std::shared_ptr<ViewController>& controller)
{
    auto it = std::find(m_controllers.begin(), m_controllers.end(), controller);
    if (it != m_controllers.end())
        setSelectedIndex(static_cast<std::size_t>(it - m_controllers.begin()));
}

std::vector<std::shared_ptr<ViewController>> TabBarController::childrenForAppearance() const
{
    if (auto shown = shownChild())
        return { shown };
    return {};
}

std::shared_ptr<ViewController> TabBarController::topmostViewController()
{
    // While the top of the More stack is in a window, it counts rather than the selected
    // controller: the two differ once the stack has been popped back to its list.
    if (m_more) {
        auto top = m_more->topViewController();
        if (top && top->viewIfLoaded() && top->viewIfLoaded()->window())
            return top->topmostViewController();
    }
    if (auto selected = selectedViewController())
        return selected->topmostViewController();
    return ViewController::topmostViewController();
}

} // namespace ruvo::ui
