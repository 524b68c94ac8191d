#pragma once

#include <ruvo/platform/graphics/CornerMask.h>

#include <memory>

namespace ruvo::ui {
class View;
}

namespace ruvo {

// Masks the view to a rectangle of its current bounds that rounds only
// `corners` with `radius`, replacing any earlier mask; a later resize keeps
// the old mask until the view is masked again. maskCorners does it at once
// (main thread); roundCorners on a later turn of the main queue, from any
// thread, with the bounds of that moment and nothing when the view has gone.
void maskCorners(ui::View& view, graphics::CornerMask corners, double radius);
void roundCorners(const std::shared_ptr<ui::View>& view, graphics::CornerMask corners, double radius);

} // namespace ruvo
