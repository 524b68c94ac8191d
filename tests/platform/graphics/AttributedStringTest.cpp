/*
 * Edits ranges of an attributed text and checks the runs that result: an edit replaces just the
 * attribute it names, splits a run where it covers part of it, and joins neighbours that end up
 * equal.
 */
#include <ruvo/platform/graphics/AttributedString.h>

#include <gtest/gtest.h>

using namespace ruvo::graphics;

TEST(AttributedString, FontOverTheWholeRangeKeepsOtherAttributes)
{
    AttributedString text("Visit ");
    TextAttributes link;
    link.link = "https://example.com";
    link.color = Color::fromRGB(0, 0, 255);
    link.font = Font::boldSystem(12);
    text.append("here", link);
    text.append(" now");
    ASSERT_EQ(text.runs().size(), 3u);

    const auto avenir = Font::named("Avenir", 16);
    text.setFont(0, text.length(), avenir);
    // The font is now the same throughout, but the link and colour still set the middle run apart,
    // so nothing merges.
    ASSERT_EQ(text.runs().size(), 3u);
    for (const auto& run : text.runs())
        EXPECT_EQ(run.attributes.font, avenir);
    // "Visit " takes indices 0 to 5, so 7 falls inside "here".
    EXPECT_EQ(text.attributesAt(7).link, "https://example.com");
    EXPECT_EQ(text.attributesAt(7).color, Color::fromRGB(0, 0, 255));
    EXPECT_FALSE(text.attributesAt(0).link);
}

TEST(AttributedString, ChangingPartOfARunSplitsItAndEqualNeighboursMerge)
{
    AttributedString text("abcdef");
    text.setColor(2, 2, Color::white());
    ASSERT_EQ(text.runs().size(), 3u);
    EXPECT_EQ(text.runs()[1], (AttributedString::Run { 2, 2, { .color = Color::white() } }));
    text.setColor(0, 6, Color::black());
    EXPECT_EQ(text.runs().size(), 1u);
    text.setColor(4, 100, Color::white()); // clamped to the text
    EXPECT_EQ(text.runs().back(), (AttributedString::Run { 4, 2, { .color = Color::white() } }));
}
