/*
 * Reduces three flags to one state and turns touches into actions. Each flag setter calls
 * stateChanged(), even for an unchanged value, so subclasses can refresh there. A touch highlights
 * the control until it ends or is cancelled.
 */
#include <ruvo/platform/ui/Control.h>

namespace ruvo::ui {

void Control::setEnabled(bool enabled)
{
    m_enabled = enabled;
    stateChanged();
}

void Control::setSelected(bool selected)
{
    m_selected = selected;
    stateChanged();
}

void Control::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    stateChanged();
}

// The order is the rule: disabled beats selected, and selected beats highlighted, so a selected
// control still reports Selected while pressed.
ControlState Control::state() const
{
    if (!m_enabled)
        return ControlState::Disabled;
    if (m_selected)
        return ControlState::Selected;
    if (m_highlighted)
        return ControlState::Highlighted;
    return ControlState::Normal;
}

void Control::sendActions(ControlEvent event)
{
    auto self = shared_from_this(); // an action may remove the control from its screen
    m_actions.send(event, *this);
}

bool Control::canReceiveTouches() const
{
    return m_enabled && View::canReceiveTouches();
}

std::shared_ptr<View> Control::hitTest(graphics::Point point)
{
    auto hit = View::hitTest(point);
    if (!hit || m_enabled)
        return hit;
    // A disabled control takes the hit itself, even when it fell on one of its subviews.
    return shared_from_this();
}

void Control::touchesBegan(const std::vector<graphics::Point>&)
{
    setHighlighted(true);
}

void Control::touchesMoved(const std::vector<graphics::Point>&)
{
}

void Control::touchesEnded(const std::vector<graphics::Point>& points)
{
    // Cleared before the actions run, so they see the control no longer pressed. Lifting the
    // finger outside the bounds sends nothing.
    setHighlighted(false);
    if (!points.empty() && bounds().contains(points.front()))
        sendActions(ControlEvent::TouchUpInside);
}

void Control::touchesCancelled(const std::vector<graphics::Point>&)
{
    setHighlighted(false);
}

void Control::describeProperties(std::vector<std::string>& out) const
{
    View::describeProperties(out);
    if (!m_enabled)
        out.push_back("disabled");
    if (m_selected)
        out.push_back("selected");
}

} // namespace ruvo::ui
