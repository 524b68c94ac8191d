#pragma once

#include <ruvo/platform/graphics/Color.h>

namespace ruvo {

// The colour with `percentage` / 100 added to each of red, green and blue,
// each capped at 1 (no lower bound); alpha unchanged.
graphics::Color lighter(const graphics::Color& color, double percentage);

} // namespace ruvo
