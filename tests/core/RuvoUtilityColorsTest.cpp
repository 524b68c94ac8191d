#include "core/LighterColor.h"
#include "core/RuvoUtility.h"

#include <gtest/gtest.h>

using namespace ruvo;
using graphics::Color;

TEST(ColorFromHex, ReadsSixHexDigitsAndFallsBackToGray)
{
    const struct {
        const char* text;
        Color expected;
    } cases[] = {
        { " #ff8800\n", Color::fromRGB(255, 136, 0) },
        { "FF8800", Color::fromRGB(255, 136, 0) },
        { "\t0a1B2c ", Color::fromRGB(0x0A, 0x1B, 0x2C) },
        { "abc", Color::gray() },
        { "", Color::gray() },
        { "#", Color::gray() },
        { "##FF8800", Color::gray() },
        { "FF88001", Color::gray() },
        // Only the length is checked; the digits are read up to the first that is none.
        { "ZZZZZZ", Color::fromRGB(0, 0, 0) },
        { "12ZZZZ", Color::fromRGB(0, 0, 0x12) },
        { "0x12AB", Color::fromRGB(0, 0, 0) },
        // Six characters, not six bytes: three two-byte letters are too short.
        { "ÄÄÄ", Color::gray() },
        { "ÄÄÄÄÄÄ", Color::fromRGB(0, 0, 0) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Color color = RuvoUtility::colorFromHex(c.text);
        EXPECT_EQ(color.hex(), c.expected.hex());
        EXPECT_EQ(color.alpha, 1);
    }
}

TEST(LighterColor, RaisesEachComponentUpToOneAndKeepsAlpha)
{
    const Color lifted = lighter({ 0.9, 0.5, -0.2, 0.4 }, 30);
    EXPECT_DOUBLE_EQ(lifted.red, 1.0);
    EXPECT_DOUBLE_EQ(lifted.green, 0.8);
    EXPECT_DOUBLE_EQ(lifted.blue, 0.1);
    EXPECT_DOUBLE_EQ(lifted.alpha, 0.4);
}
