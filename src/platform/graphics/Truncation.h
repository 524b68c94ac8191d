#pragma once

// Internal to the text layout: includes Pango, so no public header may include it.

#include "platform/graphics/LayoutAttributes.h"

#include <ruvo/platform/graphics/AttributedString.h>
#include <ruvo/platform/graphics/TextStyle.h>

#include <pango/pango.h>

#include <cstddef>
#include <string>

namespace ruvo::graphics {

class TextEngine;

bool truncates(LineBreakMode mode);

PangoEllipsizeMode ellipsizeMode(LineBreakMode mode);

// The last line shown, laid out on its own, and where it stands among the
// lines above it (Pango's units).
struct LastLine {
    PangoLayout* layout = nullptr;
    Excerpt part;
    int x = 0;
    int y = 0;
    int height = 0;
};

// The line at the index as the last shown, when text follows it and Pango
// did not cut it: the rest of its paragraph from where the line starts, on
// one line cut as the mode says, or, where its paragraph (or an unbounded
// line) ends there, the line with "…" added. Pango cuts every paragraph of a
// layout at the same number of lines, so its cut falls below the box when it
// lies in a later paragraph or the box is lower; and it adds no "…" to a
// paragraph that ends at the cut. The layout holds the characters, or their
// first `laidOut` bytes: the paragraph may go on past them.
LastLine lastLine(TextEngine& engine, PangoLayout* layout, int index, int top, const std::string& characters, std::size_t laidOut,
    const AttributedString* attributed, const TextStyle& style);

} // namespace ruvo::graphics
