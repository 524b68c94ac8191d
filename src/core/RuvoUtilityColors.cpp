/*
 * Turns the host's colour texts into colours. colorFromHex normalises the text, reads its hex
 * digits into one number and splits that into red, green and blue; primaryColor feeds it the
 * current RUVO_COLOR_PRIMARY.
 */
#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/text/Unicode.h>

#include <cstdint>

namespace ruvo {

namespace {

std::size_t codePoints(std::string_view text)
{
    std::size_t count = 0;
    // UTF-8 continuation bytes look like 10xxxxxx, so skipping them counts characters: "é" is two
    // bytes but counts as 1.
    for (unsigned char byte : text)
        count += (byte & 0xC0) != 0x80;
    return count;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

graphics::Color RuvoUtility::colorFromHex(std::string_view hex)
{
    std::string text = text::Unicode::uppercased(text::Unicode::trimmed(hex));
    if (text.starts_with('#'))
        text.erase(0, 1);
    // Counted after the "#" is gone, so "#FF8000" and "ff8000" both pass, while the short form
    // "#F80" gives gray.
    if (codePoints(text) != 6)
        return graphics::Color::gray();

    std::uint32_t value = 0;
    for (char c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            break;
        // Six digits fill 24 bits at most: "FF8000" becomes 0xFF8000 and splits into 255, 128, 0.
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return graphics::Color::fromRGB(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
        static_cast<int>(value & 0xFF));
}

graphics::Color RuvoUtility::primaryColor()
{
    return colorFromHex(Ruvo::RUVO_COLOR_PRIMARY.get());
}

} // namespace ruvo
