/*
 * Finds the emoji of a UTF-8 text in one pass: a test of a character and the one after it decides
 * whether an emoji starts there, then an inner loop extends the range over what belongs to it. The
 * search goes on from the end of each range, so ranges come in text order and don't overlap.
 */
#include "platform/graphics/EmojiRanges.h"

#include "platform/graphics/TextPreparation.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace ruvo::graphics {

std::vector<std::pair<std::size_t, std::size_t>> emojiRanges(std::string_view text)
{
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    // Every emoji presentation has a character from U+2000 on: a lead byte from 0xE2.
    if (std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE2; }))
        return ranges;
    auto at = [&](std::size_t offset) { return offset < text.size() ? codePointAt(text, offset) : std::pair<UChar32, std::size_t> { 0, offset }; };
    auto has = [](UChar32 c, UProperty property) { return u_hasBinaryProperty(c, property) != 0; };
    for (std::size_t start = 0; start < text.size();) {
        const auto [c, next] = at(start);
        const auto following = at(next).first;
        // Digits have the emoji property too, so "1" alone gives no range: it needs U+FE0F or a
        // keycap behind it. U+FE0E asks for the text form.
        const bool emoji = (has(c, UCHAR_EMOJI_PRESENTATION) && following != 0xFE0E)
            || (has(c, UCHAR_EMOJI) && (following == 0xFE0F || following == 0x20E3))
            || (has(c, UCHAR_EMOJI_MODIFIER_BASE) && has(following, UCHAR_EMOJI_MODIFIER));
        if (!emoji) {
            start = next;
            continue;
        }
        std::size_t end = next;
        while (end < text.size()) {
            const auto [d, past] = at(end);
            if (d == 0xFE0F || d == 0x20E3 || has(d, UCHAR_EMOJI_MODIFIER) || (d >= 0xE0020 && d <= 0xE007F)) {
                end = past;
            } else if (d == 0x200D && has(at(past).first, UCHAR_EXTENDED_PICTOGRAPHIC)) {
                // The joiner is taken only together with the pictograph behind it; before anything
                // else it ends the range.
                end = at(past).second;
            } else if (has(c, UCHAR_REGIONAL_INDICATOR) && end == next && has(d, UCHAR_REGIONAL_INDICATOR)) {
                // `end == next` holds for the second indicator only, so four in a row make two
                // flags.
                end = past; // a flag: two regional indicators
            } else {
                break;
            }
        }
        ranges.emplace_back(start, end);
        start = end;
    }
    return ranges;
}

} // namespace ruvo::graphics
