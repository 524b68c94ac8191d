/*
 * Carries a screen controller from its lazily loaded view through appearing and disappearing, and
 * keeps child and presented controllers in step. Appearance moves in pairs:
 * beginAppearanceTransition() sets a passing state, endAppearanceTransition() the resting one, and
 * both then go down to the children whose views are inside this one. Presentation belongs to the
 * outermost ancestor, found by presentationContext(), so any controller in a container can present
 * or dismiss on its behalf. Owning references run downwards, to children and to the presented
 * controller; the links back up are weak, so no cycle keeps a screen alive.
 */
#include <ruvo/platform/ui/ViewController.h>

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Describe.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>
#include <ruvo/platform/ui/StoryboardSegue.h>
#include <ruvo/platform/ui/TabBarController.h>
#include <ruvo/platform/ui/TypeName.h>
#include <ruvo/platform/ui/View.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>

namespace ruvo::ui {

ViewController::~ViewController() = default;

// The type is taken from the running object, so a log line names the subclass and not this base.
std::string ViewController::className() const
{
    return typeName(typeid(*this));
}

std::shared_ptr<View> ViewController::view()
{
    loadViewIfNeeded();
    return m_view;
}

void ViewController::loadViewIfNeeded()
{
    // m_loadingView stops recursion: a loadView() that asks for view() gets null back instead of
    // starting a second load.
    if (m_view || m_loadingView)
        return;
    m_loadingView = true;
    loadView();
    // A loadView() override may return without setting a view; an empty one stands in, so
    // viewDidLoad() finds a view.
    if (!m_view)
        setView(std::make_shared<View>(graphics::Rect({}, Window::kDefaultSize)));
    // Cleared before viewDidLoad(), which may call view() freely: m_view is set by now and ends a
    // nested call at the first test.
    m_loadingView = false;
    viewDidLoad();
}

void ViewController::loadView()
{
    setView(std::make_shared<View>(graphics::Rect({}, Window::kDefaultSize)));
}

void ViewController::setView(std::shared_ptr<View> view)
{
    // The old view lets go of its controller before the new one takes it. In this order, setting
    // the same view again still ends with the link in place.
    if (m_view)
        m_view->m_controller.reset();
    m_view = std::move(view);
    if (m_view)
        m_view->m_controller = weak_from_this();
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    if (appearing) {
        // Repeated calls are dropped, so viewWillAppear() comes once per transition. A change of
        // direction is let through: Appearing may turn into Disappearing without having reached
        // Appeared.
        if (m_appearance == Appearance::Appeared || m_appearance == Appearance::Appearing)
            return;
        loadViewIfNeeded();
        // The state changes before the callback, so a nested call for the same direction returns
        // at the test above. The animated flag is kept for endAppearanceTransition(), which takes
        // no argument.
        m_appearance = Appearance::Appearing;
        m_transitionAnimated = animated;
        viewWillAppear(animated);
    } else {
        if (m_appearance == Appearance::Disappeared || m_appearance == Appearance::Disappearing)
            return;
        m_appearance = Appearance::Disappearing;
        m_transitionAnimated = animated;
        viewWillDisappear(animated);
    }
    // The loop runs over a list built for it, so a callback that adds or removes children does not
    // disturb it. The parent hears of the change before its children.
    for (const auto& child : childrenForAppearance())
        child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition()
{
    if (m_appearance == Appearance::Appearing) {
        m_appearance = Appearance::Appeared;
        viewDidAppear(m_transitionAnimated);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Disappeared;
        viewDidDisappear(m_transitionAnimated);
    } else {
        // An end without a begin is ignored, for the children too.
        return;
    }
    for (const auto& child : childrenForAppearance())
        child->endAppearanceTransition();
}

std::vector<std::shared_ptr<ViewController>> ViewController::childrenForAppearance() const
{
    std::vector<std::shared_ptr<ViewController>> shown;
    // A child whose view is not loaded, or is not inside this one, takes no part in the parent's
    // transitions.
    for (const auto& child : m_children) {
        if (m_view && child->m_view && child->m_view->isDescendant(*m_view))
            shown.push_back(child);
    }
    return shown;
}

// Swaps one child's view for another's in a fixed order: load, begin both transitions, exchange
// the views, end both. Either side may be null, to show a first child or to take away the last.
void ViewController::showChild(const std::shared_ptr<ViewController>& from, const std::shared_ptr<ViewController>& to, bool animated)
{
    if (from == to)
        return;
    // Read once, so that the begin and end calls stay paired even if a callback changes the
    // visibility.
    auto visible = isVisible();
    if (to && (m_view || visible))
        to->loadViewIfNeeded();
    if (visible) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        if (to)
            to->beginAppearanceTransition(true, animated);
    }
    if (m_view) {
        // Only a loaded container shows its child; it loads the view for that.
        if (from && from->m_view && from->m_view->superview() == m_view)
            from->m_view->removeFromSuperview();
        if (to) {
            to->m_view->setFrame(m_view->bounds());
            // Index 0 puts the child's view behind the container's other subviews.
            m_view->insertSubview(to->m_view, 0);
        }
    }
    if (visible) {
        if (from)
            from->endAppearanceTransition();
        if (to)
            to->endAppearanceTransition();
    }
}

// Brings the appearance into line with where the view is now, running both halves of a transition
// at once and unanimated. Only the resting states are acted on, so a controller that is between
// begin and end is left to whoever began it. Parents that manage their children's appearance are
// skipped, or the callbacks would come from two sides.
void ViewController::rootViewMoved()
{
    // A plain parent's child appears when its view enters the visible parent's view.
    auto parent = this->parent();
    if (!parent || parent->managesChildAppearance())
        return;
    auto inParent = m_view && parent->m_view && m_view->isDescendant(*parent->m_view);
    if (inParent && parent->isVisible() && m_appearance == Appearance::Disappeared) {
        beginAppearanceTransition(true, false);
        endAppearanceTransition();
    } else if (!inParent && m_appearance == Appearance::Appeared) {
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
}

// Climbs to the controller without a parent. For a screen inside a navigation controller inside a
// tab bar controller, that is the tab bar controller. The controller must be held by a shared_ptr,
// since shared_from_this() throws otherwise.
std::shared_ptr<ViewController> ViewController::presentationContext() const
{
    auto context = std::const_pointer_cast<ViewController>(shared_from_this());
    while (auto parent = context->parent())
        context = parent;
    return context;
}

// Links the two controllers, puts the view into the context's window if it has one, and runs the
// whole appearance at once. A refused presentation is only logged: its completion is not called.
void ViewController::present(const std::shared_ptr<ViewController>& controller, bool animated, std::function<void()> completion)
{
    auto context = presentationContext();
    // A controller inside another, shown already, or presenting itself (which would
    // close a loop of presentations) cannot be presented.
    if (!controller || controller == context || controller->parent() || !controller->m_presenting.expired() || controller->m_presented) {
        log::debug("ui: " + className() + " cannot present that controller");
        return;
    }
    if (context->m_presented) {
        log::debug("ui: " + className() + " already presents " + context->m_presented->className() + "; "
            + controller->className() + " is not presented");
        return;
    }
    controller->loadViewIfNeeded();
    context->m_presented = controller;
    // Both links are set before the view reaches the window, because Window::didAddSubview() asks
    // presentingViewController() to tell a presented screen from an overlay.
    controller->m_presenting = context;
    controller->m_presentedAnimated = animated;
    controller->m_dismissedAnimated.reset();
    if (auto window = context->m_view ? context->m_view->window() : nullptr) {
        auto shown = controller->presentationView();
        shown->setFrame(window->bounds());
        window->addSubview(shown);
    }
    // Under a context that is not on screen the controller is linked but gets no appearance
    // callbacks here.
    if (context->m_appearance == Appearance::Appeared || context->m_appearance == Appearance::Appearing) {
        controller->beginAppearanceTransition(true, animated);
        controller->endAppearanceTransition();
    }
    if (completion)
        completion();
}

void ViewController::dismiss(bool animated, std::function<void()> completion)
{
    auto self = shared_from_this(); // dismissal may drop the last reference to this controller
    auto context = presentationContext();
    // What the context presents goes first; only a context that presents nothing is itself
    // dismissed, through its presenter. With A presenting B and B presenting C, dismiss() on B
    // closes C, and a second call closes B. The completion runs even when there was nothing to
    // dismiss.
    if (context->m_presented)
        context->dismissPresented(animated);
    else if (auto presenter = context->m_presenting.lock())
        presenter->dismissPresented(animated);
    if (completion)
        completion();
}

void ViewController::dismissPresented(bool animated)
{
    // The local reference keeps the controller alive after m_presented is reset below.
    auto presented = m_presented;
    if (!presented)
        return;
    // Whatever it presents closes first, so a chain A, B, C dismissed from A takes C away before
    // B.
    presented->dismissPresented(animated);
    presented->beginAppearanceTransition(false, animated);
    presented->endAppearanceTransition();
    if (auto shown = presented->presentationView())
        shown->removeFromSuperview();
    // The links are cut only after the callbacks, so presentingViewController() still answers in
    // viewWillDisappear() and viewDidDisappear().
    m_presented.reset();
    presented->m_presenting.reset();
    presented->m_dismissedAnimated = animated;
}

// Asked through the context, so a child reports what its outermost container presents.
std::shared_ptr<ViewController> ViewController::presentedViewController() const
{
    return presentationContext()->m_presented;
}

std::shared_ptr<ViewController> ViewController::presentingViewController() const
{
    return presentationContext()->m_presenting.lock();
}

// Adds the child to the list of owned controllers but does not touch its view, which has to be
// placed separately. Null, the controller itself and a child it already has are ignored.
void ViewController::addChild(const std::shared_ptr<ViewController>& child)
{
    if (!child || child.get() == this || child->parent().get() == this)
        return;
    // An ancestor taken as a child would close a loop, and walks up the parents such as
    // presentationContext() would not end.
    for (auto ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor == child) {
            log::debug("ui: a controller cannot become a child of its own child");
            return;
        }
    }
    // A controller has one parent at a time: it leaves the old one, with its didMove(nullptr),
    // before it hears willMove() for the new one.
    child->removeFromParent();
    child->willMove(shared_from_this());
    m_children.push_back(child);
    child->m_parent = weak_from_this();
}

void ViewController::removeFromParent()
{
    auto parent = this->parent();
    if (!parent)
        return;
    // The parent's list may hold the last reference, so the erase below could otherwise destroy
    // this controller in the middle of its own method.
    auto self = shared_from_this();
    auto& siblings = parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    m_parent.reset();
    didMove(nullptr);
}

// Finds the nearest one above; the search starts at the parent, so a navigation controller does
// not find itself.
std::shared_ptr<NavigationController> ViewController::navigationController() const
{
    for (auto ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto navigation = std::dynamic_pointer_cast<NavigationController>(ancestor))
            return navigation;
    }
    return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const
{
    for (auto ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto tabs = std::dynamic_pointer_cast<TabBarController>(ancestor))
            return tabs;
    }
    return nullptr;
}

