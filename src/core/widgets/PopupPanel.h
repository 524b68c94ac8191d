#pragma once

#include <ruvo/platform/graphics/Geometry.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ruvo::ui {
class View;
}

namespace ruvo {

// The white panel of a pop-up: its views one under the other and the panel
// as high as they are, centred on the screen or left where it is. The push
// pop-ups, the rewards panels, the voucher and the gift-card purchase lay
// themselves out with it. Main thread.
class PopupPanel {
public:
    PopupPanel() = delete;

    struct Row {
        // A text across the panel less the side margins and `inset` more on
        // each side, as high as the text.
        Row(std::shared_ptr<ui::View> view, double gap, double inset = 0)
            : view(std::move(view))
            , gap(gap)
            , inset(inset)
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
        // The view where it is across the panel, at its own size: for a view
        // that shares its line with others.
        static Row asPlaced(std::shared_ptr<ui::View> view, double gap)
        {
            Row row(std::move(view), gap);
            row.keepsPlace = true;
            return row;
        }

        std::shared_ptr<ui::View> view;
        // Room above the row.
        double gap;
        double inset = 0;
        std::optional<graphics::Size> size;
        // A hidden row keeps its room (something else shows there).
        bool keepsRoomHidden = false;
        bool keepsPlace = false;
    };

    static constexpr double kMargin = 20;

    // Lays the rows out from `top` down, skipping hidden ones, texts across
    // the panel less `margin` on each side, and makes the panel as high as
    // they are plus `bottom`, where it stands.
    static void stackInPlace(ui::View& panel, double top, const std::vector<Row>& rows, double bottom,
        double margin = kMargin);
    // The same, the panel then centred on its superview, its top no higher
    // than `leastTop` on a short screen.
    static void stack(ui::View& panel, double top, const std::vector<Row>& rows, double bottom, double leastTop = 0);
};

} // namespace ruvo
