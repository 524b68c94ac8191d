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

// How far apart two of Pango's positions of one line are. Pango adds up a
// layout's heights and a line's widths in ints of 1/1024 point, which wrap
// past some two million points; two places near each other wrap alike.
int unitsBetween(int from, int to);

// A line's logical box across and down from the text's top-left corner, in
// 64 bits: its top is the bottom of the line above, its width the sum of its
// runs' (a tall text's lines and a wide line reach past the ints of Pango's
// sums). `pangoTop` is its top as the layout gives it, from which Pango
// measures a point of the line.
struct LineBox {
    std::int64_t x = 0;
    std::int64_t width = 0;
    std::int64_t y = 0;
    std::int64_t bottom = 0;
    int pangoTop = 0;
};

// The boxes of the layout's lines from the line `first` on, its top `top` down.
std::vector<LineBox> lineBoxes(PangoLayout* layout, int first, std::int64_t top);

// How many of the lines, from the first, end within a height in Pango's
// units: at least one.
int linesWithin(const std::vector<LineBox>& boxes, std::int64_t height);

} // namespace ruvo::graphics
