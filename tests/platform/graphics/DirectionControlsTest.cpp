#include "platform/graphics/DirectionControls.h"
#include "platform/graphics/TextPreparation.h"

#include <gtest/gtest.h>
#include <unicode/ubidi.h>
#include <unicode/unistr.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

using namespace ruvo::graphics;

namespace {

std::string times(std::string_view piece, int count)
{
    std::string text;
    for (int index = 0; index < count; ++index)
        text += piece;
    return text;
}

std::string settled(std::string text)
{
    settleDirectionControls(text, 0, text.size());
    return text;
}

// The embedding levels a correct bidi algorithm (ICU's) gives the
// characters of a paragraph that are not direction controls, in order.
std::vector<int> levelsOf(const std::string& paragraph, bool rightToLeft)
{
    const auto text = icu::UnicodeString::fromUTF8(paragraph);
    UErrorCode status = U_ZERO_ERROR;
    auto* bidi = ubidi_open();
    ubidi_setPara(bidi, text.getBuffer(), text.length(), rightToLeft ? 1 : 0, nullptr, &status);
    std::vector<int> levels;
    for (int index = 0; U_SUCCESS(status) && index < text.length(); index = text.moveIndex32(index, 1)) {
        if (!isDirectionControl(text.char32At(index)) && text.char32At(index) != 0x206A)
            levels.push_back(ubidi_getLevelAt(bidi, index));
    }
    EXPECT_TRUE(U_SUCCESS(status));
    ubidi_close(bidi);
    return levels;
}

// Whether the bidi algorithm ignores any control of the paragraph for its depth.
bool overflows(const std::string& paragraph, bool rightToLeft)
{
    DirectionControls controls(paragraph, rightToLeft);
    for (std::size_t at = 0; at < paragraph.size(); at = codePointAt(paragraph, at).second) {
        if (controls.take(at))
            return true;
    }
    return false;
}

} // namespace

// An FSI runs as the isolate its first strong character opens, those of
// nested isolates not counted, up to its matching PDI or the paragraph's end:
// the system's library reads past the matching PDI.
TEST(DirectionControls, AFirstStrongIsolateBecomesTheIsolateItOpens)
{
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        { "Hebrew first", "\u2068\u05D0a\u2069", "\u2067\u05D0a\u2069" },
        { "Latin first", "\u2068a\u05D0\u2069", "\u2066a\u05D0\u2069" },
        { "a number, then Hebrew", "\u20681 \u05D0\u2069", "\u20671 \u05D0\u2069" },
        { "Hebrew only in a nested isolate", "\u2068\u2067\u05D0\u2069 1\u2069", "\u2066\u2067\u05D0\u2069 1\u2069" },
        { "Hebrew only past its matching PDI", "\u20681\u2069 \u2066\u05D0\u2069", "\u20661\u2069 \u2066\u05D0\u2069" },
        { "left open, Arabic later", "\u2068 1 \u0645", "\u2067 1 \u0645" },
        { "nested, each by its own", "\u2068\u05D0\u2068a\u2069\u2069", "\u2067\u05D0\u2066a\u2069\u2069" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(settled(c.text), c.expected);
    }
}

// A control the algorithm ignores for the depth it would reach becomes an
// ignorable of the same length; what it does not ignore stays. The settled
// paragraph resolves as the bidi algorithm (ICU's) resolves the paragraph,
// and the system's library meets no control past its deepest level in it,
// in either direction.
TEST(DirectionControls, ControlsPastTheDeepestLevelBecomeIgnorables)
{
    const std::string deep = times("\u202A", 62);
    EXPECT_EQ(settled(deep + "a\u202B\u05D0\u202C\u202C"), deep + "a\u202B\u05D0\u202C\u202C") << "level 125 from a right-to-left paragraph";
    EXPECT_EQ(settled(deep + "\u202Aa\u202C"), deep + "\u206Aa\u206A") << "past it: the LRE and the PDF that closes it";
    EXPECT_EQ(settled("\u2066a\u2069" + deep + "\u202E\u2066aa\u2069a"), "\u2066a\u2069" + deep + "\u202E\u206Aaa\u206Aa") << "an isolate past it, and its PDI";
    EXPECT_EQ(settled(deep + "\u2067\u202Ba\u202C\u2069"), deep + "\u2067\u206Aa\u206A\u2069") << "an RLI to 125, an RLE in it past it";
    EXPECT_EQ(settled("a\u202Bb"), "a\u202Bb") << "shallow";

    // Seeded paragraphs of letters, numbers, spaces and controls, opened
    // more often than closed, a few hundred deep.
    const char* pieces[] = { "a", "b", "\u05D0", "\u0645", "1", "23", " ", "(", ")", "\u202A", "\u202B", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068",
        "\u202A", "\u2066", "\u202C", "\u2069", "\u200E", "\u200F" };
    std::mt19937 random(2024);
    for (int index = 0; index < 200; ++index) {
        std::string paragraph;
        for (std::size_t length = 100 + random() % 2000; paragraph.size() < length;)
            paragraph += pieces[random() % std::size(pieces)];
        SCOPED_TRACE(paragraph);
        const auto settledParagraph = settled(paragraph);
        ASSERT_EQ(settledParagraph.size(), paragraph.size());
        // Settled as deep as a right-to-left paragraph reaches: a
        // left-to-right one, a level shallower, may lose a control that
        // would reach the deepest level from there.
        EXPECT_FALSE(overflows(settledParagraph, false));
        EXPECT_FALSE(overflows(settledParagraph, true));
        EXPECT_EQ(levelsOf(settledParagraph, true), levelsOf(paragraph, true));
    }
}
