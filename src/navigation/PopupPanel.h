#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ruvo {

// The white panel of the push pop-ups: its views one under the other, the
// panel as high as they are and centred on the screen. Main thread.
class PopupPanel {
public:
    PopupPanel() = delete;

    struct Row {
        // A text across the panel less the side margins, as high as the text.
        Row(std::shared_ptr<ui::View> view, double gap)
            : view(std::move(view))
            , gap(gap)
        {
        }
        // A fixed size, centred across the panel.
        Row(std::shared_ptr<ui::View> view, double gap, graphics::Size size, bool keepsRoomHidden = false)
            : view(std::move(view))
            , gap(gap)
            , size(size)
            , keepsRoomHidden(keepsRoomHidden)
        {
        }

        std::shared_ptr<ui::View> view;
        // Room above the row.
        double gap;
        std::optional<graphics::Size> size;
        // A hidden row keeps its room (something else shows there).
        bool keepsRoomHidden = false;
    };

    static constexpr double kMargin = 20;

    // Lays the rows out from `top` down, skipping hidden ones, and makes the
    // panel as high as they are plus `bottom`, centred on its superview.
    static void stack(ui::View& panel, double top, const std::vector<Row>& rows, double bottom);
};

inline void PopupPanel::stack(ui::View& panel, double top, const std::vector<Row>& rows, double bottom)
{
    const double width = panel.frame().width();
    const double textWidth = std::max(0.0, width - 2 * kMargin);
    double y = top;
    for (const auto& row : rows) {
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
    panel.setFrame({ panel.frame().x(), std::max(0.0, (around.height - height) / 2), width, height });
}

} // namespace ruvo
