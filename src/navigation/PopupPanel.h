#pragma once

#include "platform/graphics/Geometry.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ruvo::ui {
class View;
}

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

} // namespace ruvo
