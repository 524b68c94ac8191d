#pragma once

// Internal to the text layout: includes Pango, so no public header may include it.

#include "platform/graphics/LayoutAttributes.h"
#include "platform/graphics/LineBoxes.h"

#include <ruvo/platform/graphics/AttributedString.h>
#include <ruvo/platform/graphics/TextStyle.h>

#include <pango/pango.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ruvo::graphics {

class TextEngine;

bool truncates(LineBreakMode mode);

PangoEllipsizeMode ellipsizeMode(LineBreakMode mode);

// How far across Pango puts a line in a layout without a width, given the
// room the widest line leaves it: none at the left, half of it (halved as
// Pango halves it) centred, all of it at the right.
std::int64_t alignedOffset(PangoLayout* layout, const PangoLayoutLine* line, std::int64_t room);

// The last line shown, laid out on its own, and where it stands among the
// lines above it (Pango's units).
struct LastLine {
    PangoLayout* layout = nullptr;
    // Where the line starts in the text, and the pieces of the text it shows;
    // where it starts among the characters it is given (before the
    // embeddings and isolates it opens).
    std::size_t from = 0;
    std::vector<Excerpt> parts;
    std::size_t lineStart = 0;
    // The layout's line shown (after `hidden` lines), its top where it
    // stands, and how far it moves across.
    int hidden = 0;
    LineBox box;
    std::int64_t x = 0;

    // Where a byte offset of the text, from the line's start on, stands in
    // the characters the line is given.
    std::size_t shownOffset(std::size_t offset) const;
};

// The line at the index as the last shown, when text follows it and Pango
// did not cut it: the rest of its paragraph from where the line starts, on
// one line cut as the mode says, or, where its paragraph (or an unbounded
// line) ends there, the line with "…" added. Pango cuts every paragraph of a
// layout at the same number of lines, so its cut falls below the box when it
// lies in a later paragraph or the box is lower; and it adds no "…" to a
// paragraph that ends at the cut. The layout holds the characters from
// `layoutStart` to `laidOut`, after `lead` bytes (what the text starts with,
// a direction mark): the paragraph may go on past them. Cut at its tail, the
// line holds the next line and a mark for the rest of its paragraph. Cut at
// its head or middle, a paragraph too long for Pango's units on one line is
// handed over as its start and end alone, each far wider than a line.
LastLine lastLine(TextEngine& engine, PangoLayout* layout, int index, std::int64_t top, const std::string& characters, std::size_t layoutStart,
    std::size_t lead, std::size_t laidOut, const AttributedString* attributed, const TextStyle& style);

} // namespace ruvo::graphics
