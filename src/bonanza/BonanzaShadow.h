#pragma once

#include <ruvo/platform/graphics/Geometry.h>

namespace ruvo::ui {
class View;
}

namespace ruvo {

// The dark gray drop shadow of the bonanza cards, drawn outside the view's
// bounds, so the view does not clip.
class BonanzaShadow {
public:
    BonanzaShadow() = delete;

    static void apply(ui::View& view, double opacity, graphics::Size offset, double radius);
};

} // namespace ruvo
