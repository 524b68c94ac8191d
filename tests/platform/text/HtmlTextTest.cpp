/*
 * Checks the text and the styled runs that HTML fragments turn into. A helper writes an attributed
 * string as one line, with the styled parts in brackets, so that each case is a pair of strings.
 * Further tests compare the short way for plain text with the full parser, and feed in an external
 * entity, extreme nesting and bytes that are not UTF-8.
 */
#include "support/TextRuns.h"

#include <ruvo/platform/text/HtmlText.h>

#include <gtest/gtest.h>

using namespace ruvo::graphics;
using ruvo::text::HtmlText;

namespace {

// The runs as text: plain runs as they are, others as [text|attributes].
std::string describe(const AttributedString& text)
{
    // For "a<b>c</b>" this gives "a[c|b]". Each run's location and length are used as byte
    // positions in the text, so a run that cut a character in two would show here.
    std::string result;
    for (const auto& run : text.runs()) {
        const auto part = text.text().substr(run.location, run.length);
        const auto& attributes = run.attributes;
        if (attributes == TextAttributes {}) {
            result += part;
            continue;
        }
        result += "[" + part + "|" + ruvo::test::attributeFlags(attributes) + "]";
    }
    return result;
}

} // namespace

TEST(HtmlText, FragmentsGiveTheirTextAndRuns)
{
    // Blocks are separated by a single line break however deeply they nest, while each <br> adds
    // its own. White space collapses to one space, but a no-break space is kept. Each list counts
    // from 1 for itself, so an ordered list inside another list starts afresh. Table cells are
    // joined by tabs and rows by line breaks.
    const struct {
        // A link address is trimmed, and a blank one makes no link. In colours #0a0 is widened to
        // #00AA00; an unknown name or five digits leave the text plain, as does a background
        // colour. Inside a coloured link an inner colour replaces the outer one and the link
        // stays.
        const char* html;
        const char* expected;
    } cases[] = {
        { "<p>First</p><p>Second</p>", "First\nSecond" },
        { "Line one<br>Line two<br/><br>Line four", "Line one\nLine two\n\nLine four" },
        { "<div><div><p>Nested</p></div></div><h1>Title</h1>Tail", "Nested\n[Title|b]\nTail" },
        { "<p>Tom &amp; Jerry &lt;3 &quot;q&quot; &eacute; &#8377;100 &nbsp;x</p>", "Tom & Jerry <3 \"q\" é ₹100 \u00A0x" },
        { "  Lots   of\n\tspace  <b> here </b> ", "Lots of space [here|b]" },
        { "<ul><li>One</li><li> Two </li></ul><ol><li>First</li><li>Second</li></ol>", "• One\n• Two\n1. First\n2. Second" },
        { "<ul><li>Outer<ol><li>Inner</li></ol></li><li>Back</li></ul>", "• Outer\n1. Inner\n• Back" },
        { "<table><tr><td>A</td><td>B</td></tr><tr><th>C</th><td>D</td></tr></table>", "A\tB\nC\tD" },
        { "Visit <a href=\" https://example.com/x?a=1&amp;b=2 \">our site</a> now",
            "Visit [our site|link=https://example.com/x?a=1&b=2] now" },
        { "<a name=\"top\">anchor</a> <a href=\" \">empty</a>", "anchor empty" },
        { "<b>bold <i>both</i></b> <em>it</em> <strong>s</strong> <u>u</u>", "[bold |b][both|b,i] [it|i] [s|b] [u|u]" },
        { "<span style=\"font-size:12px; color: #FF8800 !important\">o</span><font color=\"#0a0\">g</font>"
          "<span style=\"background-color:#fff\">n</span><span style=\"COLOR:rgb(0, 0, 255)\">b</span>"
          "<font color=\"Red\">r</font><font color=\"nonsense\">x</font><span style=\"color:#12345\">y</span>",
            "[o|color=#FF8800][g|color=#00AA00]n[b|color=#0000FF][r|color=#FF0000]xy" },
        { "<font color=\"#FF0000\">red <a href=\"/x\">link <span style=\"color:#0000FF\">blue</span></a></font>",
            "[red |color=#FF0000][link |link=/x,color=#FF0000][blue|link=/x,color=#0000FF]" },
        { "<head><title>T</title><style>p{color:red}</style></head><body><script>alert('x')</script><p>Shown<!-- hidden --></p></body>",
            "Shown" },
        // Trailing line breaks go; leading ones from <br> stay.
        { "<p>Only</p>\n\n", "Only" },
        { "Text<br><br>", "Text" },
        { "<br>After", "\nAfter" },
        { "<p>a<br></p><p>b</p>", "a\nb" },
        // Whatever the document claims, the input is UTF-8.
        { "<meta charset=\"iso-8859-1\"><p>café ₹</p>", "café ₹" },
        // Malformed markup.
        { "<p>Unclosed <b>bold<p>Next</i> para", "Unclosed [bold|b]\nNext para" },
        { "</p></div>stray closers", "stray closers" },
        { "a < b & c > d", "a < b & c > d" },
        { "<p", "" },
        { "", "" },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(describe(HtmlText::attributedString(testCase.html)), testCase.expected) << testCase.html;
}

// Text without markup skips the parser: it must come out as the parser gives
// it inside an element that changes nothing.
TEST(HtmlText, PlainTextReadsAsTheParserReadsIt)
{
    // None of these contains '<' or '&', the characters that begin a tag or an entity. The '>' and
    // the quotes are there because on their own they are ordinary text.
    for (const char* plain : { "Win up to 100 coins", "  Lots   of\n\tspace \r\n here\f ", " ", "\n\n", "a > b",
             "'quoted' \"text\" ~!@#$%^*()_+{}|:?/=-`", "x" }) {
        const auto fast = HtmlText::attributedString(plain);
        // Compares whole attributed strings, so the runs must agree as well as the characters.
        EXPECT_EQ(fast, HtmlText::attributedString(std::string("<span>") + plain + "</span>")) << plain;
    }
}

TEST(HtmlText, ReadsNoExternalEntity)
{
    const auto text = HtmlText::attributedString("<!DOCTYPE html [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]><p>x&secret;y</p>");
    // On a usual Unix system that file has an entry for root, so the word would appear if the
    // entity had been read in.
    EXPECT_EQ(text.text().find("root"), std::string::npos);
    // The paragraph itself must survive, or the check above would pass on empty text.
    EXPECT_NE(text.text().find('x'), std::string::npos);
}

TEST(HtmlText, HostileInputGivesTextWithoutCrashing)
{
    // The parser stops at a nesting depth no real page reaches; what came before stays.
    std::string deep = "<p>intro</p>";
    // Opens 200000 nested elements and closes none of them.
    for (int i = 0; i < 100000; ++i)
        deep += "<div><b>";
    deep += "deep";
    EXPECT_EQ(HtmlText::attributedString(deep).text().substr(0, 5), "intro");

    // Not UTF-8: read somehow, never past the end.
    const auto latin = HtmlText::attributedString("caf\xE9 <b>ok</b> \xFF\xFE");
    // Only the ASCII part is checked, as the test leaves open what the invalid bytes turn into.
    EXPECT_NE(latin.text().find("caf"), std::string::npos);
}
