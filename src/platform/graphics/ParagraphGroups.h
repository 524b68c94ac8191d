#pragma once

// Internal to the text layout.

#include <cstddef>
#include <string_view>
#include <vector>

namespace ruvo::graphics {

// A run of whole paragraphs of a text, laid out on its own: from the start
// of its first paragraph to the end of its last, its last line break left
// out (laid out, it would add an empty line).
struct ParagraphGroup {
    std::size_t start = 0;
    std::size_t end = 0;
    // Its first paragraph has no strong character of its own and runs as the
    // paragraph before it, where alone it would run as the group's first
    // strong character: laid out in a context that runs right to left (it
    // has no strong character), or after a direction mark (none, or Pango's
    // left-to-right or right-to-left mark).
    bool rightToLeft = false;
    std::string_view mark;
};

// The groups of paragraphs a text (prepared for Pango) is laid out in, in
// order; one for a text of a few paragraphs, one (empty) for an empty text.
// Pango counts the characters from its text's start for each paragraph it
// lays out, which costs the square of a text of many paragraphs; in groups
// of a bounded number of short paragraphs it stays linear. The text's
// paragraphs run each in its own direction (else all left to right, and no
// group needs a mark).
std::vector<ParagraphGroup> paragraphGroups(std::string_view characters, bool byParagraph);

} // namespace ruvo::graphics
