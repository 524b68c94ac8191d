/*
 * Converts between points and Pango's units, and stacks a layout's lines into 64-bit boxes, whose
 * bottoms linesWithin compares with a height.
 */
#include "platform/graphics/LineBoxes.h"

#include <algorithm>
#include <cmath>

namespace ruvo::graphics {

int boxUnits(double points)
{
    // The clamp keeps the product within 1.024e9, so it fits an int.
    return static_cast<int>(std::lround(std::clamp(points, 0.0, 1e6) * PANGO_SCALE)) + 1;
}

double roundedUp(std::int64_t units)
{
    // 1e-3 is just over one unit (1/1024): the 10241 units of boxUnits(10) give 10, not 11.
    return std::ceil(static_cast<double>(units) / PANGO_SCALE - 1e-3);
}

int unitsBetween(int from, int to)
{
    // Unsigned subtraction wraps where signed overflow is undefined: from 2147483647 to
    // -2147483648 is 1.
    return static_cast<int>(static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from));
}

std::vector<LineBox> lineBoxes(PangoLayout* layout, int first, std::int64_t top)
{
    std::vector<LineBox> boxes;
    auto* lines = pango_layout_get_iter(layout);
    int index = 0;
    do {
        // Skipping still runs the loop's condition, which moves to the next line.
        if (index++ < first)
            continue;
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(lines, nullptr, &logical);
        std::int64_t width = 0;
        for (const auto* runs = pango_layout_iter_get_line_readonly(lines)->runs; runs; runs = runs->next)
            width += pango_glyph_string_get_width(static_cast<const PangoGlyphItem*>(runs->data)->glyphs);
        boxes.push_back({ logical.x, width, top, top + logical.height, logical.y });
        top += logical.height;
    } while (pango_layout_iter_next_line(lines));
    pango_layout_iter_free(lines);
    return boxes;
}

int linesWithin(const std::vector<LineBox>& boxes, std::int64_t height)
{
    // The first line counts unmeasured, even when taller than the height.
    int count = 1;
    while (count < static_cast<int>(boxes.size()) && boxes[static_cast<std::size_t>(count)].bottom <= height)
        ++count;
    return count;
}

} // namespace ruvo::graphics
