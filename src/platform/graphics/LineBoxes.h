#pragma once

// Internal to the text layout: includes Pango, so no public header may include it.

#include <pango/pango.h>

#include <cstdint>
#include <vector>

namespace ruvo::graphics {

// A box's side in Pango's units, with the one unit over whole points that
// roundedUp forgives: a text measured to fit the box fits it.
int boxUnits(double points);

// Whole points at least as large, forgiving the rounding of Pango's units.
double roundedUp(std::int64_t units);

// A line's logical box across, and its top and bottom down from the text's
// top: in 64 bits, as the lines of a long text laid out in groups reach past
// the ints of one layout's.
struct LineBox {
    int x = 0;
    int width = 0;
    std::int64_t y = 0;
    std::int64_t bottom = 0;
};

// The lines' boxes, in Pango's units, the layout's top `top` down.
std::vector<LineBox> lineBoxes(PangoLayout* layout, std::int64_t top);

int bottomOf(const PangoRectangle& box);

// How many of the lines, from the first, end within a height in Pango's
// units: at least one.
int linesWithin(const std::vector<LineBox>& boxes, std::int64_t height);

} // namespace ruvo::graphics
