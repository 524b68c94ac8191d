#pragma once

#include "platform/ui/View.h"

#include <any>
#include <functional>
#include <type_traits>

namespace ruvo::ui {

enum class ControlEvent { TouchUpInside, ValueChanged, EditingDidBegin, EditingChanged, EditingDidEnd, EditingDidEndOnExit };
enum class ControlState { Normal, Highlighted, Disabled, Selected };

// A view that sends actions to targets. A target is held weakly and kept alive
// while its action runs; an action of a target that is gone is skipped. The
// same target and action added twice for an event is sent once.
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

    // The action is a member function of the target's class (or a base of it)
    // taking nothing or the sender: void action() or void action(Button&).
    template <class T, class C>
    void addTarget(const std::shared_ptr<T>& target, void (C::*action)(), ControlEvent event)
    {
        bindAction(target, action, event, [action](T& receiver, Control&) { (receiver.*action)(); });
    }
    template <class T, class C, class Sender>
    void addTarget(const std::shared_ptr<T>& target, void (C::*action)(Sender&), ControlEvent event)
    {
        static_assert(std::is_base_of_v<View, Sender>, "the sender is a view");
        bindAction(target, action, event, [action](T& receiver, Control& control) {
            if (auto* sender = dynamic_cast<Sender*>(&control))
                (receiver.*action)(*sender);
        });
    }
    template <class T, class Action>
    void removeTarget(const std::shared_ptr<T>& target, Action action, ControlEvent event)
    {
        unbind(event, target.get(), std::any(action));
    }

    // Sends the actions for the event, as the control does when the user acts
    // on it. It does not check whether the control could be touched.
    void sendActions(ControlEvent event);

    bool canReceiveTouches() const override;
    void describeProperties(std::vector<std::string>& out) const override;

protected:
    virtual void stateChanged() { }

private:
    struct Binding {
        ControlEvent event;
        const void* target;
        std::weak_ptr<const void> alive;
        std::any action;
        std::function<bool(const std::any&)> sameAction;
        std::function<void(Control&)> send;
    };

    template <class T, class Action, class Send>
    void bindAction(const std::shared_ptr<T>& target, Action action, ControlEvent event, Send send)
    {
        std::weak_ptr<T> weak = target;
        bind({ event, target.get(), weak, std::any(action),
            [action](const std::any& other) {
                auto* same = std::any_cast<Action>(&other);
                return same && *same == action;
            },
            [weak, send](Control& control) {
                if (auto strong = weak.lock())
                    send(*strong, control);
            } });
    }
    void bind(Binding binding);
    void unbind(ControlEvent event, const void* target, const std::any& action);

    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    std::vector<Binding> m_bindings;
};

} // namespace ruvo::ui
