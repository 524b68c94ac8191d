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
    // Laid out after a right-to-left mark: its first paragraph has no strong
    // character of its own, in a text whose paragraphs all run right to left.
    bool afterMark = false;
};

// The groups of paragraphs a text (prepared for Pango) is laid out in, in
// order; one for a text of a few paragraphs, one (empty) for an empty text.
// Pango counts the characters from its text's start for each paragraph it
// lays out, which costs the square of a text of many paragraphs; in groups
// of a bounded number of short paragraphs it stays linear. Laid out
// alone, a paragraph without a strong character would take the left-to-right
// context's direction instead of the one before it: one that starts a group
// of a text whose paragraphs all run right to left is laid out after a mark.
std::vector<ParagraphGroup> paragraphGroups(std::string_view characters, bool allRightToLeft);

} // namespace ruvo::graphics
