#pragma once

#include <ruvo/platform/ui/ViewController.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ruvo::ui {

class NavigationBar;

// A stack of controllers; the top one's view fills the navigation controller's
// view. Pushing a controller that is already in a stack, inside another
// controller, presented, or itself a navigation controller is refused (logged).
//
// Every push, pop, stack change and bar change is recorded. A navigation
// controller lives as long as the app's key window, so what it keeps of them
// must not grow with the app's life: operations() holds the last
// kOperationsKept of them, and operationCount() counts them all. A recorded
// operation keeps nothing of its controller: a closed screen's memory is
// released with it.
class NavigationController : public ViewController {
public:
    class Operation {
    public:
        enum class Kind { Push, Pop, SetViewControllers, HideBar, ShowBar };

        Operation(Kind kind, const std::shared_ptr<ViewController>& controller, bool animated);

        // The controller pushed, popped (the old top), or the new top, while
        // it lives; null once it is gone, and for the bar. Main thread.
        std::shared_ptr<ViewController> controller() const;

        Kind kind;
        bool animated;

    private:
        // The pointer is read only while the controller's lifetime token lives.
        ViewController* m_controller;
        std::weak_ptr<const void> m_controllerLifetime;
    };

    static constexpr std::size_t kOperationsKept = 16;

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

    // The last kOperationsKept operations, oldest first.
    const std::vector<Operation>& operations() const { return m_operations; }
    // Every operation since this controller was made: a count that moves
    // whenever something happens, also once operations() is full.
    std::uint64_t operationCount() const { return m_operationCount; }

    std::shared_ptr<ViewController> topmostViewController() override;

protected:
    void loadView() override;
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;
    bool managesChildAppearance() const override { return true; }

private:
    bool canTake(const std::shared_ptr<ViewController>& controller) const;
    std::vector<std::shared_ptr<ViewController>> popTo(std::size_t index, bool animated);
    void record(Operation::Kind kind, const std::shared_ptr<ViewController>& controller, bool animated);

    std::vector<std::shared_ptr<ViewController>> m_stack;
    std::shared_ptr<NavigationBar> m_bar;
    std::vector<Operation> m_operations;
    std::uint64_t m_operationCount = 0;
};

} // namespace ruvo::ui
