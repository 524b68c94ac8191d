#pragma once

#include <ruvo/platform/graphics/AttributedString.h>
#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/graphics/TextStyle.h>

#include <memory>
#include <string_view>

typedef struct _cairo cairo_t;

namespace ruvo::graphics {

// A text laid out in lines by the text engine (Pango, with the fonts of the
// font table), as a label shows it in a box: wrapped within the box's width
// (0: unbounded, one line per line break: "\n", "\r\n", "\r", U+2028 and
// U+2029 alike), at most the style's number of lines and, when a height is
// given, the lines that fit in it (at least one); the last line shown, when
// text follows it in whichever paragraph, ends as the line break mode says.
// A control character other than a tab or a line break (a form feed, a
// vertical tab, NEL) is white space, a space for each of its bytes, never a
// box of its code.
// An attributed text is laid out and drawn run by run: fonts and sizes,
// bold, italic, underline, colours, links (blue unless coloured). The same
// object measures (size) and draws (GraphicsContext::drawText), so a text
// drawn in the box it was measured to fit is drawn whole. Any thread.
// The cost grows with the text's length, whatever its shape: many short
// paragraphs are laid out in groups, and a long run of characters, words or
// not, is shaped in pieces cut only where the shaper says its glyphs stay
// those of the run whole. A box of a few lines lays out the start of a long
// text, as much as its lines need, and shows what the whole would.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style, double width = 0, double height = 0);
    TextLayout(const AttributedString& text, const TextStyle& style, double width = 0, double height = 0);
    ~TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;

    // The box the shown lines take, in points rounded up to whole points (no
    // wider than the width given); nothing for an empty text.
    Size size() const;
    // The box the shown lines take when drawn from `topLeft`: aligned within
    // the width given, as they are drawn.
    Rect frame(Point topLeft) const;
    int lineCount() const;
    // Whether some of the text is not shown: truncated with "…", lines past
    // the last shown, or a clipped line running past the width.
    bool isTruncated() const;
    // Characters no installed font has a glyph for (drawn as boxes), in what
    // was laid out: the whole text, or the start of it a box of a few lines
    // needs.
    int missingGlyphCount() const;
    // Where a text cursor stands before the character at a byte offset (the
    // text's length: after the last), in the box's coordinates: zero wide, a
    // line high. An offset past what a box of a few lines laid out stands
    // where that ends.
    Rect cursorRect(std::size_t offset) const;

private:
    friend class GraphicsContext;
    struct Lines;
    TextLayout(std::string_view text, const AttributedString* attributed, const TextStyle& style, double width, double height);
    // Draws the lines with their top-left corner at the point; the style's
    // colour where a run has none (black when clearing, as every fill).
    void draw(cairo_t* cr, Point topLeft, bool clearing) const;
    // How far the lines Pango laid out move across to stand aligned in the box.
    double shiftX() const;

    std::unique_ptr<Lines> m_lines;
};

} // namespace ruvo::graphics
