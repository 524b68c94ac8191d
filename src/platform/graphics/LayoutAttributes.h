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

    // Hands them to the layout, which owns them from then on.
    void setOn(PangoLayout* layout);

private:
    std::vector<PangoAttribute*> m_attributes;
};

// Where the bytes of a text stand in the characters a layout is given: all of
// them, or the part the last line shown takes, after a direction mark of
// `shift` bytes. A run that reaches the part's end covers what is put after
// it too: the "…".
struct Excerpt {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t shift = 0;
};

// The attributes of a layout of the characters: the runs' (where the excerpt
// puts them), no hyphens, emoji in colour.
void setAttributes(PangoLayout* layout, TextEngine& engine, const std::string& characters, const AttributedString* attributed, const TextStyle& style, const Excerpt& excerpt);

} // namespace ruvo::graphics
