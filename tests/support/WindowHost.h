#pragma once

#include <memory>

namespace ruvo::ui {
class NavigationController;
class ViewController;
class Window;
} // namespace ruvo::ui

namespace ruvo::test {

// A host application's set-up: a visible key window whose root is a navigation
// controller holding `root` (a plain, white screen when none is given). The
// destructor leaves no key window, forgets the opened URLs and lets the main
// loop release what the window held.
class WindowHost {
public:
    explicit WindowHost(std::shared_ptr<ui::ViewController> root = nullptr);
    ~WindowHost();

    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<ui::ViewController> root;

    // Whether the last push on `navigation` was animated; a failure when
    // nothing was pushed.
    bool lastPushAnimated() const;
};

} // namespace ruvo::test
