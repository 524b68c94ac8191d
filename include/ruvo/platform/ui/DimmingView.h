#pragma once

#include <ruvo/platform/ui/View.h>

namespace ruvo::ui {

// The dimmed screen under a presented alert or sheet. It covers the window,
// so the screen below takes no touches, and places its subview (the card) at
// the size the card asks for (sizeThatFits of the room left by the margin):
// centred, or along the bottom edge.
class DimmingView : public View {
public:
    enum class Placement { Centre, Bottom };

    DimmingView(Placement placement, double margin);

protected:
    void layoutSubviews() override;

private:
    Placement m_placement;
    double m_margin;
};

} // namespace ruvo::ui
