/*
 * Rewrites a copy of the text into a form Pango can take, then answers byte-offset questions about
 * it. A first pass makes the bytes valid UTF-8, a second replaces line breaks and controls, a
 * third settles direction controls by paragraph; each relies on the one before.
 */
#include "platform/graphics/TextPreparation.h"

#include "platform/graphics/DirectionControls.h"

#include <ruvo/platform/text/Unicode.h>

#include <glib.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace ruvo::graphics {

namespace {

// Pango's paragraph delimiter as long in bytes as a line break.
std::string_view paragraphDelimiter(std::size_t length)
{
    switch (length) {
    case 1:
        return "\n";
    case 2:
        return "\r\n";
    default:
        return "\u2029";
    }
}

} // namespace

std::string usableText(std::string_view text)
{
    std::string out(text);
    const char* end = out.data() + out.size();
    const char* at = out.data();
    while (at < end) {
        const char* bad = nullptr;
        if (g_utf8_validate(at, end - at, &bad))
            break;
        const auto index = static_cast<std::size_t>(bad - out.data());
        out[index] = *bad == '\0' ? ' ' : '?';
        at = out.data() + index + 1;
    }
    for (std::size_t index = 0; index < out.size();) {
        const auto byte = static_cast<unsigned char>(out[index]);
        // A line break starts with one of these bytes.
        const auto length = byte == '\n' || byte == '\r' || byte == 0xE2 ? text::Unicode::lineBreakLength(out, index) : 0;
        if (length > 0) {
            out.replace(index, length, paragraphDelimiter(length));
            index += length;
            continue;
        }
        // Reading `index + 1` below stays inside the text, since valid UTF-8 has a continuation
        // byte after C2.
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            out[index] = ' ';
        else if (byte == 0xC2 && static_cast<unsigned char>(out[index + 1]) < 0xA0)
            out.replace(index, 2, "  ");
        ++index;
    }
    if (hasDirectionControl(out)) {
        for (std::size_t start = 0;;) {
            const auto end = paragraphEnd(out, start);
            if (hasDirectionControl(std::string_view(out).substr(start, end - start)))
                settleDirectionControls(out, start, end);
            if (end == out.size())
                break;
            // `end` was found before settling, so settling must keep the paragraph's byte length.
            // After a final line break, one empty paragraph ends the loop.
            start = end + text::Unicode::lineBreakLength(out, end);
        }
    }
    return out;
}

std::size_t paragraphEnd(std::string_view text, std::size_t from)
{
    for (auto at = from; at < text.size(); ++at) {
        // A line break starts with one of these bytes.
        const auto byte = static_cast<unsigned char>(text[at]);
        if ((byte == '\n' || byte == '\r' || byte == 0xE2) && text::Unicode::lineBreakLength(text, at) > 0)
            return at;
    }
    return text.size();
}

std::size_t paragraphStart(std::string_view text, std::size_t at)
{
    // The text's line breaks are Pango's delimiters: "\n", "\r\n" and U+2029.
    for (auto before = std::min(at, text.size()); before > 0; --before) {
        const auto byte = static_cast<unsigned char>(text[before - 1]);
        // The "\n" test covers "\r\n" as well. A9 also ends other characters, so all three bytes
        // of U+2029 (E2 80 A9) are compared.
        if (byte == '\n' || (byte == 0xA9 && before >= 3 && text.substr(before - 3, 3) == "\u2029"))
            return before;
    }
    return 0;
}

std::size_t characterStart(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    // In "é" (C3 A9), offset 1 moves back to 0, while 2, the text's size, stays.
    while (offset > 0 && offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
        --offset;
    return offset;
}

std::pair<UChar32, std::size_t> codePointAt(std::string_view text, std::size_t at)
{
    UChar32 c = 0;
    auto length = static_cast<std::int32_t>(text.size());
    auto index = static_cast<std::int32_t>(at);
    // The macro reads the first byte unchecked, so `at` must be below the text's size.
    U8_NEXT_OR_FFFD(text.data(), index, length, c);
    return { c, static_cast<std::size_t>(index) };
}

} // namespace ruvo::graphics
