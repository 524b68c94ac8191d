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
};

// The groups of paragraphs a text (prepared for Pango) is laid out in, in
// order; one for a text of a few paragraphs, one (empty) for an empty text.
// Pango counts the characters from its text's start for each paragraph it
// lays out, which costs the square of a text of many paragraphs; in groups
// of a bounded number of short paragraphs it stays linear. A group of
// paragraphs that all run right to left starts at a paragraph with a
// strong character: laid out alone, a paragraph without one takes the
// direction of the one before it, where it is, else the left-to-right
// context's.
std::vector<ParagraphGroup> paragraphGroups(std::string_view characters, bool allRightToLeft);

} // namespace ruvo::graphics
