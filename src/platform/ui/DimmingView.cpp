/*
 * Paints a 40% black backdrop and sizes each subview to fit inside the margins, centred across and
 * placed either mid-height or against the bottom margin.
 */
#include <ruvo/platform/ui/DimmingView.h>

#include <algorithm>

namespace ruvo::ui {

DimmingView::DimmingView(Placement placement, double margin)
    : m_placement(placement)
    , m_margin(margin)
{
    setBackgroundColor(graphics::Color::black().withAlpha(0.4));
}

void DimmingView::layoutSubviews()
{
    const auto area = bounds().size;
    // Clamped at zero so that margins wider than the view give no negative size.
    const graphics::Size room { std::max(0.0, area.width - 2 * m_margin), std::max(0.0, area.height - 2 * m_margin) };
    for (const auto& card : subviews()) {
        const auto fits = card->sizeThatFits(room);
        const graphics::Size size { std::min(fits.width, room.width), std::min(fits.height, room.height) };
        const double x = (area.width - size.width) / 2;
        // With height 600, margin 20 and a card 200 high, y is 200 centred and 380 otherwise.
        const double y = m_placement == Placement::Centre ? (area.height - size.height) / 2 : area.height - m_margin - size.height;
        card->setFrame({ x, y, size.width, size.height });
    }
}

} // namespace ruvo::ui
