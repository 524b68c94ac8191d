#pragma once

// Internal to the text layout: includes Pango, so no public header may include it.

#include <ruvo/platform/graphics/TextStyle.h>

#include <pango/pango.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace ruvo::graphics {

// How the paragraphs of the text run, as Pango resolves them: each by its
// first strong character, else as the paragraph before it (those before the
// first that has one: as the text's first strong character, else left to
// right, the context's direction).
struct ParagraphDirections {
    bool rightToLeft = false;
    bool leftToRight = false;
};

ParagraphDirections paragraphDirections(std::string_view text);

// Whether a paragraph's first strong character runs right to left; nothing
// for a paragraph without one.
std::optional<bool> runsRightToLeft(std::string_view paragraph);

// The byte offset past a text's first strong character; nothing for a text
// without one.
std::optional<std::size_t> pastFirstStrong(std::string_view text);

// Pango mirrors a left or right alignment in a paragraph that runs right to
// left; a label's alignment stays on its side whatever the direction of its
// text, and the natural one (a justified text's last line too) is the left,
// as the app's layout runs left to right. A text whose paragraphs all run
// right to left is given the mirrored alignment; one whose paragraphs differ is
// laid out with the base direction left to right throughout, but centred,
// each paragraph in its own direction.
void setLayoutAlignment(PangoLayout* layout, TextAlignment alignment, const ParagraphDirections& directions);

// Whether the layout of the text in that alignment runs each paragraph in its
// own direction (else all left to right).
bool runsByParagraph(TextAlignment alignment, const ParagraphDirections& directions);

} // namespace ruvo::graphics
