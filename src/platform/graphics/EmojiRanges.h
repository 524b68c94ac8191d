#pragma once

// Internal to the text layout.

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::graphics {

// The byte ranges of the text's emoji in their colour presentation: a
// character shown as emoji by default or asked to be (U+FE0F, a skin tone, a
// keycap), with its selectors, skin tone, keycap, tags and the emoji joined to
// it. Pango picks their font like any other character's, so fonts with
// black-and-white faces of some (DejaVu Sans) would come first.
std::vector<std::pair<std::size_t, std::size_t>> emojiRanges(std::string_view text);

} // namespace ruvo::graphics
