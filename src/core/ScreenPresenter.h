#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ruvo::ui {
class NavigationController;
class ViewController;
}

namespace ruvo {

// The two ways the page openers show a screen: created from its nib and pushed
// on a navigation controller the caller hands over, or instantiated from a
// scene of the storyboard "Ruvo" and pushed on the key window's root
// navigation controller. `configure` sets the values the screen is handed
// before the push; a screen of another class than it takes is pushed nowhere.
class ScreenPresenter {
public:
    // The navigation bar before a nib push: always hidden (animated); the
    // standard bar is opaque in the default style, the quiz bar translucent
    // black with a white tint, and a kept bar keeps its style.
    enum class Bar { Standard, Quiz, Kept };

    // At once, on the main thread: pushed animated.
    static void pushNibScreen(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& className, Bar bar);
    template <class Screen>
    static void pushNibScreen(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& className, Bar bar, std::function<void(Screen&)> configure)
    {
        pushNib(navigationController, className, bar, typed(std::move(configure)));
    }

    // At once, on the main thread: pushed without animation, the bar hidden
    // without animation.
    static void pushStoryboardScene(const std::string& identifier);
    template <class Screen>
    static void pushStoryboardScene(const std::string& identifier, std::function<void(Screen&)> configure)
    {
        pushScene(identifier, typed(std::move(configure)));
    }

    // pushStoryboardScene on a later turn of the main queue, from any thread:
    // the caller has returned before the scene exists.
    static void pushStoryboardSceneLater(const std::string& identifier);
    template <class Screen>
    static void pushStoryboardSceneLater(const std::string& identifier, std::function<void(Screen&)> configure)
    {
        pushSceneLater(identifier, typed(std::move(configure)));
    }

    // pushNibScreen on the key window's root navigation controller; nothing
    // (a console line) when there is none.
    static void pushNibScreenOnKeyWindow(const std::string& className, Bar bar);

    // At once, on the main thread: a pop-up created from its nib whose view
    // goes over everything in the key window, framed to its bounds. The
    // window holds the controller while the view stays there; the pop-up ends
    // by removing its own view. Nothing without a key window.
    template <class Screen>
    static void showOverKeyWindow(const std::string& className, std::function<void(Screen&)> configure)
    {
        showPopup(className, typed(std::move(configure)));
    }

    // A screen's own routes, at once on the main thread: another screen
    // created from its nib, or a scene of the storyboard "Ruvo", handed its
    // values and pushed on the opening screen's navigation controller, whose
    // bar is left as it is. Nothing is shown without a navigation controller.
    static void pushNibFromScreen(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& className, bool animated);
    template <class Screen>
    static void pushNibFromScreen(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& className, bool animated, std::function<void(Screen&)> configure)
    {
        pushFromScreen(navigationController, className, false, animated, typed(std::move(configure)));
    }
    static void pushSceneFromScreen(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& identifier, bool animated);

private:
    // False when the screen is not of the class the opener needs.
    using Configure = std::function<bool(ui::ViewController&)>;

    template <class Screen>
    static Configure typed(std::function<void(Screen&)> configure)
    {
        return [configure = std::move(configure)](ui::ViewController& controller) {
            auto screen = dynamic_cast<Screen*>(&controller);
            if (!screen)
                return false;
            configure(*screen);
            return true;
        };
    }

    static void pushNib(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& className, Bar bar, const Configure& configure);
    static void pushScene(const std::string& identifier, const Configure& configure);
    static void pushSceneLater(const std::string& identifier, Configure configure);
    static void showPopup(const std::string& className, const Configure& configure);
    static void pushFromScreen(const std::shared_ptr<ui::NavigationController>& navigationController,
        const std::string& name, bool fromStoryboard, bool animated, const Configure& configure);
};

} // namespace ruvo
