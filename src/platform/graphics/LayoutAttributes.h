#pragma once

// Internal to the text layout: includes Pango, so no public header may include it.

#include <ruvo/platform/graphics/AttributedString.h>
#include <ruvo/platform/graphics/TextStyle.h>

#include <pango/pango.h>

#include <cstddef>
#include <string>
#include <vector>

namespace ruvo::graphics {

class TextEngine;

// A layout's attributes, handed to Pango in the order of their starts: its
// list adds one at its end at once, and searches from its start for any
// other place.
class LayoutAttributes {
public:
    LayoutAttributes() = default;
    LayoutAttributes(const LayoutAttributes&) = delete;
    LayoutAttributes& operator=(const LayoutAttributes&) = delete;
    ~LayoutAttributes();

    void add(PangoAttribute* attribute, std::size_t start, std::size_t end);

    // A list of copies of them, for Pango to read.
    PangoAttrList* copies();
    // Hands them to the layout, which owns them from then on.
    void setOn(PangoLayout* layout);

private:
    void sort();

    std::vector<PangoAttribute*> m_attributes;
};

// Where the bytes of a text stand in the characters a layout is given: all of
// them, or the part the last line shown takes, after a direction mark of
// `shift` bytes. A run that reaches the part's end covers what is put after
// it too: the "…".
// A part of two pieces (the start and end of a long line cut in its middle)
// has an excerpt for each: a run that reaches the first's end stops at
// `reach`, where the second starts.
struct Excerpt {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t shift = 0;
    std::size_t reach = std::string::npos;
};

// The attributes of a text: the runs' (where the excerpt puts them), no
// hyphens, emoji in colour, no line break inside a grapheme nor after a
// direction mark before the first excerpt.
void addTextAttributes(LayoutAttributes& list, TextEngine& engine, const std::string& characters, const AttributedString* attributed, const TextStyle& style, const std::vector<Excerpt>& excerpts);

// The attributes of a layout of the characters: the text's, and the ends
// of its long items (its font, direction, width and justification set first).
void setAttributes(PangoLayout* layout, TextEngine& engine, const std::string& characters, const AttributedString* attributed, const TextStyle& style, const std::vector<Excerpt>& excerpts);

} // namespace ruvo::graphics