// Looks the segue up in the controller's own storyboard, creates the destination and pushes it.
// Returns false, with nothing pushed, when the segue, the navigation controller or the destination
// is lacking.
bool ViewController::performSegue(const std::string& identifier)
{
    auto storyboard = m_storyboardName.empty() ? nullptr : ScreenRegistry::shared().storyboard(m_storyboardName);
    // An identifier is found only if there is a storyboard, so the use of storyboard further down
    // needs no test of its own.
    auto destinationIdentifier = storyboard ? storyboard->segueDestination(m_sceneIdentifier, identifier) : std::nullopt;
    if (!destinationIdentifier) {
        log::debug("ui: " + className() + " has no segue " + identifier);
        return false;
    }
    auto navigation = navigationController();
    auto destination = navigation ? storyboard->instantiate(*destinationIdentifier) : nullptr;
    if (!destination) {
        log::debug("ui: segue " + identifier + " has no navigation controller or no destination");
        return false;
    }
    // prepare() comes before the push, so the source can hand its data over before the destination
    // enters the navigation stack.
    prepare(StoryboardSegue { identifier, shared_from_this(), destination });
    navigation->pushViewController(destination, true);
    return true;
}

// Follows the presentations to their end: with A presenting B and B presenting C, the answer is C.
// With none, it is the controller itself, even if that is a child.
std::shared_ptr<ViewController> ViewController::topmostViewController()
{
    if (auto presented = presentedViewController())
        return presented->topmostViewController();
    return shared_from_this();
}

void ViewController::describeProperties(std::vector<std::string>& out) const
{
    if (!m_title.empty())
        out.push_back("title=" + quotedText(m_title));
}

// Gives out a weak reference to a small token instead of the controller, so holding it does not
// hold back the controller's memory. The token is made on the first call and shared by later ones.
std::weak_ptr<const void> ViewController::lifetime()
{
    // Its block is the few bytes of the counts: what a weak reference to it keeps.
    if (!m_lifetime)
        m_lifetime = std::make_shared<char>();
    return m_lifetime;
}

} // namespace ruvo::ui
