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
// where the shaper says the glyphs on either side are those of the run
// uncut (no ligature, kerning or other glyph joins them), so that a cut run
// draws as the same run uncut. Pango finds where a line ends in an item by
// measuring and shaping the rest of it afresh on every line, which costs the
// square of the item's length, and adds up its width in ints of 1/1024 point,
// which overflow past some two million points; in items of bounded length it
// stays linear and right. A text without such an item keeps its items.
std::vector<std::size_t> itemEnds(PangoContext* context, std::string_view characters, PangoAttrList* attributes);

} // namespace ruvo::graphics
