/*
 * Checks three text helpers of RuvoUtility: HTML turned into attributed text, share templates
 * filled with tournament figures, and a parameter read from a link. None of them needs a server or
 * start-up, so the tests are plain tables of input and expected output. Attributed text is first
 * flattened into a bracketed string, which lets one comparison cover the split into runs, their
 * text and their attributes.
 */
#include "core/RuvoUtility.h"
#include "core/TournamentShareFigures.h"
#include "support/TextRuns.h"

#include <gtest/gtest.h>

using namespace ruvo;
using graphics::AttributedString;
using graphics::Font;

namespace {

// The runs as text: [text|attributes] with the attributes other than the font.
std::string describeRuns(const AttributedString& text)
{
    // For instance, an underlined word gives "[under|u]" and a plain one "[under]", so a run split
    // in the wrong place shows up at once.
    std::string result;
    for (const auto& run : text.runs()) {
        const auto flags = test::attributeFlags(run.attributes);
        result += "[" + text.text().substr(run.location, run.length) + (flags.empty() ? "" : "|" + flags) + "]";
    }
    return result;
}

} // namespace

TEST(HtmlAttributedText, AvenirSixteenOverTheWholeTextKeepsLinksAndColours)
{
    const struct {
        const char* html;
        const char* runs;
    } cases[] = {
        { "<p>First</p><p>Second</p>", "[First\nSecond]" },
        { "One<br>Two", "[One\nTwo]" },
        { "Tom &amp; Jerry &#8377;100", "[Tom & Jerry ₹100]" },
        { "<ul><li>A</li><li>B</li></ul>", "[• A\n• B]" },
        { "Visit <a href=\"https://example.com/x\">our site</a>", "[Visit ][our site|link=https://example.com/x]" },
        { "<span style=\"color:#FF8800\">orange</span> <u>under</u>", "[orange|color=#FF8800][ ][under|u]" },
        // Bold and italic were faces of the HTML's fonts, which Avenir replaces.
        { "<b>bold</b> <i>it</i> plain", "[bold it plain]" },
        { "<p>Unclosed <b>bold <a href=\"https://e.com\">link", "[Unclosed bold ][link|link=https://e.com]" },
        { "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        const auto text = RuvoUtility::htmlAttributedText(c.html);
        EXPECT_EQ(describeRuns(text), c.runs);
        // The font is left out of the flattened text, so it is checked here run by run. Empty HTML
        // has no runs and passes without a check.
        for (const auto& run : text.runs())
            EXPECT_EQ(run.attributes.font, Font::named("Avenir", 16)) << text.text().substr(run.location, run.length);
    }
}

TEST(FillShareTemplate, FillsEveryPlaceholderFromTheFigures)
{
    const TournamentShareFigures all { .your_score = 1250, .your_rank = 3, .your_prize = 500, .your_prize_type = "Coins" };
    // Names match exactly, including case and spaces, and anything else in braces stays as
    // written. A figure that is not set becomes empty text, which leaves the spaces around it. A
    // filled-in value is not scanned again, so a prize type of "{score}" stays "{score}".
    const struct {
        const char* shareTemplate;
        TournamentShareFigures figures;
        const char* expected;
    } cases[] = {
        { "I scored {score} and ranked #{rank}!", all, "I scored 1250 and ranked #3!" },
        { "{prize} {prize_type}, {prize} again", all, "500 Coins, 500 again" },
        { "Join me in the tournament", all, "Join me in the tournament" },
        { "{Score} {score }", all, "{Score} {score }" },
        { "Rank {rank}, prize {prize} {prize_type}", { .your_score = 7 }, "Rank , prize  " },
        { "{prize_type}", { .your_prize_type = "{score}" }, "{score}" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shareTemplate);
        EXPECT_EQ(RuvoUtility::fillShareTemplate(c.shareTemplate, c.figures), c.expected);
    }
}

TEST(QueryParameter, TheFirstItemOfThatExactName)
{
    // No value and an empty value differ: "?quiz_id" gives none, "?quiz_id=" gives "". Percent
    // codes are decoded, a name within the path does not count, and a link that is not a URL (a
    // space in its path) gives none even though its query looks fine.
    const struct {
        const char* link;
        const char* name;
        std::optional<std::string> expected;
    } cases[] = {
        { "https://example.com/quiz?quiz_id=12&x=1", "quiz_id", "12" },
        { "https://example.com/quiz?quiz_id=12&quiz_id=13", "quiz_id", "12" },
        { "https://example.com/quiz?name=a%20b", "name", "a b" },
        { "https://example.com/quiz_id/12", "quiz_id", std::nullopt },
        { "https://example.com/quiz?Quiz_id=12", "quiz_id", std::nullopt },
        { "https://example.com/quiz?quiz_id", "quiz_id", std::nullopt },
        { "https://example.com/quiz?quiz_id=", "quiz_id", "" },
        { "https://example.com/quiz", "quiz_id", std::nullopt },
        { "https://example.com/a b?quiz_id=12", "quiz_id", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(RuvoUtility::queryParameter(c.link, c.name), c.expected);
    }
}
