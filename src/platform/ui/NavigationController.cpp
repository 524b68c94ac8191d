/*
 * Manages a stack of child view controllers whose last element is the one on show, with a
 * navigation bar above it. Push, pop and setViewControllers() change m_stack, record the
 * operation, let showChild() swap the views, and send the parent notices around that swap.
 * Recorded operations do not keep their controllers alive. Requests that break the stack's rules
 * are logged and leave it unchanged.
 */
#include <ruvo/platform/ui/NavigationController.h>

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/NavigationBar.h>
#include <ruvo/platform/ui/View.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>
#include <set>

namespace ruvo::ui {

namespace {

constexpr double kBarHeight = 44;

bool contains(const std::vector<std::shared_ptr<ViewController>>& list, const std::shared_ptr<ViewController>& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

// Keeps a raw pointer plus a weak lifetime token, so the history does not extend a controller's
// life. A null controller gets an empty token, which counts as expired, and controller() then
// returns null.
NavigationController::Operation::Operation(Kind kind, const std::shared_ptr<ViewController>& controller, bool animated)
    : kind(kind)
    , animated(animated)
    , m_controller(controller.get())
    , m_controllerLifetime(controller ? controller->lifetime() : std::weak_ptr<const void>())
{
}

std::shared_ptr<ViewController> NavigationController::Operation::controller() const
{
    // The token goes with the controller's members, so while it lives the
    // pointer is good; a controller being destroyed gives null here.
    if (m_controllerLifetime.expired())
        return nullptr;
    return m_controller->weak_from_this().lock();
}

std::shared_ptr<NavigationController> NavigationController::withRoot(const std::shared_ptr<ViewController>& root)
{
    auto navigation = std::make_shared<NavigationController>();
    // The stack is set after make_shared because setViewControllers() calls shared_from_this(),
    // which needs an owner to exist. If the root is refused, the returned controller has an empty
    // stack.
    navigation->setViewControllers({ root }, false);
    return navigation;
}

void NavigationController::loadView()
{
    setView(std::make_shared<View>(graphics::Rect({}, Window::kDefaultSize)));
    auto& bar = navigationBar();
    bar->setFrame({ 0, 0, Window::kDefaultSize.width, kBarHeight });
    view()->addSubview(bar);
    if (auto top = topViewController()) {
        top->view()->setFrame(view()->bounds());
        // Index 0 puts the content behind the bar, which was added first. The content fills the
        // whole bounds and so runs underneath the bar.
        view()->insertSubview(top->view(), 0);
    }
}

const std::shared_ptr<NavigationBar>& NavigationController::navigationBar()
{
    // Created on first use, so the bar can be configured or hidden before loadView() places it in
    // the view.
    if (!m_bar)
        m_bar = std::make_shared<NavigationBar>();
    return m_bar;
}

bool NavigationController::isNavigationBarHidden()
{
    return navigationBar()->isHidden();
}

void NavigationController::setNavigationBarHidden(bool hidden, bool animated)
{
    // The change takes effect at once; here the animated flag is merely recorded. A call that
    // leaves the state as it was is recorded too.
    navigationBar()->setHidden(hidden);
    record(hidden ? Operation::Kind::HideBar : Operation::Kind::ShowBar, nullptr, animated);
}

std::shared_ptr<ViewController> NavigationController::topViewController() const
{
    return m_stack.empty() ? nullptr : m_stack.back();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const
{
    if (auto presented = presentedViewController())
        return presented;
    return topViewController();
}

std::shared_ptr<ViewController> NavigationController::topmostViewController()
{
    auto visible = visibleViewController();
    return visible ? visible->topmostViewController() : nullptr;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::childrenForAppearance() const
{
    // The top controller alone is reported; those lower in the stack are not.
    if (auto top = topViewController())
        return { top };
    return {};
}

// Refuses null, this controller itself, other navigation controllers, and a controller that has
// another parent or is being presented. One whose parent is already this controller passes, which
// lets setViewControllers() keep members of the current stack.
bool NavigationController::canTake(const std::shared_ptr<ViewController>& controller) const
{
    if (!controller || std::dynamic_pointer_cast<NavigationController>(controller) || controller.get() == this) {
        log::debug("ui: a navigation controller cannot hold that controller");
        return false;
    }
    auto parent = controller->parent();
    if ((parent && parent.get() != this) || controller->presentingViewController()) {
        log::debug("ui: " + controller->className() + " is shown elsewhere already");
        return false;
    }
    return true;
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated)
{
    if (!canTake(controller))
        return;
    if (contains(m_stack, controller)) {
        log::debug("ui: " + controller->className() + " is pushed already");
        return;
    }
    // Read before the stack grows, since afterwards topViewController() would give the new one. It
    // is null for the first push.
    auto from = topViewController();
    addChild(controller);
    m_stack.push_back(controller);
    record(Operation::Kind::Push, controller, animated);
    showChild(from, controller, animated);
    // Sent last, when the controller is on the stack and showChild() has returned.
    controller->didMove(shared_from_this());
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated)
{
    // The root cannot be popped. With two or more entries the index passed is below the top, so
    // popTo() returns a list with at least one element and back() is valid.
    if (m_stack.size() < 2)
        return nullptr;
    return popTo(m_stack.size() - 2, animated).back();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(
    const std::shared_ptr<ViewController>& controller, bool animated)
{
    auto it = std::find(m_stack.begin(), m_stack.end(), controller);
    if (it == m_stack.end()) {
        log::debug("ui: cannot pop to a controller that is not in the stack");
        return {};
    }
    return popTo(static_cast<std::size_t>(it - m_stack.begin()), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated)
{
    if (m_stack.empty())
        return {};
    return popTo(0, animated);
}

// Removes all entries above index and returns them in stack order, bottom first. With A, B, C and
// index 0, it returns B, C and shows A. An index at or past the top returns an empty list and
// records nothing.
std::vector<std::shared_ptr<ViewController>> NavigationController::popTo(std::size_t index, bool animated)
{
    if (index + 1 >= m_stack.size())
        return {};
    // The callbacks below may drop the last outside reference to this controller.
    auto self = shared_from_this();
    std::vector<std::shared_ptr<ViewController>> popped(m_stack.begin() + static_cast<std::ptrdiff_t>(index + 1), m_stack.end());
    auto from = m_stack.back();
    // The popped controllers hear of the move while still on the stack, and lose their parent
    // after the new top is shown. The popped list keeps them alive in between.
    for (const auto& controller : popped)
        controller->willMove(nullptr);
    m_stack.resize(index + 1);
    // Popping several controllers counts as one operation, carrying the controller that was on
    // top.
    record(Operation::Kind::Pop, from, animated);
    showChild(from, m_stack.back(), animated);
    for (const auto& controller : popped)
        controller->removeFromParent();
    return popped;
}

void NavigationController::record(Operation::Kind kind, const std::shared_ptr<ViewController>& controller, bool animated)
{
    // Erasing the oldest of a few moves less than a push or pop does.
    if (m_operations.size() == kOperationsKept)
        m_operations.erase(m_operations.begin());
    m_operations.emplace_back(kind, controller, animated);
    // The count goes on growing after old entries are dropped, so it can exceed the size of
    // m_operations.
    ++m_operationCount;
}

void NavigationController::setViewControllers(const std::vector<std::shared_ptr<ViewController>>& controllers, bool animated)
{
    // The whole list is checked before anything changes, so one refused or repeated controller
    // leaves the stack as it was.
    std::set<ViewController*> distinct;
    for (const auto& controller : controllers) {
        if (!canTake(controller))
            return;
        if (!distinct.insert(controller.get()).second) {
            log::debug("ui: a controller appears twice in a navigation stack");
            return;
        }
    }
    auto self = shared_from_this();
    // A copy is needed because m_stack is replaced before the old and new lists are compared
    // again. Going from A, B to B, C: A gets willMove(nullptr) and later removeFromParent(), C
    // gets didMove(), and B, being in both, gets none of these.
    auto old = m_stack;
    auto from = topViewController();
    for (const auto& controller : old) {
        if (!contains(controllers, controller))
            controller->willMove(nullptr);
    }
    for (const auto& controller : controllers)
        addChild(controller);
    m_stack = controllers;
    // Null when the new list is empty, and equal to from when the top stays the same.
    auto to = topViewController();
    record(Operation::Kind::SetViewControllers, to, animated);
    showChild(from, to, animated);
    for (const auto& controller : old) {
        if (!contains(controllers, controller))
            controller->removeFromParent();
    }
    for (const auto& controller : controllers) {
        if (!contains(old, controller))
            controller->didMove(self);
    }
}

} // namespace ruvo::ui
