#include "platform/graphics/ItemCuts.h"

#include <pango/pango.h>

namespace ruvo::graphics {

namespace {

// Whether an item may end before the character: not inside a character's
// cluster, nor where shaping joins it to the one before (a mark, a joiner, a
// variation selector, a consonant after a virama).
bool mayEndItemBefore(const PangoLogAttr& attributes, gunichar before, gunichar c)
{
    const auto type = g_unichar_type(c);
    return attributes.is_cursor_position && !g_unichar_iszerowidth(c) && type != G_UNICODE_SPACING_MARK
        && before != 0x200D && before != 0x200C && g_unichar_combining_class(before) != 9;
}

// Where the layout's items end inside the runs of characters with no line
// break between them that are longer than any word (a token, a blob pasted
// into a title): every kItemLength characters or soon after. Pango finds where
// a line ends in such a run by measuring and shaping the rest of its item
// afresh on every line, which costs the square of the run's length; in items
// of bounded length it stays linear. Shaping keeps its context across an
// item's end; what joins the characters on either side (kerning, a ligature)
// is lost, unseen in such a run. A text without such a run keeps its items.
constexpr std::size_t kLongRun = 256;
constexpr std::size_t kItemLength = 32;

} // namespace

std::vector<std::size_t> itemEnds(std::string_view characters)
{
    std::vector<std::size_t> ends;
    // A character takes a byte at least.
    if (characters.size() <= kLongRun)
        return ends;
    const auto count = static_cast<std::size_t>(g_utf8_strlen(characters.data(), static_cast<gssize>(characters.size())));
    std::vector<PangoLogAttr> attributes(count + 1);
    pango_get_log_attrs(characters.data(), static_cast<int>(characters.size()), 0, pango_language_from_string("en"),
        attributes.data(), static_cast<int>(attributes.size()));
    // The start of the run (characters) and each character's byte offset,
    // kept for the run that is read.
    std::size_t runStart = 0;
    std::vector<std::size_t> offsets;
    std::vector<gunichar> codes;
    auto cutRun = [&](std::size_t runEnd) {
        if (runEnd - runStart <= kLongRun)
            return;
        std::size_t last = runStart;
        for (auto at = runStart + kItemLength; at < runEnd; ++at) {
            if (at - last < kItemLength || !mayEndItemBefore(attributes[at], codes[at - runStart - 1], codes[at - runStart]))
                continue;
            ends.push_back(offsets[at - runStart]);
            last = at;
        }
    };
    const char* at = characters.data();
    for (std::size_t index = 0; index < count; ++index, at = g_utf8_next_char(at)) {
        if (attributes[index].is_line_break || attributes[index].is_mandatory_break) {
            cutRun(index);
            runStart = index;
            offsets.clear();
            codes.clear();
        }
        offsets.push_back(static_cast<std::size_t>(at - characters.data()));
        codes.push_back(g_utf8_get_char(at));
    }
    cutRun(count);
    return ends;
}

} // namespace ruvo::graphics
