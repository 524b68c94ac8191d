#include "platform/ui/Control.h"

#include <algorithm>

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

void Control::bind(Binding binding)
{
    // A binding whose target is gone must not stand in for a new target at the same address.
    std::erase_if(m_bindings, [](const Binding& existing) { return existing.alive.expired(); });
    auto duplicate = std::any_of(m_bindings.begin(), m_bindings.end(), [&binding](const Binding& existing) {
        return existing.event == binding.event && existing.target == binding.target && existing.sameAction(binding.action);
    });
    if (!duplicate)
        m_bindings.push_back(std::move(binding));
}

void Control::unbind(ControlEvent event, const void* target, const std::any& action)
{
    std::erase_if(m_bindings, [&](const Binding& existing) {
        return existing.event == event && existing.target == target && existing.sameAction(action);
    });
}

void Control::sendActions(ControlEvent event)
{
    auto self = shared_from_this(); // an action may remove the control from its screen
    std::vector<std::function<void(Control&)>> sends;
    for (const auto& binding : m_bindings) {
        if (binding.event == event)
            sends.push_back(binding.send);
    }
    for (const auto& send : sends)
        send(*this);
}

bool Control::canReceiveTouches() const
{
    return m_enabled && View::canReceiveTouches();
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
