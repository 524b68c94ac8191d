#include "platform/graphics/LineBoxes.h"

#include <algorithm>
#include <cmath>

namespace ruvo::graphics {

int boxUnits(double points)
{
    return static_cast<int>(std::lround(std::clamp(points, 0.0, 1e6) * PANGO_SCALE)) + 1;
}

double roundedUp(std::int64_t units)
{
    return std::ceil(static_cast<double>(units) / PANGO_SCALE - 1e-3);
}

std::vector<LineBox> lineBoxes(PangoLayout* layout, std::int64_t top)
{
    std::vector<LineBox> boxes;
    auto* lines = pango_layout_get_iter(layout);
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(lines, nullptr, &logical);
        boxes.push_back({ logical.x, logical.width, top + logical.y, top + logical.y + logical.height });
    } while (pango_layout_iter_next_line(lines));
    pango_layout_iter_free(lines);
    return boxes;
}

int bottomOf(const PangoRectangle& box)
{
    return box.y + box.height;
}

int linesWithin(const std::vector<LineBox>& boxes, std::int64_t height)
{
    int count = 1;
    while (count < static_cast<int>(boxes.size()) && boxes[static_cast<std::size_t>(count)].bottom <= height)
        ++count;
    return count;
}

} // namespace ruvo::graphics
