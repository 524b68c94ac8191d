#pragma once

#include <ruvo/platform/graphics/Geometry.h>

namespace ruvo::ui {

// One animated change of a view's frame (its centre included), as
// View::animate records it on the view.
struct Animation {
    // Options as bits, with the toolkit's values.
    static constexpr unsigned kRepeat = 1u << 3;
    static constexpr unsigned kCurveLinear = 3u << 16;

    graphics::Rect fromFrame;
    graphics::Rect toFrame;
    double duration = 0;
    double delay = 0;
    unsigned options = 0;

    bool operator==(const Animation&) const = default;
};

} // namespace ruvo::ui
