#pragma once

#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/ui/TargetActions.h>

#include <memory>
#include <vector>

namespace ruvo::ui {

class View;

// Watches the touches that land in its view or the view's subviews and, once
// it recognises its gesture, sends its actions with itself as the sender
// (void action() or void action(TapGestureRecognizer&)). Held by its view; it
// holds the view weakly and its targets weakly. The touch driver (ui::touch)
// feeds it.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    enum class State { Possible, Recognized, Failed, Cancelled };

    GestureRecognizer() = default;
    virtual ~GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    template <class T, class Action>
    void addTarget(const std::shared_ptr<T>& target, Action action) { m_actions.add(0, target, action); }
    template <class T, class Action>
    void removeTarget(const std::shared_ptr<T>& target, Action action) { m_actions.remove(0, target, action); }

    std::shared_ptr<View> view() const { return m_view.lock(); }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    State state() const { return m_state; }
    // Where the last touch was, in the coordinates of `view` (null: the top view's).
    graphics::Point location(const View* view) const;

    // The driver's side: one finger sequence, with points in the recognizer's
    // view's coordinates. reset() starts a new sequence.
    void reset();
    void touchesBegan(const std::vector<graphics::Point>& points);
    void touchesMoved(const std::vector<graphics::Point>& points);
    void touchesEnded(const std::vector<graphics::Point>& points);
    void touchesCancelled();
    // Another recognizer took the gesture.
    void fail();
    // Sends the actions of a recognised gesture.
    void sendActions();

protected:
    // Decide the state; the base keeps the last location.
    virtual void began(graphics::Point) { }
    virtual void moved(graphics::Point) { }
    virtual void ended(graphics::Point) { }
    void setState(State state) { m_state = state; }

private:
    friend class View;
    void track(const std::vector<graphics::Point>& points);

    std::weak_ptr<View> m_view;
    bool m_enabled = true;
    State m_state = State::Possible;
    graphics::Point m_location;
    TargetActions<GestureRecognizer, int> m_actions;
};

} // namespace ruvo::ui
