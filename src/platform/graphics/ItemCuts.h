#pragma once

// Internal to the text layout: includes Pango, so no public header may include it.

#include <pango/pango.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace ruvo::graphics {

// Where the items of a layout of the characters end inside the items longer
// than a few words that Pango makes of them with the attributes (a long
// paragraph, a token, a blob pasted into a title): every few characters,
// where the cut changes nothing Pango does with the item (its paragraphs
// run as the layout's automatic direction gives them, or left to right; its
// lines are wrapped within the width in Pango's units, or not: 0, and
// justified or not): the
// shaper says the glyphs on either side are those of the run uncut (no
// ligature, kerning or other glyph joins them), each piece starts with a
// character that chooses the item's font (not inside a run of spaces), and a
// piece of a script Pango breaks item by item (Thai's dictionary) breaks as
// the item whole. Pango finds where a line ends in an item by measuring and
// shaping the rest of it afresh on every line, which costs the square of the
// item's length, and adds up its width in ints of 1/1024 point, which
// overflow past some two million points; in items of bounded length it stays
// linear and right. A text without such an item keeps its items.
std::vector<std::size_t> itemEnds(PangoContext* context, std::string_view characters, PangoAttrList* attributes, bool autoDirection, int width, bool justified);

} // namespace ruvo::graphics
