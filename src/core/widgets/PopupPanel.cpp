/*
 * Lays out a pop-up's rows with a running y that starts at the top padding and grows by each row's
 * gap and height. The final y sets the panel's height; stack then centres the panel, which it can
 * do only once that height is known.
 */
#include "core/widgets/PopupPanel.h"

#include <ruvo/platform/ui/View.h>

#include <algorithm>
#include <limits>

namespace ruvo {

void PopupPanel::stackInPlace(ui::View& panel, double top, const std::vector<Row>& rows, double bottom,
    double margin)
{
    const double width = panel.frame().width();
    double y = top;
    for (const auto& row : rows) {
        // Skipped before the gap is added, so a hidden row takes neither its gap nor its height
        // and the rows below move up.
        if (row.view->isHidden() && !row.keepsRoomHidden)
            continue;
        y += row.gap;
        graphics::Rect frame;
        if (row.keepsPlace) {
            frame = { { row.view->frame().x(), y }, row.view->frame().size };
        } else if (row.size) {
            frame = { (width - row.size->width) / 2, y, row.size->width, row.size->height };
        } else {
            const double side = margin + row.inset;
            const double textWidth = std::max(0.0, width - 2 * side);
            // The height is measured at the width the text will really get: a panel of 300 with
            // margin 20 and inset 10 gives side 30 and a text width of 240.
            const double height = row.view->sizeThatFits({ textWidth, std::numeric_limits<double>::max() }).height;
            frame = { side, y, textWidth, height };
        }
        row.view->setFrame(frame);
        y += frame.height();
    }
    panel.setFrame({ panel.frame().origin, { width, y + bottom } });
}

void PopupPanel::stack(ui::View& panel, double top, const std::vector<Row>& rows, double bottom, double leastTop)
{
    stackInPlace(panel, top, rows, bottom);
    const double height = panel.frame().height();
    const auto around = panel.superview() ? panel.superview()->bounds().size : graphics::Size {};
    // A panel 400 high in a superview of 600 gets y 100; one 700 high would get -50 and is held at
    // leastTop, running past the bottom instead.
    panel.setFrame({ panel.frame().x(), std::max(leastTop, (around.height - height) / 2), panel.frame().width(), height });
}

} // namespace ruvo
