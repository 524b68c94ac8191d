#pragma once

// Internal to the text layout: includes Pango, so no public header may include it.

#include <pango/pango.h>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::graphics {

// Where long items are cut: the ends of the items cut from them, in bytes of
// the characters.
struct ItemCuts {
    std::vector<std::size_t> ends;
    // The words that start where an item is cut between two words only its
    // tailoring (Thai's dictionary) tells apart, from there to the next
    // place a line may break: given to Pango as words, each keeps the break
    // that the pieces, tailored alone, lose at their ends.
    std::vector<std::pair<std::size_t, std::size_t>> words;
};

// Where the items of a layout of the characters end inside the items longer
// than a few words that Pango makes of them with the attributes (a long
// paragraph, a token, a blob pasted into a title): every few characters,
// where the cut changes nothing Pango does with the item (its paragraphs
// run as the layout's automatic direction gives them, or left to right; its
// lines are wrapped within the width in Pango's units, or not: 0, between
// words or any characters, and justified or not): the
// shaper says the glyphs on either side are those of the run uncut (no
// ligature, kerning or other glyph joins them), each piece starts with a
// character that chooses the item's font (not inside a run of spaces), and a
// piece of a script Pango breaks item by item (Thai's dictionary) breaks as
// the item whole. Pango finds where a line ends in an item by measuring and
// shaping the rest of it afresh on every line, which costs the square of the
// item's length, and adds up its width in ints of 1/1024 point, which
// overflow past some two million points; in items of bounded length it stays
// linear and right. A text without such an item keeps its items.
ItemCuts itemCuts(PangoContext* context, std::string_view characters, PangoAttrList* attributes, bool autoDirection, int width, bool byCharacter, bool justified);

} // namespace ruvo::graphics
