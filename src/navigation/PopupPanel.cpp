/*
 * Stacks a pop-up's views with a running y, then sizes and centres the panel from where the last
 * one ended.
 */
#include "navigation/PopupPanel.h"

#include "platform/ui/View.h"

#include <algorithm>
#include <limits>

namespace ruvo {

void PopupPanel::stack(ui::View& panel, double top, const std::vector<Row>& rows, double bottom)
{
    const double width = panel.frame().width();
    const double textWidth = std::max(0.0, width - 2 * kMargin);
    double y = top;
    for (const auto& row : rows) {
        // The gap is skipped too, so the rows below close up.
        if (row.view->isHidden() && !row.keepsRoomHidden)
            continue;
        y += row.gap;
        if (row.size) {
            row.view->setFrame({ (width - row.size->width) / 2, y, row.size->width, row.size->height });
            y += row.size->height;
            continue;
        }
        const double height = row.view->sizeThatFits({ textWidth, std::numeric_limits<double>::max() }).height;
        row.view->setFrame({ kMargin, y, textWidth, height });
        y += height;
    }
    const double height = y + bottom;
    const auto around = panel.superview() ? panel.superview()->bounds().size : graphics::Size {};
    // With top 20, one row of gap 10 and height 40, and bottom 20, the panel is 90 high; in a
    // superview of 800 it starts at 355.
    panel.setFrame({ panel.frame().x(), std::max(0.0, (around.height - height) / 2), width, height });
}

} // namespace ruvo
