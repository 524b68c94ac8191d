#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace ruvo::ui {

// Targets and their actions, as controls (keyed by event) and gesture
// recognisers keep them. A target is held weakly and kept alive while its
// action runs; the action of a target that is gone is skipped. The same target
// and action added twice under one key is kept once.
//
// An action is a member function of the target's class (or a base of it)
// taking nothing or the sender: void action() or void action(Button&). An
// action whose sender type does not match the sender is skipped.
template <class Sender, class Key>
class TargetActions {
public:
    template <class T, class C>
    void add(Key key, const std::shared_ptr<T>& target, void (C::*action)())
    {
        bind(key, target, action, [action](T& receiver, Sender&) { (receiver.*action)(); });
    }
    template <class T, class C, class S>
    void add(Key key, const std::shared_ptr<T>& target, void (C::*action)(S&))
    {
        bind(key, target, action, [action](T& receiver, Sender& sender) {
            if (auto* typed = dynamic_cast<S*>(&sender))
                (receiver.*action)(*typed);
        });
    }
    template <class T, class Action>
    void remove(Key key, const std::shared_ptr<T>& target, Action action)
    {
        std::erase_if(m_bindings, [&](const Binding& existing) {
            return existing.key == key && existing.target == target.get() && existing.sameAction(std::any(action));
        });
    }

    // Runs the actions bound under the key, in the order they were added; an
    // action may add or remove bindings meanwhile.
    void send(Key key, Sender& sender) const
    {
        std::vector<std::function<void(Sender&)>> sends;
        for (const auto& binding : m_bindings) {
            if (binding.key == key)
                sends.push_back(binding.send);
        }
        for (const auto& send : sends)
            send(sender);
    }

private:
    struct Binding {
        Key key;
        const void* target;
        std::weak_ptr<const void> alive;
        std::function<bool(const std::any&)> sameAction;
        std::function<void(Sender&)> send;
    };

    template <class T, class Action, class Send>
    void bind(Key key, const std::shared_ptr<T>& target, Action action, Send send)
    {
        // A binding whose target is gone must not stand in for a new target at the same address.
        std::erase_if(m_bindings, [](const Binding& existing) { return existing.alive.expired(); });
        auto sameAction = [action](const std::any& other) {
            auto* same = std::any_cast<Action>(&other);
            return same && *same == action;
        };
        auto duplicate = std::any_of(m_bindings.begin(), m_bindings.end(), [&](const Binding& existing) {
            return existing.key == key && existing.target == target.get() && existing.sameAction(std::any(action));
        });
        if (duplicate)
            return;
        std::weak_ptr<T> weak = target;
        m_bindings.push_back({ key, target.get(), weak, sameAction, [weak, send](Sender& sender) {
                                 if (auto strong = weak.lock())
                                     send(*strong, sender);
                             } });
    }

    std::vector<Binding> m_bindings;
};

} // namespace ruvo::ui
