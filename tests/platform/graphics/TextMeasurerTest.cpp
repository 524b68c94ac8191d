#include <ruvo/platform/graphics/FixedTextMeasurer.h>
#include <ruvo/platform/graphics/TextLayout.h>

#include "support/ThreadTime.h"

#include <gtest/gtest.h>

#include <string>

using namespace ruvo::graphics;

TEST(TextMeasurer, FixedModel)
{
    struct Case {
        const char* text;
        double size;
        double maxWidth;
        int maxLines;
        Size expected;
    };
    // System 16: glyphs 8 points wide, lines 20 points high; 270 points hold 33 glyphs.
    const Case cases[] = {
        { "", 16, 270, 0, { 0, 0 } },
        { "Hello", 16, 0, 0, { 40, 20 } },
        { "one two three", 10, 0, 0, { 65, 12 } },
        { "aaaa bbbb", 10, 45, 0, { 45, 12 } }, // exact fit stays on one line
        { "aaaa bbbb", 10, 44, 0, { 20, 24 } },
        { "a\nbb\nccc", 10, 0, 0, { 15, 36 } },
        { "abcdefghij", 10, 20, 0, { 20, 36 } }, // a long word breaks by characters
        { "aaaa bbbb cccc", 10, 20, 2, { 20, 24 } },
        { "\xE2\x82\xB9" "10", 10, 0, 0, { 15, 12 } }, // code points, not bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextStyle style { .font = Font::system(c.size), .numberOfLines = c.maxLines };
        EXPECT_EQ(FixedTextMeasurer().measure(c.text, style, c.maxWidth), c.expected);
    }
}

TEST(TextMeasurer, InstalledMeasurerReplacesTheEngine)
{
    const TextStyle style { .font = Font::system(16) };
    TextMeasurer::install(std::make_shared<FixedTextMeasurer>());
    EXPECT_EQ(TextMeasurer::current().measure("Hello", style, 0), (Size { 40, 20 }));
    TextMeasurer::install(nullptr);
    EXPECT_EQ(TextMeasurer::current().measure("Hello", style, 0), TextLayout("Hello", style).size()) << "the engine's layout";
}

TEST(TextMeasurer, ALongListIsShapedOnceAndMeasuredAgainFromWhatWasKept)
{
    // The texts of a list of a few thousand cards, measured on a first load and on a reload.
    const TextStyle style { .font = Font::system(15), .numberOfLines = 0 };
    // Counted in the thread's time on a core, which other processes do not lengthen.
    auto pass = [&] {
        const double start = ruvo::test::threadSeconds();
        for (int card = 0; card < 6000; ++card)
            TextMeasurer::current().measure("Win up to " + std::to_string(card) + " coins with every order", style, 270);
        return ruvo::test::threadSeconds() - start;
    };
    const auto firstLoad = pass();
    const auto reload = pass();
    // Shaping a text costs tens of microseconds, finding its size a fraction of one.
    EXPECT_LT(reload * 10, firstLoad);
}
