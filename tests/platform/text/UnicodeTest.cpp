/*
 * Checks the Unicode helpers for trimming, uppercasing, comparing and validating text held as
 * UTF-8 bytes.
 */
#include <ruvo/platform/text/Unicode.h>

#include <gtest/gtest.h>

using ruvo::text::Unicode;

TEST(Unicode, TrimsWhiteSpaceAndLineBreaksAtBothEnds)
{
    // White space includes the Unicode kinds, such as the no-break and ideographic spaces and the
    // line separator, but not the zero-width space. Inner space is kept, and invalid bytes pass
    // through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        { "  #ff8800 \n", "#ff8800" },
        { "\t\r\nx y\v\f", "x y" },
        { "\u00a0\u2028\u3000Asia/Kolkata\u0085\u2029\u202f", "Asia/Kolkata" },
        { " \n ", "" },
        { "", "" },
        { "inner  \n  kept", "inner  \n  kept" },
        { "\u200bzero width is no space\u200b", "\u200bzero width is no space\u200b" },
        { " \xff broken \xc3", "\xff broken \xc3" },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Unicode::trimmed(text), expected) << text;
}

TEST(Unicode, UppercasesWithFullCaseMapping)
{
    EXPECT_EQ(Unicode::uppercased("ff8800"), "FF8800");
    // The result can have more letters than the input, so uppercasing cannot go character by
    // character in place.
    EXPECT_EQ(Unicode::uppercased("straße"), "STRASSE");
    // The i becomes a plain I, not the dotted capital of Turkish.
    EXPECT_EQ(Unicode::uppercased("istanbul çay"), "ISTANBUL ÇAY");
    EXPECT_EQ(Unicode::uppercased("ǆ"), "Ǆ");
}

TEST(Unicode, ComparesByCanonicalEquivalence)
{
    EXPECT_TRUE(Unicode::canonicallyEqual("caf\u00e9", "cafe\u0301"));
    // The angstrom sign equals A with a combining ring.
    EXPECT_TRUE(Unicode::canonicallyEqual("\u212b", "A\u030a"));
    // A dot above and a dot below sit on different sides of the letter, so their order carries no
    // meaning and both spellings are equal.
    EXPECT_TRUE(Unicode::canonicallyEqual("q\u0307\u0323", "q\u0323\u0307"));
    EXPECT_FALSE(Unicode::canonicallyEqual("cafe", "caf\u00e9"));
    // Compatibility forms are not the same text.
    EXPECT_FALSE(Unicode::canonicallyEqual("\ufb01", "fi"));
    EXPECT_FALSE(Unicode::canonicallyEqual("Ruvo", "ruvo"));
}

TEST(Unicode, TellsWellFormedUTF8)
{
    // The pairs hold std::string rather than pointers so that the text with a NUL inside keeps its
    // full length of 3. The NUL is valid, as is empty text.
    const std::pair<std::string, bool> cases[] = {
        { "203.0.113.7\n", true },
        { "", true },
        { "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", true },
        { std::string("a\0b", 3), true },
        { "caf\xe9", false },          // Latin-1
        { "\xc3", false },             // cut short
        { "\xc0\xaf", false },         // overlong
        { "\xed\xa0\x80", false },     // a surrogate
        { "\xf4\x90\x80\x80", false }, // beyond U+10FFFF
        { "\xff\xfe", false },
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(Unicode::isValidUTF8(text), valid) << testing::PrintToString(text);
}
