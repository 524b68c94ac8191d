#pragma once

#include <ruvo/platform/ui/TapGestureRecognizer.h>
#include <ruvo/platform/ui/View.h>

#include <memory>

namespace ruvo {

// A tap on a view as a screen's action.
class TapAction {
public:
    TapAction() = delete;

    // Makes `view` take touches and, unless it has a gesture recogniser
    // already, gives it a tap recogniser sending `action` to `target`. Set-ups
    // and cell fillings that run again and again (a reused row, every
    // appearance) so leave one recogniser on the view, not a pile of them.
    template <class T, class Action>
    static void attach(ui::View& view, const std::shared_ptr<T>& target, Action action)
    {
        view.setUserInteractionEnabled(true);
        if (!view.gestureRecognizers().empty())
            return;
        auto tap = std::make_shared<ui::TapGestureRecognizer>();
        tap->addTarget(target, action);
        view.addGestureRecognizer(tap);
    }
};

} // namespace ruvo
