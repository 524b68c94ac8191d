#pragma once

// Internal to the text layout: includes Pango, so no public header may include it.

#include <ruvo/platform/graphics/TextStyle.h>

#include <pango/pango.h>

#include <optional>
#include <string_view>

namespace ruvo::graphics {

// How the paragraphs of the text run, as Pango resolves them: each by its
// first strong character, else as the paragraph before it (the first: left to
// right, the context's direction).
struct ParagraphDirections {
    bool rightToLeft = false;
    bool leftToRight = false;
};

ParagraphDirections paragraphDirections(std::string_view text);

// Whether a paragraph's first strong character runs right to left; nothing
// for a paragraph without one.
std::optional<bool> runsRightToLeft(std::string_view paragraph);

// Pango mirrors a left or right alignment in a paragraph that runs right to
// left; a label's alignment stays on its side whatever the direction of its
// text, and the natural one (a justified text's last line too) is the left,
// as the app's layout runs left to right. A text whose paragraphs all run
// right to left is given the mirrored alignment; one whose paragraphs differ is
// laid out with the base direction left to right throughout.
void setLayoutAlignment(PangoLayout* layout, TextAlignment alignment, const ParagraphDirections& directions);

} // namespace ruvo::graphics
