#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class NavigationController;
struct StoryboardSegue;
class TabBarController;
class View;

// A screen: a lazily loaded view (loadView, then viewDidLoad, on first access),
// appearance callbacks driven by navigation, presentation and containment in
// the toolkit's order, modal presentation and child controllers. Controllers
// are held by std::shared_ptr; parent and presenting controller are weak.
//
// Transitions complete at once: the appearance callbacks and the completion
// have run when push, pop, present or dismiss returns; the animated flag is
// recorded. Everything runs on the main thread.
class ViewController : public std::enable_shared_from_this<ViewController> {
public:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };
    enum class InterfaceStyle { Unspecified, Light, Dark };
    // Interface orientations as a bit set, with the toolkit's values.
    static constexpr unsigned kOrientationPortrait = 1u << 1;
    static constexpr unsigned kOrientationLandscapeRight = 1u << 3;
    static constexpr unsigned kOrientationLandscapeLeft = 1u << 4;
    static constexpr unsigned kOrientationLandscape = kOrientationLandscapeLeft | kOrientationLandscapeRight;
    static constexpr unsigned kOrientationAllButUpsideDown = kOrientationPortrait | kOrientationLandscape;

    ViewController() = default;
    virtual ~ViewController();

    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // The dynamic class without namespaces ("RuvoOffersVC").
    std::string className() const;

    std::shared_ptr<View> view();
    std::shared_ptr<View> viewIfLoaded() const { return m_view; }
    bool isViewLoaded() const { return m_view != nullptr; }
    void loadViewIfNeeded();
    // For loadView overrides that build their own root view.
    void setView(std::shared_ptr<View> view);

    const std::string& title() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    InterfaceStyle overrideUserInterfaceStyle() const { return m_interfaceStyle; }
    void setOverrideUserInterfaceStyle(InterfaceStyle style) { m_interfaceStyle = style; }
    // The orientations the screen may be shown in, asked whenever the system
    // needs them; a phone's default.
    virtual unsigned supportedInterfaceOrientations() const { return kOrientationAllButUpsideDown; }

    // Appearance, as containers drive it; a controller only appears inside a visible window.
    Appearance appearance() const { return m_appearance; }
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

    // Modal presentation goes through the root of the containment chain (a screen
    // inside a navigation controller presents from it). A controller that already
    // presents one refuses a second presentation; the refusal is logged and the
    // completion does not run. The presented controller's presentationView()
    // goes over the window.
    void present(const std::shared_ptr<ViewController>& controller, bool animated, std::function<void()> completion = {});
    // Dismisses what this controller presents, else this controller itself. The
    // completion runs also when there was nothing to dismiss.
    void dismiss(bool animated, std::function<void()> completion = {});
    std::shared_ptr<ViewController> presentedViewController() const;
    std::shared_ptr<ViewController> presentingViewController() const;
    // How this controller was last presented and dismissed.
    std::optional<bool> presentedAnimated() const { return m_presentedAnimated; }
    std::optional<bool> dismissedAnimated() const { return m_dismissedAnimated; }

    // Children: addChild calls willMove(parent); the caller adds the child's view
    // and then calls didMove(parent). removeFromParent calls didMove(nullptr).
    void addChild(const std::shared_ptr<ViewController>& child);
    void removeFromParent();
    virtual void willMove(const std::shared_ptr<ViewController>& /*parent*/) { }
    virtual void didMove(const std::shared_ptr<ViewController>& /*parent*/) { }
    const std::vector<std::shared_ptr<ViewController>>& children() const { return m_children; }
    std::shared_ptr<ViewController> parent() const { return m_parent.lock(); }
    // The nearest navigation (tab bar) controller among the ancestors.
    std::shared_ptr<NavigationController> navigationController() const;
    std::shared_ptr<TabBarController> tabBarController() const;

    // Storyboard scenes know their segues: a segue pushes its destination,
    // animated, on this controller's navigation controller, after prepare().
    // False (and nothing happens) for an unknown segue or without a
    // navigation controller.
    bool performSegue(const std::string& identifier);
    const std::string& storyboardIdentifier() const { return m_sceneIdentifier; }

    // The controller on top of everything shown from this one: a navigation
    // controller leads on to its visible controller (none when it has none), a
    // tab bar controller to its shown tab, a presenting controller to the
    // presented one; the first that leads nowhere is the result.
    virtual std::shared_ptr<ViewController> topmostViewController();

    virtual void describeProperties(std::vector<std::string>& out) const;

    // A token that lives exactly as long as this controller, made when first
    // asked for. A weak reference to it tells whether the controller is still
    // there without holding its memory, which a weak_ptr to a controller made
    // by make_shared does (object and counts are one block) until the last
    // weak reference goes.
    std::weak_ptr<const void> lifetime();

protected:
    // Builds the root view; the default is a plain view of the window's size.
    virtual void loadView();
    virtual void viewDidLoad() { }
    virtual void viewWillAppear(bool /*animated*/) { }
    virtual void viewDidAppear(bool /*animated*/) { }
    virtual void viewWillDisappear(bool /*animated*/) { }
    virtual void viewDidDisappear(bool /*animated*/) { }
    virtual void prepare(const StoryboardSegue& /*segue*/) { }

    // The children that appear and disappear with this controller.
    virtual std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const;
    // Containers that call their children's appearance transitions themselves.
    virtual bool managesChildAppearance() const { return false; }
    // What goes over the window, at its size, while this controller is
    // presented (its view is loaded then): the view itself, unless the
    // controller shows it on something of its own (an alert's card on a dimmed
    // screen).
    virtual std::shared_ptr<View> presentationView() { return m_view; }
    bool isVisible() const { return m_appearance == Appearance::Appeared; }
    // For containers: puts the child `to` in place of `from` inside this
    // controller's view (below the container's own bars), with the appearance
    // transitions of both when this controller is visible.
    void showChild(const std::shared_ptr<ViewController>& from, const std::shared_ptr<ViewController>& to, bool animated);

private:
    friend class Storyboard;
    friend class View;
    void rootViewMoved();
    std::shared_ptr<ViewController> presentationContext() const;
    void dismissPresented(bool animated);

    std::shared_ptr<View> m_view;
    bool m_loadingView = false;
    std::string m_title;
    InterfaceStyle m_interfaceStyle = InterfaceStyle::Unspecified;
    Appearance m_appearance = Appearance::Disappeared;
    bool m_transitionAnimated = false;
    std::shared_ptr<ViewController> m_presented;
    std::weak_ptr<ViewController> m_presenting;
    std::optional<bool> m_presentedAnimated;
    std::optional<bool> m_dismissedAnimated;
    std::vector<std::shared_ptr<ViewController>> m_children;
    std::weak_ptr<ViewController> m_parent;
    std::string m_storyboardName;
    std::string m_sceneIdentifier;
    std::shared_ptr<const void> m_lifetime;
};

} // namespace ruvo::ui
