#pragma once

// Internal to the text layout: includes Pango, so no public header may include it.

#include <ruvo/platform/graphics/AttributedString.h>
#include <ruvo/platform/graphics/TextStyle.h>

#include <pango/pango.h>

#include <cstddef>
#include <string>
#include <string_view>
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

// Pango works out a layout's tab width (eight spaces) and the cursor of an
// empty line from the attributes at its characters' start, which a part of
// the text has of its own (a group after the first, the last line shown).
// The characters of a layout whose first excerpt starts past the text's start
// start with these: a zero-width space in the text's first run, in a
// paragraph of its own, whose line is not shown.
constexpr std::string_view kTextStart = "\u200B\u2029";

// What a layout of the text from a byte offset starts with: kTextStart past
// the text's start.
std::string_view textStartBefore(std::size_t start);

// The attributes of a text: the runs' (where the excerpt puts them), no
// hyphens, emoji in colour, no line break inside a grapheme nor after a
// direction mark before the first excerpt.
void addTextAttributes(LayoutAttributes& list, TextEngine& engine, const std::string& characters, const AttributedString* attributed, const TextStyle& style, const std::vector<Excerpt>& excerpts);

// The attributes of a layout of the characters: the text's, its first run's
// on kTextStart (when the characters start with it), and the ends of its long
// items (its font, direction, width and justification set first).
void setAttributes(PangoLayout* layout, TextEngine& engine, const std::string& characters, const AttributedString* attributed, const TextStyle& style, const std::vector<Excerpt>& excerpts);

} // namespace ruvo::graphics
