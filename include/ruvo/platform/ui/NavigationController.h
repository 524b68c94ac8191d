#pragma once

#include <ruvo/platform/ui/ViewController.h>

namespace ruvo::ui {

class NavigationBar;

// A stack of controllers; the top one's view fills the navigation controller's
// view. Pushing a controller that is already in a stack, inside another
// controller, presented, or itself a navigation controller is refused (logged).
// Every push, pop, stack change and bar change is recorded in operations().
class NavigationController : public ViewController {
public:
    struct Operation {
        enum class Kind { Push, Pop, SetViewControllers, HideBar, ShowBar };
        Kind kind;
        // Pushed, popped (the old top), or the new top; none for the bar.
        std::weak_ptr<ViewController> controller;
        bool animated;
    };

    static std::shared_ptr<NavigationController> withRoot(const std::shared_ptr<ViewController>& root);

    void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    // Nothing (and null) when only the root is left.
    std::shared_ptr<ViewController> popViewController(bool animated);
    // Pops the controllers above `controller` and gives them, bottom first;
    // nothing when it is not in the stack.
    std::vector<std::shared_ptr<ViewController>> popToViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
    void setViewControllers(const std::vector<std::shared_ptr<ViewController>>& controllers, bool animated);

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return m_stack; }
    std::shared_ptr<ViewController> topViewController() const;
    // The top controller, or what is presented over the navigation controller.
    std::shared_ptr<ViewController> visibleViewController() const;

    const std::shared_ptr<NavigationBar>& navigationBar();
    bool isNavigationBarHidden();
    void setNavigationBarHidden(bool hidden, bool animated);

    const std::vector<Operation>& operations() const { return m_operations; }

    std::shared_ptr<ViewController> topmostViewController() override;

protected:
    void loadView() override;
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;
    bool managesChildAppearance() const override { return true; }

private:
    bool canTake(const std::shared_ptr<ViewController>& controller) const;
    std::vector<std::shared_ptr<ViewController>> popTo(std::size_t index, bool animated);

    std::vector<std::shared_ptr<ViewController>> m_stack;
    std::shared_ptr<NavigationBar> m_bar;
    std::vector<Operation> m_operations;
};

} // namespace ruvo::ui
