#pragma once

#include <ruvo/platform/ui/View.h>

namespace ruvo::ui {

// The top of a view tree: the root controller's view, presented controllers'
// views and pop-ups added over everything, the last on top; a finger's hit
// test tries them from the top down, the root last. A controller whose view
// is added straight to the window (a pop-up that is neither the root, a child
// nor presented) is kept alive while its view stays in the window and let go
// on the main loop's next turn after the view leaves, so that the pop-up's
// own action can finish first.
class Window : public View {
public:
    // The default screen in points, for windows and controllers' root views.
    static constexpr graphics::Size kDefaultSize { 390, 844 };

    Window();
    explicit Window(graphics::Rect frame);
    ~Window() override;

    std::shared_ptr<ViewController> rootViewController() const { return m_root; }
    // The root's view fills the window below everything else; on a visible window
    // the old root disappears and the new one appears.
    void setRootViewController(const std::shared_ptr<ViewController>& controller);
    // Makes this the application's key window; the first time, the root appears.
    void makeKeyAndVisible();
    bool isKeyWindow() const;
    bool isVisible() const { return m_visible; }

    // The pop-up controllers held for their views.
    std::vector<std::shared_ptr<ViewController>> overlayControllers() const;

    // ViewController::topmostViewController() of the root; none without a root.
    std::shared_ptr<ViewController> topmostViewController() const;

protected:
    void didAddSubview(View& view) override;
    void willRemoveSubview(View& view) override;

private:
    struct Overlay {
        const View* view;
        std::shared_ptr<ViewController> controller;
    };

    std::shared_ptr<ViewController> m_root;
    bool m_visible = false;
    std::vector<Overlay> m_overlays;
};

} // namespace ruvo::ui
