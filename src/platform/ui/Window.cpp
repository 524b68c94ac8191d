/*
 * Keeps a root controller at the bottom of the window and tracks overlays, the controllers whose
 * views are added straight to it. The root's appearance follows m_visible: setRootViewController()
 * runs transitions only in a visible window, and makeKeyAndVisible() makes up for them when the
 * window is first shown. The subview hooks maintain the overlay list, which owns its controllers
 * while their views are in the window.
 */
#include <ruvo/platform/ui/Window.h>

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/ui/Application.h>
#include <ruvo/platform/ui/ViewController.h>

#include <algorithm>

namespace ruvo::ui {

Window::Window()
    : View(graphics::Rect({}, kDefaultSize))
{
}

Window::Window(graphics::Rect frame)
    : View(frame)
{
}

Window::~Window() = default;

void Window::setRootViewController(const std::shared_ptr<ViewController>& controller)
{
    if (controller == m_root)
        return;
    auto old = m_root;
    m_root = controller; // before its view arrives, so that it is not taken for a pop-up
    if (controller)
        controller->loadViewIfNeeded();
    if (m_visible) {
        if (old)
            old->beginAppearanceTransition(false, false);
        if (controller)
            controller->beginAppearanceTransition(true, false);
    }
    // The old view may never have been loaded, or may sit elsewhere by now; only one still
    // directly in this window is removed.
    if (old && old->viewIfLoaded() && old->viewIfLoaded()->superview().get() == this)
        old->viewIfLoaded()->removeFromSuperview();
    if (controller) {
        controller->view()->setFrame(bounds());
        // Index 0 keeps the root's view beneath overlays and presented screens.
        insertSubview(controller->view(), 0);
    }
    if (m_visible) {
        if (old)
            old->endAppearanceTransition();
        if (controller)
            controller->endAppearanceTransition();
    }
}

void Window::makeKeyAndVisible()
{
    Application::shared().setKeyWindow(std::static_pointer_cast<Window>(shared_from_this()));
    // A repeated call makes the window key again but sends the root no second appearance.
    if (m_visible)
        return;
    m_visible = true;
    if (m_root) {
        m_root->beginAppearanceTransition(true, false);
        m_root->endAppearanceTransition();
    }
}

bool Window::isKeyWindow() const
{
    return Application::shared().keyWindow().get() == this;
}

std::vector<std::shared_ptr<ViewController>> Window::overlayControllers() const
{
    std::vector<std::shared_ptr<ViewController>> controllers;
    for (const auto& overlay : m_overlays)
        controllers.push_back(overlay.controller);
    return controllers;
}

std::shared_ptr<ViewController> Window::topmostViewController() const
{
    return m_root ? m_root->topmostViewController() : nullptr;
}

void Window::didAddSubview(View& view)
{
    auto controller = view.viewController();
    // Controllers that have another owner are left out: the root, children of a container and
    // presented ones. The rest would have nothing here to keep them alive.
    if (!controller || controller == m_root || controller->parent() || controller->presentingViewController())
        return;
    m_overlays.push_back({ &view, controller });
}

void Window::willRemoveSubview(View& view)
{
    auto it = std::find_if(m_overlays.begin(), m_overlays.end(), [&view](const auto& overlay) { return overlay.view == &view; });
    if (it == m_overlays.end())
        return;
    // The overlay's reference is handed to the main queue, so a controller that removes its own
    // view is not destroyed by this call while its method still runs.
    dispatch::MainQueue::async([controller = std::move(it->controller)]() mutable { controller.reset(); });
    m_overlays.erase(it);
}

} // namespace ruvo::ui
