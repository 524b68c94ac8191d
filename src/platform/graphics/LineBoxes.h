#pragma once

// Internal to the text layout: includes Pango, so no public header may include it.

#include <pango/pango.h>

#include <vector>

namespace ruvo::graphics {

// A box's side in Pango's units, with the one unit over whole points that
// roundedUp forgives: a text measured to fit the box fits it.
int boxUnits(double points);

// Whole points at least as large, forgiving the rounding of Pango's units.
double roundedUp(int units);

// The lines' logical boxes, in Pango's units.
std::vector<PangoRectangle> lineBoxes(PangoLayout* layout);

int bottomOf(const PangoRectangle& box);

// How many of the lines, from the first, end within a height in Pango's
// units: at least one.
int linesWithin(const std::vector<PangoRectangle>& boxes, int height);

} // namespace ruvo::graphics
