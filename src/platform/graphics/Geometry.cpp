/*
 * Checks points and rectangles for finite values and centres a size in a box with its proportions
 * kept.
 */
#include <ruvo/platform/graphics/Geometry.h>

#include <algorithm>
#include <cmath>

namespace ruvo::graphics {

bool Point::isFinite() const
{
    return std::isfinite(x) && std::isfinite(y);
}

bool Rect::isFinite() const
{
    return origin.isFinite() && std::isfinite(size.width) && std::isfinite(size.height);
}

Rect aspectFit(Size natural, Rect box)
{
    if (natural.width <= 0 || natural.height <= 0)
        return box;
    // The smaller ratio keeps both sides inside: 200 × 100 in a 100 × 100 box scales by 0.5 to 100
    // × 50, 25 down.
    const double scale = std::min(box.width() / natural.width, box.height() / natural.height);
    const Size size { natural.width * scale, natural.height * scale };
    return { { box.x() + (box.width() - size.width) / 2, box.y() + (box.height() - size.height) / 2 }, size };
}

} // namespace ruvo::graphics
