#pragma once

#include <ruvo/platform/graphics/AttributedString.h>
#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/graphics/Font.h>

namespace ruvo::graphics {

// How the lines of a text that does not fit end, as a label's line break mode says.
enum class LineBreakMode {
    WordWrapping, // lines break between words (a word longer than a line, between characters); lines past the last are not shown
    CharWrapping, // lines break between any two characters
    Clipping, // one line runs on, cut at the box's edge; several wrap as words do
    TruncatingHead, // wrapped as words; the last line shown starts with "…"
    TruncatingTail, // ... ends with "…"
    TruncatingMiddle, // ... has "…" in its middle
};

// The look of a text where its runs say nothing: the font, colour and
// alignment of a label, its line limit (0: none) and line break mode.
struct TextStyle {
    Font font = Font::system(17);
    Color color = Color::black();
    TextAlignment alignment = TextAlignment::Natural;
    int numberOfLines = 0;
    LineBreakMode lineBreakMode = LineBreakMode::WordWrapping;
};

} // namespace ruvo::graphics
