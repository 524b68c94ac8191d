#pragma once

#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/ui/IndexPath.h>

namespace ruvo::ui {

// Where a collection view puts one item, as its layout computed it; a layout
// subclass may move items by rewriting the frames.
struct LayoutAttributes {
    IndexPath indexPath;
    graphics::Rect frame;
};

} // namespace ruvo::ui
