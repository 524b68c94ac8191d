#pragma once

#include <ruvo/platform/ui/TargetActions.h>
#include <ruvo/platform/ui/View.h>

namespace ruvo::ui {

enum class ControlEvent { TouchUpInside, ValueChanged, EditingDidBegin, EditingChanged, EditingDidEnd, EditingDidEndOnExit };
enum class ControlState { Normal, Highlighted, Disabled, Selected };

// A view that sends actions to targets for its events. A target is held
// weakly; the same target and action added twice for an event is sent once.
class Control : public View {
public:
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    // Disabled, else selected, else highlighted, else normal.
    ControlState state() const;

    // See TargetActions for the forms an action may take.
    template <class T, class Action>
    void addTarget(const std::shared_ptr<T>& target, Action action, ControlEvent event)
    {
        m_actions.add(event, target, action);
    }
    template <class T, class Action>
    void removeTarget(const std::shared_ptr<T>& target, Action action, ControlEvent event)
    {
        m_actions.remove(event, target, action);
    }

    // Sends the actions for the event, as the control does when the user acts
    // on it. It does not check whether the control could be touched.
    void sendActions(ControlEvent event);

    bool canReceiveTouches() const override;
    // A disabled control takes the touches on all of its area, its subviews'
    // included, and does nothing with them: they reach nothing behind it.
    std::shared_ptr<View> hitTest(graphics::Point point) override;
    // A finger down highlights the control; lifted inside its bounds it sends
    // TouchUpInside. The touches go no further up.
    void touchesBegan(const std::vector<graphics::Point>& points) override;
    void touchesMoved(const std::vector<graphics::Point>& points) override;
    void touchesEnded(const std::vector<graphics::Point>& points) override;
    void touchesCancelled(const std::vector<graphics::Point>& points) override;

    void describeProperties(std::vector<std::string>& out) const override;

protected:
    virtual void stateChanged() { }

private:
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    TargetActions<Control, ControlEvent> m_actions;
};

} // namespace ruvo::ui
