/*
 * Lightens a colour by a fixed step per channel: 20 adds 0.2, so 0.5 becomes 0.7 and 0.9 stops at
 * 1.
 */
#include "core/LighterColor.h"

#include <algorithm>

namespace ruvo {

graphics::Color lighter(const graphics::Color& color, double percentage)
{
    const double step = percentage / 100;
    return { std::min(color.red + step, 1.0), std::min(color.green + step, 1.0), std::min(color.blue + step, 1.0), color.alpha };
}

} // namespace ruvo
