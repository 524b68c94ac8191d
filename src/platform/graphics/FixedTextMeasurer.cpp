#include <ruvo/platform/graphics/FixedTextMeasurer.h>

#include <ruvo/platform/text/Unicode.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ruvo::graphics {

namespace {

std::size_t codePoints(std::string_view text)
{
    // Counts the bytes that don't continue a UTF-8 sequence (those are 10xxxxxx).
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    // Adjacent separators give an empty part between them, so wrappedLines still counts each space
    // of a row.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// The text between its line breaks.
std::vector<std::string_view> paragraphs(std::string_view text)
{
    std::vector<std::string_view> found;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto length = text::Unicode::lineBreakLength(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        found.push_back(text.substr(start, at - start));
        at += length;
        start = at;
    }
    // Added even when empty: a text that ends in a line break has one more, empty line.
    found.push_back(text.substr(start));
    return found;
}

// Lines one paragraph takes when wrapped at `perLine` characters.
int wrappedLines(std::string_view paragraph, std::size_t perLine, std::size_t& widest)
{
    int lines = 1;
    std::size_t used = 0;
    for (auto word : split(paragraph, ' ')) {
        auto length = codePoints(word);
        auto needed = used == 0 ? length : used + 1 + length;
        if (needed <= perLine) {
            used = needed;
        } else {
            if (used > 0)
                ++lines;
            // A word longer than a line breaks by characters.
            auto extra = length == 0 ? 0 : (length - 1) / perLine;
            // At 10 per line a word of 25 adds 2 lines and leaves 5 on the last; one of 20 adds 1
            // and leaves 10, hence the `length - 1`, which an empty word would make wrap around.
            lines += static_cast<int>(extra);
            used = length - extra * perLine;
            if (extra > 0)
                widest = perLine;
        }
        widest = std::max(widest, used);
    }
    return lines;
}

} // namespace

double FixedTextMeasurer::glyphWidth(const Font& font)
{
    return 0.5 * font.size;
}

double FixedTextMeasurer::lineHeight(const Font& font)
{
    return std::ceil(1.2 * font.size);
}

Size FixedTextMeasurer::measure(std::string_view text, const TextStyle& style, double maxWidth) const
{
    if (text.empty())
        return {};
    const auto glyph = glyphWidth(style.font);
    // A width of 0 or less means no wrapping. At size 16 a glyph is 8 wide, so a width of 100
    // takes 12 characters.
    const auto perLine = maxWidth > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(maxWidth / glyph))) : SIZE_MAX;
    int lines = 0;
    std::size_t widest = 0;
    for (auto paragraph : paragraphs(text)) {
        if (perLine == SIZE_MAX) {
            ++lines;
            widest = std::max(widest, codePoints(paragraph));
        } else {
            lines += wrappedLines(paragraph, perLine, widest);
        }
    }
    if (style.numberOfLines > 0)
        lines = std::min(lines, style.numberOfLines);
    return { static_cast<double>(widest) * glyph, lines * lineHeight(style.font) };
}

Size FixedTextMeasurer::measure(const AttributedString& text, const TextStyle& style, double maxWidth) const
{
    auto largest = style;
    auto first = true;
    for (const auto& run : text.runs()) {
        auto runFont = run.attributes.font.value_or(style.font);
        // The first run replaces the style's font even with a smaller one.
        if (first || runFont.size > largest.font.size)
            largest.font = runFont;
        first = false;
    }
    return measure(text.text(), largest, maxWidth);
}

} // namespace ruvo::graphics
