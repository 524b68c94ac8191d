#pragma once

// Internal to the text layout.

#include <cstddef>
#include <string_view>
#include <vector>

namespace ruvo::graphics {

// Where the layout's items end inside the runs of characters with no line
// break between them that are longer than any word (a token, a blob pasted
// into a title): every few characters. Pango finds where a line ends in such
// a run by measuring and shaping the rest of its item afresh on every line,
// which costs the square of the run's length; in items of bounded length it
// stays linear. A text without such a run keeps its items.
std::vector<std::size_t> itemEnds(std::string_view characters);

} // namespace ruvo::graphics
