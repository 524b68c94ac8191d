#include <ruvo/platform/graphics/FontTable.h>
#include <ruvo/platform/graphics/GraphicsContext.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/graphics/TextLayout.h>
#include <ruvo/platform/graphics/TextMeasurer.h>
#include <ruvo/platform/text/HtmlText.h>
#include <ruvo/platform/text/Unicode.h>

#include "platform/graphics/CairoSurface.h"
#include "platform/graphics/DirectionControls.h"
#include "platform/graphics/LayoutAttributes.h"
#include "platform/graphics/LineBoxes.h"
#include "platform/graphics/ParagraphDirections.h"
#include "platform/graphics/TextEngine.h"
#include "platform/graphics/TextPreparation.h"
#include "platform/graphics/Truncation.h"
#include "support/Subprocess.h"
#include "support/ThreadTime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace ruvo::graphics;
using ruvo::test::threadSeconds;

namespace {

const std::string kQuestion = "Which planet is known as the Red Planet?";

// Where a picture has ink: the bounding box of its pixels that are not transparent, in pixels.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

Ink inkOf(const Image& image, Rect within = { 0, 0, 1e9, 1e9 })
{
    Ink ink;
    for (int y = 0; y < image.pixelHeight(); ++y) {
        for (int x = 0; x < image.pixelWidth(); ++x) {
            if (image.pixelAt(x, y).alpha == 0 || !within.contains({ double(x), double(y) }))
                continue;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

std::shared_ptr<const Image> drawn(const TextLayout& layout, Size canvas, Point at = {}, double scale = 1)
{
    auto image = ImageRenderer(canvas, scale).image([&](GraphicsContext& context) { context.drawText(layout, at); });
    EXPECT_TRUE(image);
    return image;
}

long alphaSum(const Image& image)
{
    long sum = 0;
    for (int y = 0; y < image.pixelHeight(); ++y)
        for (int x = 0; x < image.pixelWidth(); ++x)
            sum += image.pixelAt(x, y).alpha;
    return sum;
}

// How far two pictures of one size differ: the sum of their alpha differences.
long alphaDifference(const Image& a, const Image& b)
{
    long sum = 0;
    for (int y = 0; y < a.pixelHeight(); ++y)
        for (int x = 0; x < a.pixelWidth(); ++x)
            sum += std::abs(a.pixelAt(x, y).alpha - b.pixelAt(x, y).alpha);
    return sum;
}

// Whether the last line of a picture of Latin text drawn at 2x, its top
// `top` points down, ends with "…": the last of its ink, as wide as a "…",
// is no taller than a dot (a letter's is).
bool endsWithEllipsis(const Image& picture, double top, const TextStyle& style)
{
    const auto dots = inkOf(*drawn(TextLayout("\u2026", style), { 40, 40 }, {}, 2));
    const auto line = inkOf(picture, { 0, 2 * top, 1e9, 1e9 });
    if (line.empty())
        return false;
    const auto end = inkOf(picture, { double(line.right - (dots.right - dots.left)), 2 * top, 1e9, 1e9 });
    return end.bottom - end.top <= dots.bottom - dots.top + 1;
}

// The piece repeated to at least that many bytes.
std::string repeatedTo(std::string_view piece, std::size_t length)
{
    std::string text;
    while (text.size() < length)
        text += piece;
    return text;
}

// A paragraph of Hebrew, Arabic and Latin words with a direction control
// among them every few words (embeddings, overrides, isolates and marks,
// opened far more often than closed), seeded: as a server's offer text may
// hold them, many times over.
std::string withDirectionControls(unsigned seed, std::size_t length)
{
    const char* words[] = { "\u05D4\u05D6\u05DE\u05D9\u05E0\u05D5", "\u05D7\u05D1\u05E8\u05D9\u05DD", "\u0645\u0628\u0631\u0648\u0643", "\u0644\u0642\u062F",
        "\u0631\u0628\u062D\u062A", "Win", "coins", "order", "500", "-7%", "(3)" };
    const char* controls[] = { "\u202A", "\u202B", "\u202D", "\u202E", "\u202C", "\u2066", "\u2067", "\u2068", "\u2069", "\u200E", "\u200F", "\u061C" };
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < length) {
        if (random() % 5 == 0)
            text += controls[random() % std::size(controls)];
        else
            text.append(words[random() % std::size(words)]).append(" ");
    }
    return text;
}

// The whole text in one Pango layout, with the text's own attributes and
// directions, wrapped within the width (0: unbounded), no item cut, no limit,
// laid out as in a process that laid out nothing before.
PangoLayout* oneLayoutOf(const std::string& characters, const TextStyle& style, double width, const AttributedString* attributed = nullptr)
{
    auto& engine = TextEngine::shared();
    auto* layout = pango_layout_new(engine.context());
    pango_layout_set_font_description(layout, engine.description(style.font, false, false));
    pango_layout_set_text(layout, characters.data(), static_cast<int>(characters.size()));
    LayoutAttributes attributes;
    addTextAttributes(attributes, engine, characters, attributed, style, { { 0, characters.size(), 0 } });
    attributes.setOn(layout);
    setLayoutAlignment(layout, style.alignment, paragraphDirections(characters));
    if (width > 0) {
        pango_layout_set_width(layout, boxUnits(width));
        pango_layout_set_wrap(layout, style.lineBreakMode == LineBreakMode::CharWrapping ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    }
    engine.layOut(layout);
    return layout;
}

// The text as Pango alone lays it out, in one layout with the text's own
// attributes and no item cut: its lines, size and picture, as a label of the
// style draws it where Pango aligns it (a width given, or one line).
struct LaidOutByPango {
    int lines = 0;
    Size size;
    std::shared_ptr<const Image> picture;
};

LaidOutByPango laidOutByPango(std::string_view text, const TextStyle& style, double width, Size canvas, double scale = 2)
{
    std::lock_guard lock(TextEngine::shared().mutex());
    auto* layout = oneLayoutOf(usableText(text), style, width);
    if (width > 0 && style.numberOfLines > 0 && truncates(style.lineBreakMode)) {
        pango_layout_set_ellipsize(layout, ellipsizeMode(style.lineBreakMode));
        pango_layout_set_height(layout, -style.numberOfLines);
    }
    LaidOutByPango laidOut;
    laidOut.lines = pango_layout_get_line_count(layout);
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    laidOut.size = { std::min(roundedUp(std::max(logical.width, ink.x + ink.width - logical.x)), width > 0 ? std::ceil(width) : 1e9), roundedUp(logical.height) };
    auto surface = CairoSurface::create(static_cast<int>(canvas.width * scale), static_cast<int>(canvas.height * scale), false);
    auto* cr = cairo_create(surface.get());
    cairo_scale(cr, scale, scale);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout);
    cairo_destroy(cr);
    g_object_unref(layout);
    laidOut.picture = surface.toImage(scale, false);
    return laidOut;
}

// Texts in scripts the interface's fonts lack: their characters fall back to
// other fonts, whose lines are of other heights.
struct ScriptText {
    const char* name;
    const char* text;
};
const ScriptText kScriptTexts[] = {
    { "Hindi", "\u0906\u091C \u0915\u093E \u0907\u0928\u093E\u092E: 500 \u0938\u093F\u0915\u094D\u0915\u0947 \u091C\u0940\u0924\u0947\u0902" },
    // A line in the taller Devanagari font over lines in the label's own.
    { "Hindi, then English", "\u0906\u091C \u0915\u093E \u0907\u0928\u093E\u092E \u091C\u0940\u0924\u0947\u0902 and earn 500 coins for every friend" },
    { "Tamil", "\u0B87\u0BA9\u0BCD\u0BB1\u0BC8\u0BAF \u0BAA\u0BB0\u0BBF\u0B9A\u0BC1: 500 \u0BA8\u0BBE\u0BA3\u0BAF\u0B99\u0BCD\u0B95\u0BB3\u0BCD" },
    { "Chinese", "\u606D\u559C\u4F60\u83B7\u5F97500\u91D1\u5E01\u5956\u52B1" },
    { "Arabic", "\u0645\u0628\u0631\u0648\u0643! \u0644\u0642\u062F \u0631\u0628\u062D\u062A 500 \u0639\u0645\u0644\u0629" },
    { "Hebrew", "\u05D4\u05D6\u05DE\u05D9\u05E0\u05D5 \u05D7\u05D1\u05E8\u05D9\u05DD \u05D5\u05E7\u05D1\u05DC\u05D5 500 \u05DE\u05D8\u05D1\u05E2\u05D5\u05EA \u05E2\u05DC \u05DB\u05DC \u05D4\u05D6\u05DE\u05E0\u05D4" },
    // A party popper, a thumb with a skin tone, a family of four joined.
    { "emoji", "Well done \U0001F389 \U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466" },
    { "emoji in words", "Well done \U0001F389\U0001F389 you won \U0001F3C6 and \U0001F44D\U0001F3FD more \U0001F381\U0001F381\U0001F381" },
};

// Laid out in a box of the size the measurer gives, as a label sized to fit
// is: the same size, nothing cut, every line drawn inside the box, and the box
// no larger than the text (ink comes near its far edge; a justified text's
// wrapped lines take the whole width, stretched where their spaces are). The
// picture, at 2x.
std::shared_ptr<const Image> expectDrawnWholeInTheMeasuredBox(const AttributedString& text, const TextStyle& style, double width)
{
    const auto measured = TextMeasurer::current().measure(text, style, width);
    const TextLayout layout(text, style, measured.width, measured.height);
    EXPECT_FALSE(layout.isTruncated());
    EXPECT_EQ(layout.size(), measured);
    constexpr double kMargin = 10;
    const auto picture = drawn(layout, { measured.width + 2 * kMargin, measured.height + 2 * kMargin }, { kMargin, kMargin }, 2);
    const auto ink = inkOf(*picture);
    EXPECT_FALSE(ink.empty());
    EXPECT_GE(ink.left, 2 * kMargin);
    EXPECT_GE(ink.top, 2 * kMargin);
    EXPECT_LT(ink.right, 2 * (kMargin + measured.width));
    EXPECT_LT(ink.bottom, 2 * (kMargin + measured.height));
    if (style.alignment != TextAlignment::Justified) {
        EXPECT_GT(ink.right, 2 * (kMargin + measured.width) - 8);
    }
    return picture;
}

// What breaks a line: "\n", the separators some editors write for a soft
// return, and carriage returns.
struct LineBreak {
    const char* name;
    std::string_view characters;
};
const LineBreak kLineBreaks[] = {
    { "newline", "\n" },
    { "line separator", "\u2028" },
    { "paragraph separator", "\u2029" },
    { "CR LF", "\r\n" },
    { "CR", "\r" },
};

} // namespace

TEST(TextLayout, WrapsWithinTheWidthAndBreaksLines)
{
    const TextStyle style { .font = Font::system(15) };
    const TextLayout oneLine(kQuestion, style);
    const double lineHeight = oneLine.size().height;
    EXPECT_EQ(oneLine.lineCount(), 1);
    EXPECT_GT(oneLine.size().width, 200);

    const TextLayout wrapped(kQuestion, style, 150);
    EXPECT_GE(wrapped.lineCount(), 2);
    EXPECT_LE(wrapped.size().width, 150);
    EXPECT_NEAR(wrapped.size().height, wrapped.lineCount() * lineHeight, wrapped.lineCount());
    EXPECT_FALSE(wrapped.isTruncated());

    EXPECT_EQ(TextLayout("Red\nPlanet", style).lineCount(), 2) << "a line break always breaks";
    // A word wider than the line breaks between characters, rather than running
    // past the width, with nothing added: its first line draws as its letters alone.
    const std::string word = "Supercalifragilisticexpialidocious";
    const TextLayout longWord(word, style, 80);
    EXPECT_GE(longWord.lineCount(), 3);
    EXPECT_LE(longWord.size().width, 80);
    std::size_t firstLine = 1;
    while (firstLine < word.size() && longWord.cursorRect(firstLine).y() == 0)
        ++firstLine;
    const auto firstLineInk = inkOf(*drawn(TextLayout(word, style, 80, lineHeight), { 100, 2 * lineHeight }));
    const auto lettersInk = inkOf(*drawn(TextLayout(word.substr(0, firstLine), style), { 100, 2 * lineHeight }));
    EXPECT_EQ(firstLineInk.right, lettersInk.right) << "no hyphen after " << word.substr(0, firstLine);

    // Character wrapping fills each line where word wrapping moves a whole word on.
    const TextStyle byCharacters { .font = style.font, .lineBreakMode = LineBreakMode::CharWrapping };
    EXPECT_GT(TextLayout(kQuestion, byCharacters, 150).size().width, wrapped.size().width);

    // A line limit cuts the lines past it; without a truncating mode no "…" is drawn.
    const TextStyle twoLines { .font = style.font, .numberOfLines = 2 };
    const TextLayout cut(kQuestion, twoLines, 100);
    EXPECT_EQ(cut.lineCount(), 2);
    EXPECT_TRUE(cut.isTruncated());
    EXPECT_NEAR(cut.size().height, 2 * lineHeight, 2);
    const auto picture = drawn(cut, { 120, 6 * lineHeight });
    EXPECT_LE(inkOf(*picture).bottom, cut.size().height) << "the third line is not drawn";

    // A box's height keeps the lines that fit in it.
    EXPECT_EQ(TextLayout(kQuestion, style, 100, 2.5 * lineHeight).lineCount(), 2);
    EXPECT_EQ(TextLayout("", style, 100).size(), (Size {}));
}

TEST(TextLayout, TruncatesWithAnEllipsisAsTheLineBreakModeSays)
{
    const std::string text = "Use your voucher on any grocery order";
    auto styled = [](LineBreakMode mode, int lines = 1) { return TextStyle { .font = Font::system(14), .numberOfLines = lines, .lineBreakMode = mode }; };
    const auto full = drawn(TextLayout(text, styled(LineBreakMode::TruncatingTail)), { 300, 24 });
    // The picture of a truncated line is that of the text it keeps with "…"
    // where the rest was: the nearest of all such texts, and near indeed (its
    // letters may sit a fraction of a pixel apart, one letter more or less is
    // far). In the middle Pango leaves a gap after the "…": only the ends are
    // held there.
    auto kept = [&](LineBreakMode mode) {
        const TextLayout truncated(text, styled(mode), 150);
        EXPECT_TRUE(truncated.isTruncated());
        EXPECT_LE(truncated.size().width, 150);
        const auto picture = drawn(truncated, { 300, 24 });
        std::string nearest;
        long nearestDifference = alphaSum(*picture);
        // The texts kept at the end, at the start, or at both about equally.
        auto shapeFits = [&](std::size_t head, std::size_t tail) {
            if (mode == LineBreakMode::TruncatingTail)
                return tail == 0;
            if (mode == LineBreakMode::TruncatingHead)
                return head == 0;
            return head + 4 > tail && tail + 4 > head;
        };
        for (std::size_t head = 0; head < text.size(); ++head) {
            for (std::size_t tail = 0; head + tail < text.size(); ++tail) {
                if (!shapeFits(head, tail))
                    continue;
                const auto candidate = text.substr(0, head) + "\u2026" + text.substr(text.size() - tail);
                const auto difference = alphaDifference(*picture, *drawn(TextLayout(candidate, styled(LineBreakMode::Clipping)), { 300, 24 }));
                if (difference < nearestDifference) {
                    nearestDifference = difference;
                    nearest = candidate;
                }
            }
        }
        if (mode != LineBreakMode::TruncatingMiddle) {
            EXPECT_LT(nearestDifference, alphaSum(*picture) / 8) << nearest;
        }
        return nearest;
    };
    const auto tail = kept(LineBreakMode::TruncatingTail);
    EXPECT_TRUE(tail.starts_with("Use your vou") && tail.ends_with("\u2026")) << tail;
    const auto head = kept(LineBreakMode::TruncatingHead);
    EXPECT_TRUE(head.starts_with("\u2026") && head.ends_with("grocery order")) << head;
    const auto middle = kept(LineBreakMode::TruncatingMiddle);
    EXPECT_TRUE(middle.starts_with("Use your") && middle.ends_with("order") && middle.find("\u2026") != std::string::npos) << middle;

    // Clipping runs the line on, cut at the box's edge by whoever draws it.
    const TextLayout clipped(text, styled(LineBreakMode::Clipping), 150);
    EXPECT_TRUE(clipped.isTruncated());
    EXPECT_EQ(drawn(clipped, { 300, 24 })->pixels(), full->pixels());

    // The last line shown ends with "…" whenever text follows it, in whichever
    // paragraph a label's number of lines or its box's height cuts; framed at
    // its size, the text keeps the same lines.
    const std::string bonanza = "Weekly bonanza\nWin coins on every order you place this week and climb the leaderboard";
    const std::string longTitle = "Weekly bonanza for every grocery order\nWin coins on every order you place this week";
    const std::string shortLines = "Weekly\nbonanza\nWin coins on every order you place this week";
    const double lineHeight = TextLayout("Weekly", styled(LineBreakMode::TruncatingTail)).size().height;
    struct Cut {
        const char* name;
        std::string text;
        int lines;
        double width; // 0: unbounded
        double height; // of the box, in lines; 0: none
        int shown; // 0: every line
        bool ellipsis;
    };
    const Cut cuts[] = {
        { "one paragraph, by lines", text, 2, 100, 0, 2, true },
        { "one paragraph that fits", text, 2, 300, 0, 1, false },
        { "by lines, where the first paragraph ends", bonanza, 1, 200, 0, 1, true },
        { "by lines, in the second paragraph", bonanza, 2, 200, 0, 2, true },
        { "by lines, in the paragraph after one of two lines", longTitle, 3, 200, 0, 3, true },
        { "by lines, unbounded", bonanza, 1, 0, 0, 1, true },
        { "by height, in the first paragraph", longTitle, 0, 200, 1.5, 1, true },
        { "by height, in the second paragraph", bonanza, 0, 200, 2.5, 2, true },
        { "by height, in the paragraph after one of two lines", longTitle, 0, 200, 3.5, 3, true },
        { "by lines, after two short paragraphs", shortLines, 2, 200, 0, 2, true },
        { "by height, after two short paragraphs", shortLines, 0, 200, 2.5, 2, true },
        { "by lines, after two short paragraphs, unbounded", shortLines, 2, 0, 0, 2, true },
        { "within its lines", bonanza, 6, 200, 0, 0, false },
        { "within its box", bonanza, 0, 200, 6, 0, false },
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.name);
        const auto style = styled(LineBreakMode::TruncatingTail, c.lines);
        const double box = c.height * lineHeight;
        const TextLayout cut(c.text, style, c.width, box);
        EXPECT_EQ(cut.lineCount(), c.shown > 0 ? c.shown : TextLayout(c.text, styled(LineBreakMode::TruncatingTail, 0), c.width).lineCount());
        EXPECT_EQ(cut.isTruncated(), c.ellipsis);
        if (box > 0) {
            EXPECT_LE(cut.size().height, box);
        }
        const Size canvas { 320, 8 * lineHeight };
        const auto picture = drawn(cut, canvas, {}, 2);
        EXPECT_LE(inkOf(*picture).bottom, 2 * cut.size().height) << "nothing below the lines shown";
        EXPECT_EQ(endsWithEllipsis(*picture, cut.size().height - lineHeight, style), c.ellipsis);
        const TextLayout framed(c.text, style, c.width > 0 ? c.width : cut.size().width, cut.size().height);
        EXPECT_EQ(framed.size(), cut.size());
        EXPECT_TRUE(drawn(framed, canvas, {}, 2)->pixels() == picture->pixels()) << "framed at its size, drawn the same";

        // Every other line break cuts as "\n" does, in every mode, and is not drawn.
        if (c.text.find('\n') == std::string::npos)
            continue;
        for (const auto mode : { LineBreakMode::WordWrapping, LineBreakMode::CharWrapping, LineBreakMode::Clipping, LineBreakMode::TruncatingHead, LineBreakMode::TruncatingTail, LineBreakMode::TruncatingMiddle }) {
            const TextLayout byNewline(c.text, styled(mode, c.lines), c.width, box);
            const auto newlinePicture = drawn(byNewline, canvas);
            for (const auto& lineBreak : kLineBreaks) {
                if (lineBreak.characters == "\n")
                    continue;
                SCOPED_TRACE(std::string(lineBreak.name) + ", mode " + std::to_string(static_cast<int>(mode)));
                std::string separated = c.text;
                for (auto at = separated.find('\n'); at != std::string::npos; at = separated.find('\n', at + lineBreak.characters.size()))
                    separated.replace(at, 1, lineBreak.characters);
                const TextLayout bySeparator(separated, styled(mode, c.lines), c.width, box);
                EXPECT_EQ(bySeparator.size(), byNewline.size());
                EXPECT_EQ(bySeparator.lineCount(), byNewline.lineCount());
                EXPECT_EQ(bySeparator.isTruncated(), byNewline.isTruncated());
                EXPECT_TRUE(drawn(bySeparator, canvas)->pixels() == newlinePicture->pixels()) << "drawn as with \"\\n\"";
            }
        }
    }
}

TEST(TextLayout, AttributedRunsAreMeasuredAndDrawnRunByRun)
{
    const Color red = Color::fromRGB(255, 0, 0);
    const TextStyle style { .font = Font::system(12), .color = Color::black() };
    AttributedString text("Win ");
    text.append("100", { .font = Font::system(24), .color = red, .bold = true });
    text.append(" now", { .link = std::string("https://example.com") });
    const TextLayout layout(text, style);

    // Each run in its own font: wider and taller than all of it in the small font, narrower than all in the large.
    const auto small = TextLayout("Win 100 now", style).size();
    const auto large = TextLayout("Win 100 now", { .font = Font::boldSystem(24) }).size();
    EXPECT_GT(layout.size().width, small.width);
    EXPECT_LT(layout.size().width, large.width);
    EXPECT_EQ(layout.size().height, large.height);
    EXPECT_GT(TextLayout("100", { .font = Font::boldSystem(24) }).size().width, TextLayout("100", { .font = Font::system(24) }).size().width)
        << "bold is heavier and wider";

    const auto picture = drawn(layout, layout.size(), {}, 2);
    const double runStart = 2 * TextLayout("Win ", style).size().width;
    const double runEnd = runStart + 2 * TextLayout("100", { .font = Font::boldSystem(24) }).size().width;
    int black = 0, reds = 0, blues = 0;
    for (int y = 0; y < picture->pixelHeight(); ++y) {
        for (int x = 0; x < picture->pixelWidth(); ++x) {
            const auto pixel = picture->pixelAt(x, y);
            if (pixel.alpha < 255)
                continue;
            if (pixel == Rgba { 255, 0, 0, 255 }) {
                ++reds;
                EXPECT_TRUE(x >= runStart - 2 && x <= runEnd + 2) << "red at " << x;
            } else if (pixel == Rgba { 0, 122, 255, 255 }) {
                ++blues;
                EXPECT_GT(x, runEnd - 2) << "the link's blue at " << x;
            } else if (pixel == Rgba { 0, 0, 0, 255 }) {
                ++black;
                EXPECT_LT(x, runStart + 2) << "black at " << x;
            }
        }
    }
    EXPECT_GT(black, 20);
    EXPECT_GT(reds, 50);
    EXPECT_GT(blues, 20) << "a link without a colour of its own is blue";

    // A run that goes on into the last line shown, cut with "…", colours the
    // same letters there: "Win" of the paragraph after the break, no more,
    // whichever line break it is, wrapped or not.
    const auto win = inkOf(*drawn(TextLayout("Win", { .font = Font::boldSystem(12) }), { 40, 40 }, {}, 2));
    for (const double width : { 150.0, 0.0 }) {
        std::shared_ptr<const Image> afterNewline;
        for (const auto& lineBreak : kLineBreaks) {
            SCOPED_TRACE(std::string(lineBreak.name) + ", width " + std::to_string(width));
            const std::string breaking(lineBreak.characters);
            AttributedString bonanza("Weekly ");
            bonanza.append("bonanza" + breaking + "Win", { .color = red, .bold = true });
            bonanza.append(" coins on every order you place this week" + breaking + "and climb the leaderboard");
            const TextLayout cut(bonanza, { .font = Font::system(12), .numberOfLines = 2, .lineBreakMode = LineBreakMode::TruncatingTail }, width);
            ASSERT_EQ(cut.lineCount(), 2);
            const auto cutPicture = drawn(cut, { cut.size().width + 10, 2 * cut.size().height }, {}, 2);
            Ink redInk;
            for (int y = static_cast<int>(cut.size().height); y < cutPicture->pixelHeight(); ++y) {
                for (int x = 0; x < cutPicture->pixelWidth(); ++x) {
                    if (cutPicture->pixelAt(x, y) != Rgba { 255, 0, 0, 255 })
                        continue;
                    redInk.left = std::min(redInk.left, x);
                    redInk.right = std::max(redInk.right, x);
                }
            }
            EXPECT_NEAR(redInk.left, win.left, 2);
            EXPECT_NEAR(redInk.right, win.right, 2);
            if (!afterNewline)
                afterNewline = cutPicture;
            EXPECT_TRUE(cutPicture->pixels() == afterNewline->pixels()) << "drawn as with \"\\n\"";
        }
    }
}

TEST(TextLayout, WhatIsMeasuredToFitIsDrawnWholeInsideTheBox)
{
    AttributedString mixed("Earn ");
    mixed.append("\u20B9500", { .font = Font::named("Avenir Heavy", 20) });
    mixed.append(" on every order", { .underline = true });
    struct Case {
        const char* name;
        AttributedString text;
        TextStyle style;
        double width;
    };
    const Case cases[] = {
        { "one line", AttributedString("250 Coins"), { .font = Font::named("Avenir Medium", 16), .numberOfLines = 1, .lineBreakMode = LineBreakMode::TruncatingTail }, 0 },
        { "wrapped", AttributedString(kQuestion), { .font = Font::named("Avenir", 17), .numberOfLines = 0 }, 160 },
        { "centred", AttributedString("Send your cash to your bank account"), { .font = Font::boldSystem(15), .alignment = TextAlignment::Center, .numberOfLines = 0 }, 120 },
        { "attributed", mixed, { .font = Font::system(14), .numberOfLines = 0, .lineBreakMode = LineBreakMode::TruncatingTail }, 150 },
        // Wider than whole points by one of Pango's units, which measuring forgives.
        { "a hair over whole points", AttributedString("1000 to 5000"), { .font = Font::system(15, Font::Weight::Medium), .numberOfLines = 1, .lineBreakMode = LineBreakMode::TruncatingTail }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectDrawnWholeInTheMeasuredBox(c.text, c.style, c.width);
    }

    // A character that is neither a line break nor visible (a control
    // character, blank as a space; a zero-width space) draws nothing in
    // whichever alignment: no box of its code, inside the box or past its
    // edge where a justified line ends. The picture has the letters' ink
    // alone, the run after it coloured on its own letters.
    const std::pair<const char*, std::string_view> invisibles[] = {
        { "form feed", "\f" },
        { "vertical tab", "\v" },
        { "escape", "\x1B" },
        { "unit separator", "\x1F" },
        { "delete", "\x7F" },
        { "next line", "\u0085" },
        { "a C1 control", "\u0090" },
        { "zero-width space", "\u200B" },
    };
    const std::pair<const char*, TextAlignment> alignments[] = {
        { "left", TextAlignment::Left },
        { "centred", TextAlignment::Center },
        { "right", TextAlignment::Right },
        { "justified", TextAlignment::Justified },
        { "natural", TextAlignment::Natural },
    };
    const Color red = Color::fromRGB(255, 0, 0);
    auto redInk = [](const Image& picture) {
        long sum = 0;
        for (int y = 0; y < picture.pixelHeight(); ++y) {
            for (int x = 0; x < picture.pixelWidth(); ++x) {
                const auto pixel = picture.pixelAt(x, y);
                sum += pixel.red > 128 ? pixel.alpha : 0;
            }
        }
        return sum;
    };
    AttributedString letters("Weekly");
    letters.append("bonanza", { .color = red });
    const auto lettersPicture = drawn(TextLayout(letters, { .font = Font::system(12) }), { 120, 30 }, {}, 2);
    for (const auto& [alignmentName, alignment] : alignments) {
        for (const auto& [name, character] : invisibles) {
            for (const double width : { 90.0, 0.0 }) {
                SCOPED_TRACE(std::string(name) + ", " + alignmentName + ", width " + std::to_string(width));
                AttributedString text("Weekly" + std::string(character).append(character));
                text.append("bonanza", { .color = red });
                const TextStyle style { .font = Font::system(12), .alignment = alignment, .numberOfLines = 0 };
                EXPECT_EQ(TextLayout(text, style, width).missingGlyphCount(), 0);
                const auto picture = expectDrawnWholeInTheMeasuredBox(text, style, width);
                EXPECT_NEAR(alphaSum(*picture), alphaSum(*lettersPicture), alphaSum(*lettersPicture) / 20);
                EXPECT_NEAR(redInk(*picture), redInk(*lettersPicture), redInk(*lettersPicture) / 20);
            }
        }
    }
}

TEST(TextLayout, TextInEveryScriptHasAGlyphForEveryCharacterAndIsDrawnWhereMeasured)
{
    for (const auto& c : kScriptTexts) {
        for (const auto& font : { Font::system(16), Font::named("Avenir Heavy", 16) }) {
            for (const double width : { 0.0, 150.0 }) {
                SCOPED_TRACE(std::string(c.name) + ", " + font.description() + ", width " + std::to_string(width));
                const TextStyle style { .font = font, .numberOfLines = 0 };
                EXPECT_EQ(TextLayout(c.text, style, width).missingGlyphCount(), 0);
                expectDrawnWholeInTheMeasuredBox(AttributedString(c.text), style, width);
            }
        }
    }

    // Emoji in colour, a sequence as one picture.
    const TextStyle style { .font = Font::system(16) };
    const auto picture = drawn(TextLayout("\U0001F389", style), { 30, 30 }, {}, 2);
    int coloured = 0;
    for (int y = 0; y < picture->pixelHeight(); ++y) {
        for (int x = 0; x < picture->pixelWidth(); ++x) {
            const auto pixel = picture->pixelAt(x, y);
            coloured += pixel.alpha == 255 && std::max({ pixel.red, pixel.green, pixel.blue }) - std::min({ pixel.red, pixel.green, pixel.blue }) > 100;
        }
    }
    EXPECT_GT(coloured, 100);
    const double one = TextLayout("\U0001F44D", style).size().width;
    EXPECT_EQ(TextLayout("\U0001F44D\U0001F3FD", style).size().width, one) << "a skin tone";
    EXPECT_EQ(TextLayout("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", style).size().width, one) << "a family";
    EXPECT_EQ(TextLayout("\u2764\uFE0F", style).size().width, one) << "a heart asked to be an emoji";
}

// A label sized to its text's height shows every line, whatever fonts its
// characters fall back to, which set the height of their lines; a box too
// low keeps the lines that fit, the last ending in "…".
TEST(TextLayout, AWrappedTextInTheBoxItMeasuresKeepsEveryLine)
{
    for (const auto& c : kScriptTexts) {
        for (const auto& font : { Font::system(15), Font::named("Avenir", 15) }) {
            for (const double width : { 100.0, 160.0 }) {
                SCOPED_TRACE(std::string(c.name) + ", " + font.description() + ", width " + std::to_string(width));
                // A label's look: as many lines as the text needs, the last cut with "…".
                const TextStyle style { .font = font, .numberOfLines = 0, .lineBreakMode = LineBreakMode::TruncatingTail };
                const TextLayout whole(c.text, style, width);
                if (whole.lineCount() < 2)
                    continue; // one line: a box lower than it still shows it
                const auto measured = TextMeasurer::current().measure(c.text, style, width);
                const TextLayout framed(c.text, style, measured.width, measured.height);
                EXPECT_EQ(framed.lineCount(), whole.lineCount());
                EXPECT_FALSE(framed.isTruncated());
                EXPECT_EQ(framed.size(), measured);
                const Size canvas { 200, measured.height + 20 };
                EXPECT_TRUE(drawn(framed, canvas)->pixels() == drawn(TextLayout(c.text, style, measured.width), canvas)->pixels()) << "drawn whole";

                // Half a line short: the lines above it, and no more.
                const double lineHeight = measured.height / whole.lineCount();
                const double low = measured.height - lineHeight / 2;
                const TextLayout cut(c.text, style, measured.width, low);
                EXPECT_EQ(cut.lineCount(), whole.lineCount() - 1);
                EXPECT_TRUE(cut.isTruncated());
                EXPECT_LE(cut.size().height, low);
                EXPECT_LE(inkOf(*drawn(cut, canvas)).bottom, low);
            }
        }
    }
}

TEST(TextLayout, AShownLineFollowedByHiddenOnesIsAlignedOnceInsideTheBox)
{
    // One line shown, a wider one hidden after it: a "\n" in a one-line label
    // or in a field being edited. Truncated, the line shown ends with "…".
    const std::string text = "Asha\nRedeemed 500 coins for a voucher";
    struct Case {
        const char* name;
        TextAlignment alignment;
        LineBreakMode mode;
        double box; // 0: unbounded, the box is the text's size
        const char* shown;
        double share; // of the room the line leaves in the box, left of it
    };
    const Case cases[] = {
        { "centred, clipped", TextAlignment::Center, LineBreakMode::Clipping, 200, "Asha", 0.5 },
        { "right, clipped", TextAlignment::Right, LineBreakMode::Clipping, 200, "Asha", 1 },
        { "centred, truncated", TextAlignment::Center, LineBreakMode::TruncatingTail, 200, "Asha\u2026", 0.5 },
        { "centred, unbounded", TextAlignment::Center, LineBreakMode::TruncatingTail, 0, "Asha\u2026", 0 },
        { "right, unbounded", TextAlignment::Right, LineBreakMode::Clipping, 0, "Asha", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextStyle style { .font = Font::system(15), .alignment = c.alignment, .numberOfLines = 1, .lineBreakMode = c.mode };
        const TextLayout layout(text, style, c.box);
        ASSERT_EQ(layout.lineCount(), 1);
        const double shown = TextLayout(c.shown, { .font = Font::system(15) }).size().width;
        const double box = c.box > 0 ? c.box : layout.size().width;
        EXPECT_NEAR(box, c.box > 0 ? c.box : shown, 1);
        const double expectedLeft = c.share * (box - shown);
        constexpr double kMargin = 40;
        const auto ink = inkOf(*drawn(layout, { box + 2 * kMargin, 40 }, { kMargin, 5 }));
        ASSERT_FALSE(ink.empty());
        EXPECT_NEAR(ink.left - kMargin, expectedLeft, 2);
        EXPECT_NEAR(ink.right - kMargin, expectedLeft + shown, 2);
        EXPECT_LE(ink.right, kMargin + box);
        const auto frame = layout.frame({ kMargin, 5 });
        EXPECT_NEAR(frame.x(), ink.left, 2) << "the frame is where the ink is";
        EXPECT_NEAR(layout.cursorRect(0).x(), expectedLeft, 2) << "and the cursor before the first letter";
    }
}

// A 100,000-character word with no break (a token pasted into a title): as
// many lines as its length needs, each as full as the box allows and drawn as
// a shorter word's first lines are; in a two-line label, two lines, the
// second cut with "…" where the label truncates, and nothing below them.
// Laid out at a cost that grows with its length, where it grew with its
// square (a minute and a half).
TEST(TextLayout, ALongUnbrokenWordFillsItsLinesAndALineLimitShowsOnlyThose)
{
    const std::string word(100'000, 'x');
    const std::string shorter(400, 'x');
    const TextStyle unlimited { .font = Font::system(15) };
    const double lineHeight = TextLayout("x", unlimited).cursorRect(0).height();
    // A letter's advance: a run of them on one line, in its whole points.
    const double letter = TextLayout(shorter, unlimited).size().width / static_cast<double>(shorter.size());

    const TextLayout all(word, unlimited, 300);
    EXPECT_FALSE(all.isTruncated());
    const int lines = all.lineCount();
    EXPECT_GE(lines, static_cast<int>(word.size() * letter / 300));
    EXPECT_LE(lines, static_cast<int>(word.size() * letter / (300 - letter)) + 1);
    EXPECT_LE(all.size().width, 300);
    EXPECT_GT(all.size().width, 300 - 2 * letter) << "every line as full as the box allows";
    EXPECT_NEAR(all.size().height, lines * lineHeight, 1);
    EXPECT_NEAR(all.cursorRect(word.size()).y(), (lines - 1) * lineHeight, 0.01) << "the last letter on the last line";
    const Size top { 320, 2 * lineHeight };
    EXPECT_TRUE(drawn(all, top, {}, 2)->pixels() == drawn(TextLayout(shorter, unlimited, 300), top, {}, 2)->pixels());

    const struct {
        const char* name;
        LineBreakMode mode;
        bool ellipsis;
    } limited[] = {
        { "cut at the tail", LineBreakMode::TruncatingTail, true },
        { "wrapped", LineBreakMode::WordWrapping, false },
    };
    for (const auto& c : limited) {
        SCOPED_TRACE(c.name);
        const TextStyle twoLines { .font = Font::system(15), .numberOfLines = 2, .lineBreakMode = c.mode };
        const TextLayout cut(word, twoLines, 300);
        const TextLayout cutShorter(shorter, twoLines, 300);
        EXPECT_EQ(cut.lineCount(), 2);
        EXPECT_TRUE(cut.isTruncated());
        EXPECT_EQ(cut.size(), cutShorter.size());
        EXPECT_NEAR(cut.size().height, 2 * lineHeight, 1);
        const Size canvas { 320, 4 * lineHeight };
        const auto picture = drawn(cut, canvas, {}, 2);
        EXPECT_TRUE(picture->pixels() == drawn(cutShorter, canvas, {}, 2)->pixels());
        EXPECT_LE(inkOf(*picture).bottom, 2 * cut.size().height) << "nothing below the two lines";
        EXPECT_EQ(endsWithEllipsis(*picture, lineHeight, twoLines), c.ellipsis);
        EXPECT_EQ(cut.cursorRect(40), cutShorter.cursorRect(40));
    }
}

// A box of a few lines lays out no more of a long text than its lines need;
// what it shows is what it shows of a short text with the same start and
// end (the head and middle cuts show the end): the same lines, "…", size and
// picture, in every line break mode, for words, a title over a paragraph, an
// unbroken word and runs that reach past what is laid out.
TEST(TextLayout, TheFirstLinesOfALongTextAreThoseOfAShortTextWithItsEnds)
{
    const std::string start = "Weekly bonanza: win coins on every order you place this week, ";
    const std::string middle = "more coins for every friend who joins, ";
    const std::string end = "and climb the leaderboard before Sunday night ends the contest.";
    auto words = [&](int middles) {
        std::string text = start;
        for (int index = 0; index < middles; ++index)
            text += middle;
        return text + end;
    };
    // 32 characters: the long and the short word are cut into items at the
    // same places, from their start and from their end.
    auto unbroken = [](int times) {
        std::string text;
        for (int index = 0; index < times; ++index)
            text += "abcdefghijklmnopqrstuvwxyz012345";
        return text;
    };
    auto attributed = [&](int middles) {
        AttributedString text(words(middles));
        text.setFont(8, 30, Font::boldSystem(15));
        text.setColor(20, text.length() - 20, Color::fromRGB(200, 0, 0));
        text.setLink(text.length() - end.size(), end.size(), "https://example.com");
        return text;
    };
    const int longMiddles = 2600;
    const struct {
        const char* name;
        AttributedString longText;
        AttributedString shortText;
    } texts[] = {
        { "words", AttributedString(words(longMiddles)), AttributedString(words(2)) },
        { "a title over a paragraph", AttributedString("Weekly bonanza\n" + words(longMiddles)), AttributedString("Weekly bonanza\n" + words(2)) },
        { "an unbroken word", AttributedString(unbroken(3125)), AttributedString(unbroken(9)) },
        { "runs", attributed(longMiddles), attributed(2) },
    };
    for (const auto& text : texts) {
        ASSERT_GE(text.longText.length(), 100'000u);
        ASSERT_LE(text.shortText.length(), 384u) << "laid out whole, as a box of one line lays out that much first";
        for (const auto mode : { LineBreakMode::WordWrapping, LineBreakMode::CharWrapping, LineBreakMode::Clipping,
                 LineBreakMode::TruncatingHead, LineBreakMode::TruncatingTail, LineBreakMode::TruncatingMiddle }) {
            for (const int lines : { 1, 2, 3 }) {
                SCOPED_TRACE(std::string(text.name) + ", mode " + std::to_string(static_cast<int>(mode)) + ", lines " + std::to_string(lines));
                const TextStyle style { .font = Font::system(15), .numberOfLines = lines, .lineBreakMode = mode };
                const TextLayout shown(text.longText, style, 300);
                const TextLayout expected(text.shortText, style, 300);
                EXPECT_EQ(shown.lineCount(), expected.lineCount());
                EXPECT_TRUE(shown.isTruncated());
                EXPECT_TRUE(expected.isTruncated());
                EXPECT_EQ(shown.size(), expected.size());
                const Size canvas { 320, 20.0 * (lines + 1) };
                EXPECT_TRUE(drawn(shown, canvas, {}, 2)->pixels() == drawn(expected, canvas, {}, 2)->pixels());
            }
        }
    }
}

TEST(TextLayout, MeasurerAgreesWithTheLayoutForEveryStyle)
{
    // Sizes are kept between measurings: each thing that changes a size must tell them apart.
    TextStyle base { .font = Font::named("Avenir", 15), .numberOfLines = 0 };
    auto withLines = base;
    withLines.numberOfLines = 1;
    auto bold = base;
    bold.font = Font::boldSystem(15);
    auto larger = base;
    larger.font.size = 19;
    auto byCharacters = base;
    byCharacters.lineBreakMode = LineBreakMode::CharWrapping;
    auto justified = base;
    justified.alignment = TextAlignment::Justified; // its wrapped lines take the whole width
    AttributedString boldRun(kQuestion);
    boldRun.append("!", { .bold = true });
    for (int pass = 0; pass < 2; ++pass) {
        for (const TextStyle* style : { &base, &withLines, &bold, &larger, &byCharacters, &justified }) {
            for (double width : { 0.0, 120.0, 200.0 }) {
                EXPECT_EQ(TextMeasurer::current().measure(kQuestion, *style, width), TextLayout(kQuestion, *style, width).size());
                EXPECT_EQ(TextMeasurer::current().measure(boldRun, *style, width), TextLayout(boldRun, *style, width).size());
            }
        }
    }
}

TEST(FontTable, ResolvesEachNamedFontToAnInstalledFamily)
{
    struct Case {
        const char* name;
        Font font;
        bool bold;
        bool italic;
        FontFace expected;
    };
    const Case cases[] = {
        { "Avenir", Font::named("Avenir", 16), false, false, { "Manrope", 400 } },
        { "Avenir Medium", Font::named("Avenir Medium", 16), false, false, { "Manrope", 500 } },
        { "Avenir Heavy", Font::named("Avenir Heavy", 16), false, false, { "Manrope", 800 } },
        { "Avenir, a bold run", Font::named("Avenir", 16), true, false, { "Manrope", 700 } },
        { "Avenir, an italic run (slanted)", Font::named("Avenir", 16), false, true, { "Manrope", 400, true } },
        { "system", Font::system(15), false, false, { "Inter", 400 } },
        { "system semibold", Font::system(15, Font::Weight::Semibold), false, false, { "Inter", 600 } },
        { "bold system", Font::boldSystem(15), false, false, { "Inter", 700 } },
        { "system, an italic run", Font::system(15), false, true, { "Inter", 400, true } },
        { "a name not in the table", Font::named("Helvetica", 15), false, false, { "Inter", 400 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FontTable::face(c.font, c.bold, c.italic), c.expected);
        EXPECT_EQ(FontTable::loadedFace(c.font, c.bold, c.italic), c.expected) << "the file is installed and loaded";
    }
}

TEST(FontTable, EveryCharacterOfTheScreensAndTheSampleDataHasAGlyph)
{
    // The symbols the screens write themselves, and every character of the sandbox's sample replies.
    std::set<std::string> characters { "\u20B9", "\u2715", "\u2039", "\u2026", "\u00D7", "\u2022", "\u2192" };
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& value) {
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            for (std::size_t i = 0; i < text.size();) {
                std::size_t length = 1;
                while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
                    ++length;
                characters.insert(text.substr(i, length));
                i += length;
            }
        }
        for (const auto& item : value.is_structured() ? value : nlohmann::json::array())
            collect(item);
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(RUVO_SANDBOX_DATA_DIR)) {
        if (entry.path().extension() == ".json")
            collect(nlohmann::json::parse(std::ifstream(entry.path())));
    }
    std::string all;
    for (const auto& character : characters) {
        if (character != "\n" && character != "\t" && character != "\r")
            all += character;
    }
    ASSERT_GT(characters.size(), 60u);
    for (const auto& font : { Font::named("Avenir", 16), Font::named("Avenir Medium", 16), Font::named("Avenir Heavy", 16), Font::system(16), Font::boldSystem(16) }) {
        SCOPED_TRACE(font.description());
        EXPECT_EQ(TextLayout(all, { .font = font }).missingGlyphCount(), 0);
    }
    EXPECT_EQ(TextLayout("\u20B9", { .font = Font::named("Avenir", 16) }).missingGlyphCount(), 0);
    EXPECT_EQ(TextLayout("\U0010FFFD", { .font = Font::system(16) }).missingGlyphCount(), 1) << "a character no installed font has";
}

// A text of many paragraphs (a terms page, an HTML description) is laid out
// in groups of paragraphs, and shows what one layout of it shows: its lines,
// size, picture and cursor, in every alignment and direction, cut with "…"
// by lines or height in any group; at a cost that
// grows with its length (one layout of it costs its square: 100,000 bytes of
// two-letter lines took twenty times 100,000 characters of words).
TEST(TextLayout, ManyParagraphsShowWhatOneLayoutOfThemShows)
{
    auto paragraphs = [](std::string_view line, int count) {
        std::string text;
        for (int index = 0; index < count; ++index)
            text.append(line).append(index % 7 == 6 ? "\n\n" : "\n");
        return text;
    };
    const std::string mixed = paragraphs("Win coins on every order you place", 150) + paragraphs("\u0645\u0628\u0631\u0648\u0643! \u0644\u0642\u062F \u0631\u0628\u062D\u062A 500", 40);
    struct Case {
        const char* name;
        std::string text;
        TextAlignment alignment;
        double width;
    };
    const Case cases[] = {
        { "short lines", paragraphs("ab", 300), TextAlignment::Natural, 300 },
        { "wrapped paragraphs, justified", paragraphs("Win coins on every order you place this week and climb the leaderboard", 150), TextAlignment::Justified, 200 },
        { "right to left, right", paragraphs("\u0645\u0628\u0631\u0648\u0643! \u0644\u0642\u062F \u0631\u0628\u062D\u062A 500 \u0639\u0645\u0644\u0629", 150), TextAlignment::Right, 200 },
        { "both directions, centred", mixed, TextAlignment::Center, 250 },
        // Numbers take the direction of the paragraph before them, in a group too.
        { "right to left with numbers, natural", paragraphs("\u0645\u0628\u0631\u0648\u0643 500\n12345", 100), TextAlignment::Natural, 200 },
        // Groups that start at a number take the direction of the heading far above.
        { "right to left, then numbers alone, right", "\u0645\u0628\u0631\u0648\u0643\n" + paragraphs("12345 - 678", 300), TextAlignment::Right, 200 },
        { "unbounded, centred", paragraphs("Win coins", 100) + "Win coins on every order\n" + paragraphs("Win", 100), TextAlignment::Center, 0 },
        { "unbounded, right", paragraphs("Win coins", 100) + "Win coins on every order", TextAlignment::Right, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextStyle style { .font = Font::system(12), .alignment = c.alignment };
        const TextLayout layout(c.text, style, c.width);
        const Size canvas { 320, layout.size().height + 10 };
        const auto alone = laidOutByPango(c.text, style, c.width, canvas, 1);
        EXPECT_EQ(layout.lineCount(), alone.lines);
        EXPECT_FALSE(layout.isTruncated());
        EXPECT_EQ(layout.size(), alone.size);
        EXPECT_TRUE(drawn(layout, canvas)->pixels() == alone.picture->pixels());
        if (c.width > 0) {
            const TextLayout first(c.text.substr(0, c.text.find('\n')), style, c.width);
            EXPECT_EQ(layout.cursorRect(0), first.cursorRect(0));
        }
        const auto lastLine = layout.cursorRect(c.text.size());
        EXPECT_NEAR(lastLine.y(), layout.size().height - lastLine.height(), 1) << "the end on the last line";
    }

    // Cut by lines or by the box's height in a later group, the last line
    // shown ends with "…" and nothing is drawn below it.
    const auto text = cases[0].text;
    const TextStyle tail { .font = Font::system(12), .numberOfLines = 100, .lineBreakMode = LineBreakMode::TruncatingTail };
    const double lineHeight = TextLayout("ab", tail, 300).cursorRect(0).height();
    for (const auto& [lines, height] : { std::pair { 100, 0.0 }, std::pair { 0, 100.5 * lineHeight } }) {
        SCOPED_TRACE(lines);
        auto style = tail;
        style.numberOfLines = lines;
        const TextLayout cut(text, style, 300, height);
        EXPECT_EQ(cut.lineCount(), 100);
        EXPECT_TRUE(cut.isTruncated());
        EXPECT_NEAR(cut.size().height, 100 * lineHeight, 1);
        const auto picture = drawn(cut, { 320, 110 * lineHeight }, {}, 2);
        EXPECT_LE(inkOf(*picture).bottom, 2 * cut.size().height);
        EXPECT_TRUE(endsWithEllipsis(*picture, cut.size().height - lineHeight, style));
    }

    // Words; short lines; lines with no direction of their own after a
    // right-to-left heading; Thai words with no space, which a dictionary
    // breaks: each at 100,000 bytes, all but words at a quarter of that too. The time counted is the thread's own on a core, which
    // other processes on a busy machine do not lengthen; the best of three
    // each, taken in turns.
    const auto repeated = [](std::string text, std::string_view piece) {
        while (text.size() < 100'000)
            text += piece;
        return text;
    };
    const std::string heading = "\u05E9\u05DC\u05D5\u05DD\n";
    const std::string thai = "\u0E23\u0E32\u0E07\u0E27\u0E31\u0E25\u0E01\u0E23\u0E30\u0E40\u0E1B\u0E4B\u0E32\u0E40\u0E07\u0E34\u0E19\u0E02\u0E2D\u0E07\u0E04\u0E38\u0E13";
    const std::string texts[] = {
        repeated("", "word "),
        repeated("", "ab\n").substr(0, 25'000),
        repeated("", "ab\n"),
        repeated(heading, "123\n").substr(0, 25'000),
        repeated(heading, "123\n"),
        repeated("", thai).substr(0, 24'999),
        repeated("", thai),
    };
    double best[std::size(texts)];
    std::ranges::fill(best, 1e9);
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < std::size(texts); ++i) {
            const double start = threadSeconds();
            const TextLayout layout(texts[i], { .font = Font::system(15) }, 300);
            EXPECT_GT(layout.lineCount(), 0);
            best[i] = std::min(best[i], threadSeconds() - start);
        }
    }
    // Four times the text costs about four times as much; a cost growing
    // with its square would cost sixteen.
    EXPECT_LT(best[2], 8 * best[1]) << "short lines: four times as many within 8 times the cost";
    EXPECT_LT(best[4], 8 * best[3]) << "lines with no direction of their own: four times as many within 8 times the cost";
    // libthai grows its list of a text's breaks a step at a time, which a
    // sanitizer's realloc copies every time: there alone, Thai costs the
    // square of its length.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_LT(best[6], 8 * best[5]) << "Thai with no space: four times as much within 8 times the cost";
#endif
    // And as much as words, within 4 times.
    EXPECT_LT(best[2], 4 * best[0]) << "100,000 bytes of short lines within 4 times the cost of as many of words";
    EXPECT_LT(best[4], 4 * best[0]) << "as many of lines with no direction of their own after a right-to-left heading";
}

// A run cut into items draws pixel for pixel as the same run uncut: its
// items end only where the shaper says the glyphs on either side stay those
// of the run whole (a lam-alef ligature, a conjunct, kerning), in every
// script the project draws, unbounded or wrapped.
TEST(TextLayout, ALongRunCutIntoItemsDrawsAsTheRunUncut)
{
    std::string hashtags = "#\u0645\u0631\u062D\u0628\u0627_\u0628\u0643\u0645_\u0641\u064A_\u0645\u0648\u0642\u0639\u0646\u0627_\u0627\u0644\u0631\u0633\u0645\u064A_";
    for (int index = 0; index < 10; ++index)
        hashtags += "\u0627\u0644\u0633\u0644\u0627\u0645_\u0639\u0644\u064A\u0643\u0645_\u0648\u0631\u062D\u0645\u0629_\u0627\u0644\u0644\u0647_\u0648\u0628\u0631\u0643\u0627\u062A\u0647_";
    auto times = [](std::string_view piece, int count) {
        std::string text;
        for (int index = 0; index < count; ++index)
            text += piece;
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
        double width;
    };
    const Case cases[] = {
        { "an Arabic hashtag chain", hashtags, 0 },
        { "an Arabic hashtag chain, wrapped", hashtags, 300 },
        { "Latin with kerning", times("AVATAR_Wave_To_Yoyo_", 20), 0 },
        { "Latin words, wrapped", times("Tomorrow AV Yoyo fly offer WAVE ", 40), 300 },
        { "Devanagari words, wrapped", times("\u0906\u091C \u0915\u093E \u0907\u0928\u093E\u092E \u0938\u093F\u0915\u094D\u0915\u0947 \u091C\u0940\u0924\u0947\u0902 \u0914\u0930 "
                                               "\u0915\u0930\u094B\u0921\u093C\u094B\u0902 \u0930\u0941\u092A\u092F\u0947 \u0915\u092E\u093E\u090F\u0901 ", 20), 150 },
        { "Devanagari conjuncts", times("\u0915\u094D\u0937\u0924\u094D\u0930\u093F\u092F_\u0936\u094D\u0930\u0940_", 30), 0 },
        { "Tamil", times("\u0B87\u0BA9\u0BCD\u0BB1\u0BC8\u0BAF_\u0BAA\u0BB0\u0BBF\u0B9A\u0BC1_", 30), 0 },
        { "Hebrew", times("\u05D4\u05D6\u05DE\u05D9\u05E0\u05D5_\u05D7\u05D1\u05E8\u05D9\u05DD_", 40), 300 },
        { "Chinese", times("\u606D\u559C\u4F60\u83B7\u5F97\u91D1\u5E01\u5956\u52B1", 40), 300 },
        { "emoji", times("\U0001F389\U0001F44D\U0001F3FD\U0001F468\u200D\U0001F469\u200D\U0001F467", 40), 300 },
    };
    for (const auto& c : cases) {
        for (const std::size_t length : { std::size_t { 300 }, std::size_t { 2000 } }) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(length) + " bytes");
            const auto text = c.text.substr(0, characterStart(c.text, std::min(length, c.text.size())));
            ASSERT_GT(text.size(), 256u) << "long enough to be cut";
            const TextStyle style { .font = Font::system(15) };
            const TextLayout layout(text, style, c.width);
            const Size canvas { c.width > 0 ? 320 : layout.size().width + 10, layout.size().height + 10 };
            const auto alone = laidOutByPango(text, style, c.width, canvas);
            EXPECT_EQ(layout.lineCount(), alone.lines);
            EXPECT_EQ(layout.size(), alone.size);
            const auto picture = drawn(layout, canvas, {}, 2);
            EXPECT_EQ(alphaDifference(*picture, *alone.picture), 0);
        }
    }
}

// Texts at the edges: a paragraph of words too wide on one line for Pango's
// units (ints of 1/1024 point) fills its lines (ten times the words, ten
// times the lines), cut at its head or middle it keeps its cursor in the
// box; paragraphs taller than those units reach are as tall as their lines;
// a short text in a script of many bytes a character lays out in a label of
// a few lines as the whole text does; a line limit of the largest int is
// no limit.
TEST(TextLayout, TextsAtTheEdgesLayOutRight)
{
    auto words = [](std::size_t length) {
        std::string text;
        while (text.size() < length)
            text += "word ";
        return text.substr(0, length);
    };
    const TextStyle large { .font = Font::system(40) };
    const TextLayout wide(words(200'000), large, 300);
    const TextLayout narrower(words(20'000), large, 300);
    EXPECT_EQ(wide.lineCount(), 10 * narrower.lineCount());
    EXPECT_NEAR(wide.size().height, 10 * narrower.size().height, 10);

    // Paragraphs taller than Pango's units reach, each of one line.
    std::string lines;
    for (int index = 0; index < 20'000; ++index)
        lines += "ab\n";
    lines += "ab";
    const TextStyle huge { .font = Font::system(100) };
    const TextLayout tall(lines, huge, 300);
    const double lineHeight = TextLayout("ab", huge, 300).size().height;
    EXPECT_EQ(tall.lineCount(), 20'001);
    EXPECT_GT(tall.size().height * PANGO_SCALE, INT_MAX);
    EXPECT_NEAR(tall.size().height, 20'001 * lineHeight, 20'001);
    EXPECT_NEAR(tall.cursorRect(lines.size()).y(), tall.size().height - tall.cursorRect(lines.size()).height(), 1);

    const auto paragraph = words(400'000);
    for (const auto mode : { LineBreakMode::TruncatingHead, LineBreakMode::TruncatingMiddle }) {
        SCOPED_TRACE(static_cast<int>(mode));
        const TextLayout cut(paragraph, { .font = Font::system(15), .numberOfLines = 2, .lineBreakMode = mode }, 300);
        EXPECT_EQ(cut.lineCount(), 2);
        double left = 1e9;
        double right = -1e9;
        for (auto offset = paragraph.size() - 40; offset <= paragraph.size(); ++offset) {
            left = std::min(left, cut.cursorRect(offset).x());
            right = std::max(right, cut.cursorRect(offset).x());
        }
        EXPECT_GE(left, 0) << "the last characters' cursors in the box";
        EXPECT_LE(right, 300.01) << "as Pango's one unit over it allows";
    }

    struct Short {
        const char* name;
        std::string text;
        TextStyle style;
    };
    std::string tamil;
    while (tamil.size() < 600)
        tamil += "\u0B87\u0BA9\u0BCD\u0BB1\u0BC8\u0BAF \u0BAA\u0BB0\u0BBF\u0B9A\u0BC1 ";
    // Syllables of conjoining jamo, 3 bytes each, with no space.
    std::string jamo;
    while (jamo.size() < 700)
        jamo += "\u1100\u1161\u11A8\u1102\u1165";
    const Short shorts[] = {
        { "Tamil, cut at the tail", tamil, { .font = Font::system(15), .lineBreakMode = LineBreakMode::TruncatingTail } },
        { "Hangul jamo, cut at the head", jamo, { .font = Font::system(15), .lineBreakMode = LineBreakMode::TruncatingHead } },
    };
    for (const auto& c : shorts) {
        for (const int lines : { 1, 2, 3, 4 }) {
            SCOPED_TRACE(std::string(c.name) + ", lines " + std::to_string(lines));
            auto style = c.style;
            style.numberOfLines = lines;
            const TextLayout layout(c.text, style, 200);
            const Size canvas { 220, 100 };
            const auto whole = laidOutByPango(c.text, style, 200, canvas);
            EXPECT_EQ(layout.lineCount(), whole.lines);
            EXPECT_EQ(layout.size(), whole.size);
            EXPECT_TRUE(drawn(layout, canvas, {}, 2)->pixels() == whole.picture->pixels());
        }
    }

    for (const int lines : { INT_MAX - 1, INT_MAX }) {
        const TextLayout limited(kQuestion, { .font = Font::system(15), .numberOfLines = lines, .lineBreakMode = LineBreakMode::TruncatingTail }, 100);
        EXPECT_EQ(limited.size(), TextLayout(kQuestion, { .font = Font::system(15) }, 100).size());
        EXPECT_FALSE(limited.isTruncated());
    }
}

// A label cut with "…" draws the lines above its last line and that line
// with "…", nothing else: not the line the last one stands in for, whose
// marks (Devanagari's rise above its top) stood over the "…" as stray dashes.
// The picture is that of the lines above alone (what of them reaches below
// the last line's top too, as in one layout of the whole), and under them of
// the rest of the text in a label of one line, cut at that top.
TEST(TextLayout, ALabelCutWithAnEllipsisDrawsItsLinesAndNothingElse)
{
    auto repeated = [](std::string_view piece) {
        std::string text;
        while (text.size() < 6000)
            text += piece;
        return text;
    };
    const std::pair<const char*, std::string> texts[] = {
        { "Devanagari", repeated("\u0906\u091C \u0915\u093E \u0907\u0928\u093E\u092E \u0938\u093F\u0915\u094D\u0915\u0947 \u091C\u0940\u0924\u0947\u0902 \u0914\u0930 "
                                 "\u0915\u0930\u094B\u0921\u093C\u094B\u0902 \u0930\u0941\u092A\u092F\u0947 \u0915\u092E\u093E\u090F\u0901 ") },
        { "Latin", repeated("Win coins on every order you place this week and climb the leaderboard ") },
    };
    const TextStyle byLines { .font = Font::system(15), .numberOfLines = 2, .lineBreakMode = LineBreakMode::TruncatingTail };
    const TextStyle byHeight { .font = Font::system(15), .lineBreakMode = LineBreakMode::TruncatingTail };
    for (const auto& [name, text] : texts) {
        const double lineHeight = TextLayout(text.substr(0, 40), byHeight, 1000).cursorRect(0).height();
        for (const double width : { 150.0, 200.0, 300.0 }) {
            for (const bool limitedByHeight : { false, true }) {
                SCOPED_TRACE(std::string(name) + ", width " + std::to_string(width) + (limitedByHeight ? ", by height" : ", by lines"));
                const TextLayout cut(text, limitedByHeight ? byHeight : byLines, width, limitedByHeight ? 2.5 * lineHeight : 0);
                ASSERT_EQ(cut.lineCount(), 2);
                std::size_t lastStart = 0;
                while (lastStart < text.size() && cut.cursorRect(lastStart).y() < 1)
                    lastStart = codePointAt(text, lastStart).second;
                const TextLayout above(text.substr(0, lastStart), byHeight, width);
                const TextLayout last(text.substr(lastStart), { .font = Font::system(15), .numberOfLines = 1, .lineBreakMode = LineBreakMode::TruncatingTail }, width);
                // The last line's top: the cursor stands lower in a line
                // whose "…" is of a taller font.
                const double lastTop = cut.cursorRect(lastStart).y() - last.cursorRect(0).y();
                const Size canvas { width + 20, 4 * lineHeight };
                const auto expected = ImageRenderer(canvas, 4).image([&](GraphicsContext& context) {
                    context.drawText(above, {});
                    // Nothing of the label of one line above its line: the
                    // lines it hides are cut as its line is drawn.
                    context.clipToRect({ 0, lastTop, canvas.width, canvas.height });
                    context.drawText(last, { 0, lastTop });
                });
                EXPECT_TRUE(drawn(cut, canvas, {}, 4)->pixels() == expected->pixels());
            }
        }
    }
}

// A label of a few lines over a long first paragraph and short ones after
// it shows as many of the text's lines as it may, truncated exactly when the
// text has more: the start it lays out grows to the paragraph's end at most
// (it grew past it, and the label was laid out again for ever).
TEST(TextLayout, ALabelOfAFewLinesOverALongParagraphAndShortOnesFinishes)
{
    const auto& repeated = repeatedTo;
    struct Case {
        const char* name;
        std::string text;
        double width;
        int lines;
    };
    const Case cases[] = {
        { "zero-width spaces", repeated("\u200B", 4096) + "\nend", 50, 3 },
        { "joiners", repeated("a\u200D", 6000) + "\nend\nmore", 300, 5 },
        { "stacked combining marks", repeated("a\u0301\u0323\u0308", 5000) + "\nend", 50, 2 },
        { "words in a wide box", repeated("Win coins on every order ", 12000) + "\nend\nmore\nlast", 3000, 20 },
        { "unbroken Latin in a wide box", repeated("x", 20000) + "\nend", 3000, 20 },
        { "Chinese", repeated("\u606D\u559C\u4F60\u83B7\u5F97\u91D1\u5E01\u5956\u52B1", 9000) + "\nend", 300, 4 },
        { "Arabic words", repeated("\u0645\u0628\u0631\u0648\u0643 \u0644\u0642\u062F \u0631\u0628\u062D\u062A ", 8000) + "\n\u0639\u0645\u0644\u0629", 300, 20 },
        { "emoji sequences", repeated("\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F44D\U0001F3FD", 7000) + "\nend", 50, 1 },
    };
    for (const auto& c : cases) {
        const auto all = TextLayout(c.text, { .font = Font::system(15) }, c.width).lineCount();
        for (const auto mode : { LineBreakMode::TruncatingTail, LineBreakMode::TruncatingHead, LineBreakMode::WordWrapping }) {
            SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(static_cast<int>(mode)));
            const TextLayout label(c.text, { .font = Font::system(15), .numberOfLines = c.lines, .lineBreakMode = mode }, c.width);
            EXPECT_EQ(label.lineCount(), std::min(c.lines, all));
            EXPECT_EQ(label.isTruncated(), all > c.lines);
        }
    }
}

// A box narrower than Pango can wrap some clusters in (a space and a mark
// over it, a letter and a skin tone: a line may break inside them) lays them
// out whole, one to a line, where Pango alone aborts the process.
TEST(TextLayout, ABoxOfAPointOrTwoLaysOutEveryCluster)
{
    const char* texts[] = {
        "\u0930\u0629 \u0323a",
        "ab \u05E9 \u0323a",
        "a \u0301b \u200D\u0915",
        "\U0001F3FD\U0001F3FD\u200D\u0629\u0301",
        "\U0001F3FD\U0001F3FD\u093F\U0001F3FD\u0E011(",
    };
    for (const char* text : texts) {
        for (const double size : { 15.0, 40.0, 100.0 }) {
            const TextStyle style { .font = Font::system(size) };
            const int wide = TextLayout(text, style, 1000).lineCount();
            for (double width = 0.25; width <= size / 6; width += size / 60) {
                SCOPED_TRACE(std::string(text) + ", size " + std::to_string(size) + ", width " + std::to_string(width));
                const TextLayout narrow(text, style, width);
                EXPECT_GT(narrow.lineCount(), wide);
                EXPECT_FALSE(narrow.isTruncated());
            }
        }
    }
}

// A font size that is not a finite positive number is the default size; the
// sizes laid out after it are their own.
TEST(TextLayout, AFontSizeThatIsNoNumberIsTheDefaultSize)
{
    const double sizes[] = { 12, 30, 17, 40 };
    std::vector<Size> before;
    for (const double size : sizes)
        before.push_back(TextLayout("Reward", { .font = Font::system(size) }).size());
    const auto standard = TextLayout("Reward", { .font = Font::system(17) }).size();
    const auto standardRun = TextLayout("Reward now", { .font = Font::system(17) }, 100).size();
    const double odd[] = { std::nan(""), -std::nan(""), INFINITY, -INFINITY, -5, 0, -0.0, 1e308 };
    for (const double size : odd) {
        SCOPED_TRACE(size);
        AttributedString text("Reward ");
        text.append("now", { .font = Font::system(size) });
        EXPECT_EQ(TextLayout("Reward", { .font = Font::system(size) }).size(), standard);
        EXPECT_EQ(TextLayout(text, { .font = Font::system(size) }, 100).size(), standardRun);
    }
    for (std::size_t index = 0; index < std::size(sizes); ++index) {
        SCOPED_TRACE(sizes[index]);
        EXPECT_EQ(TextLayout("Reward", { .font = Font::system(sizes[index]) }).size(), before[index]);
    }
}

// A side of the box that is no finite number is none, as a font size that
// is none is the default size: a NaN width put the cursor at NaN, an
// infinite one centred the text half a million points off, and an infinite
// height cut a text taller than a million points.
TEST(TextLayout, ASideThatIsNoFiniteNumberIsNone)
{
    const TextStyle centred { .font = Font::system(17), .alignment = TextAlignment::Center };
    const TextLayout unbounded(kQuestion, centred);
    const Size canvas { unbounded.size().width + 10, 30 };
    for (const double width : { std::nan(""), double(INFINITY), -double(INFINITY) }) {
        SCOPED_TRACE(width);
        const TextLayout layout(kQuestion, centred, width);
        EXPECT_EQ(layout.size(), unbounded.size());
        EXPECT_EQ(layout.cursorRect(0), unbounded.cursorRect(0));
        EXPECT_EQ(layout.frame({}), unbounded.frame({}));
        EXPECT_TRUE(drawn(layout, canvas)->pixels() == drawn(unbounded, canvas)->pixels());
    }
    const std::string tall(400, 'x');
    const TextStyle huge { .font = Font::system(5000) };
    const TextLayout whole(tall, huge, 50);
    for (const double height : { std::nan(""), double(INFINITY) }) {
        SCOPED_TRACE(height);
        const TextLayout layout(tall, huge, 50, height);
        EXPECT_EQ(layout.lineCount(), whole.lineCount());
        EXPECT_EQ(layout.size(), whole.size());
    }
}

// A paragraph taller, or a line wider, than Pango's units reach (its sums
// are ints of 1/1024 point: some two million points) is as tall or wide as
// its lines and letters: the label adds them up in 64 bits, where the sizes
// came out negative. A letter a line, or all on one line.
TEST(TextLayout, ATextPastTwoMillionPointsIsAsLargeAsItsLinesAndLetters)
{
    const struct {
        const char* name;
        std::size_t letters;
        double size;
        double width;
    } cases[] = {
        { "150,000 lines of 17 points", 150'000, 17, 1 },
        { "400 lines of 5,000 points", 400, 5000, 50 },
        { "a line of 300,000 letters", 300'000, 17, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextStyle style { .font = Font::system(c.size) };
        const std::string text(c.letters, 'x');
        const TextLayout layout(text, style, c.width);
        const TextLayout few(std::string(40, 'x'), style, c.width);
        const auto letters = static_cast<double>(c.letters);
        if (c.width > 0) {
            const double lineHeight = few.cursorRect(0).height();
            EXPECT_EQ(layout.lineCount(), static_cast<int>(c.letters));
            EXPECT_NEAR(layout.size().height, letters * lineHeight, 1);
            EXPECT_EQ(layout.size().width, few.size().width);
            EXPECT_NEAR(layout.cursorRect(text.size() - 1).y(), (letters - 1) * lineHeight, 1);
        } else {
            EXPECT_EQ(layout.lineCount(), 1);
            EXPECT_NEAR(layout.size().width, letters * few.cursorRect(40).x() / 40, 1);
            EXPECT_EQ(layout.size().height, few.size().height);
        }
    }
}

namespace {

// A text laid out in pieces (groups of paragraphs, long items cut, the start
// of a long text for a box of a few lines, the lines above a last line with
// "…" drawn from their group) shows what one Pango layout of the whole text
// shows. The reference: the whole text in one layout with the text's own
// attributes and directions, no item cut and no limit.
struct WholeText {
    std::string name;
    std::string text;
    TextStyle style;
    double width = 0;
    // Its runs, when it has any: `text` is theirs.
    std::optional<AttributedString> attributed {};
    // Whether its last line with "…" is held to Pango's own cut too.
    bool cutAsPangoCuts = false;
};

// The label's picture and a Pango layout's, both cut at a bottom: how many
// pixels differ, and the first row that does (where two pieces' glyphs
// overlap, their ink is blended once for each: a shade lighter, never darker;
// in the rows that reach below `lastLine`, the label's last line with "…" may
// add ink of its own, an emoji's colours too).
std::pair<long, int> differingPixels(const TextLayout& layout, double width, PangoLayout* theirLayout, double bottom, double lastLine)
{
    auto& engine = TextEngine::shared();
    const Size canvas { std::min(4000.0, (width > 0 ? width : layout.size().width) + 20), std::min(8000.0, bottom + 4) };
    const auto mine = ImageRenderer(canvas, 1).image([&](GraphicsContext& context) {
        context.clipToRect({ 0, 0, canvas.width, bottom });
        context.drawText(layout, {});
    });
    std::shared_ptr<const Image> theirs;
    {
        std::lock_guard lock(engine.mutex());
        auto surface = CairoSurface::create(static_cast<int>(std::ceil(canvas.width)), static_cast<int>(std::ceil(canvas.height)), false);
        auto* cr = cairo_create(surface.get());
        cairo_rectangle(cr, 0, 0, canvas.width, bottom);
        cairo_clip(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_move_to(cr, 0, 0);
        pango_cairo_show_layout(cr, theirLayout);
        cairo_destroy(cr);
        theirs = surface.toImage(1, false);
    }
    long differing = 0;
    int firstY = -1;
    for (int y = 0; mine && theirs && y < mine->pixelHeight(); ++y) {
        for (int x = 0; x < mine->pixelWidth(); ++x) {
            const auto a = mine->pixelAt(x, y);
            const auto b = theirs->pixelAt(x, y);
            const bool sameColour = a.red == b.red && a.green == b.green && a.blue == b.blue;
            const bool blendedTwice = sameColour && a.alpha > 0 && a.alpha < b.alpha && b.alpha - a.alpha <= 64;
            const bool marksOfTheLast = y + 1 > lastLine && a.alpha > b.alpha;
            if (a != b && !blendedTwice && !marksOfTheLast) {
                ++differing;
                firstY = firstY < 0 ? y : firstY;
            }
        }
    }
    return std::pair { differing, firstY };
}

// What a label of the text shows that one layout of it would not; nothing
// when the two agree: min(limit, the whole's lines) lines, truncated exactly
// when the whole has more (or a line that runs on is wider than the box), the
// cursor where each shown line starts and ends and at offsets between, the
// size, and the picture of the shown lines (above a last line with "…",
// which stands for the rest: marks of its own may rise above its top).
// Where two pieces' glyphs overlap, their ink is blended once for each: a
// shade lighter, never darker.
std::string differencesFromOneLayout(const WholeText& c)
{
    const auto& style = c.style;
    const auto characters = usableText(c.text);
    const int limit = std::max(style.numberOfLines, 0);
    const bool runsOn = limit == 1 && style.lineBreakMode == LineBreakMode::Clipping;
    const double width = runsOn ? 0 : c.width;
    const auto* attributed = c.attributed ? &*c.attributed : nullptr;
    const auto layout = attributed ? TextLayout(*attributed, style, c.width) : TextLayout(c.text, style, c.width);
    auto& engine = TextEngine::shared();
    std::vector<std::size_t> starts;
    std::vector<std::int64_t> tops;
    std::vector<std::int64_t> bottoms;
    std::vector<int> extents;
    PangoLayout* whole = nullptr;
    {
        std::lock_guard lock(engine.mutex());
        whole = oneLayoutOf(characters, style, width, attributed);
        auto* lines = pango_layout_get_iter(whole);
        do {
            PangoRectangle ink;
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(lines, &ink, &logical);
            starts.push_back(static_cast<std::size_t>(pango_layout_iter_get_line_readonly(lines)->start_index));
            tops.push_back(logical.y);
            bottoms.push_back(logical.y + logical.height);
            extents.push_back(std::max(logical.width, ink.x + ink.width - logical.x));
        } while (pango_layout_iter_next_line(lines));
        pango_layout_iter_free(lines);
    }
    std::ostringstream out;
    const int wholeLines = static_cast<int>(starts.size());
    const int shown = limit > 0 ? std::min(limit, wholeLines) : wholeLines;
    const bool more = shown < wholeLines;
    const bool ellipsis = truncates(style.lineBreakMode) && more
        && !std::all_of(characters.begin() + static_cast<std::ptrdiff_t>(starts[static_cast<std::size_t>(shown)]), characters.end(), [](char ch) { return ch == ' '; });
    const int same = ellipsis ? shown - 1 : shown;
    if (layout.lineCount() != shown)
        out << "lines " << layout.lineCount() << " against " << shown << "; ";
    const bool clipped = runsOn && c.width > 0 && extents.front() > boxUnits(c.width);
    if (layout.isTruncated() != (more || clipped))
        out << "truncated " << layout.isTruncated() << " against " << (more || clipped) << "; ";
    // A label moves an unbounded text's shown lines to the box's left, and
    // aligns a line that runs on within the box: the picture of the whole is
    // elsewhere.
    const bool placedAlike = !(width <= 0 && more) && !(runsOn && (style.alignment == TextAlignment::Center || style.alignment == TextAlignment::Right));
    std::vector<std::size_t> offsets;
    const auto sameEnd = same < wholeLines ? starts[static_cast<std::size_t>(same)] : characters.size();
    for (int line = 0; line < same; ++line) {
        const auto start = starts[static_cast<std::size_t>(line)];
        offsets.push_back(start);
        if (start > 0)
            offsets.push_back(characterStart(characters, start - 1));
    }
    for (std::size_t at = 0; at < sameEnd; at += std::max<std::size_t>(1, sameEnd / 64))
        offsets.push_back(characterStart(characters, at));
    if (same == wholeLines)
        offsets.push_back(characters.size());
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    std::vector<PangoRectangle> expected(offsets.size());
    {
        std::lock_guard lock(engine.mutex());
        for (std::size_t index = 0; index < offsets.size(); ++index)
            pango_layout_get_cursor_pos(whole, static_cast<int>(offsets[index]), &expected[index], nullptr);
    }
    // Groups of an unbounded text are centred among all as Pango centres a
    // line but for the unit its halving may round off; a justified line
    // spreads its room by rounding each space's share in the order Pango
    // visits its runs, which a cut in a right-to-left line changes, by a unit
    // or two.
    double across = 1e-6;
    if (width <= 0 && style.alignment == TextAlignment::Center)
        across = 1.0 / PANGO_SCALE + 1e-9;
    if (style.alignment == TextAlignment::Justified)
        across = 2.0 / PANGO_SCALE + 1e-9;
    int reported = 0;
    for (std::size_t index = 0; placedAlike && index < offsets.size(); ++index) {
        const auto cursor = layout.cursorRect(offsets[index]);
        const Rect want { expected[index].x / double(PANGO_SCALE), expected[index].y / double(PANGO_SCALE), 0, expected[index].height / double(PANGO_SCALE) };
        if ((std::abs(cursor.x() - want.x()) > across || std::abs(cursor.y() - want.y()) > 1e-6 || std::abs(cursor.height() - want.height()) > 1e-6) && reported++ < 3)
            out << "cursor at " << offsets[index] << " (" << cursor.x() << ", " << cursor.y() << ", " << cursor.height() << ") against (" << want.x() << ", " << want.y() << ", "
                << want.height() << "); ";
    }
    if (!ellipsis && !c.text.empty()) {
        int widest = 0;
        for (int line = 0; line < shown; ++line)
            widest = std::max(widest, extents[static_cast<std::size_t>(line)]);
        const Size size { c.width > 0 ? std::min(roundedUp(widest), std::ceil(c.width)) : roundedUp(widest), roundedUp(bottoms[static_cast<std::size_t>(shown - 1)]) };
        if (layout.size() != size)
            out << "size " << layout.size().width << " x " << layout.size().height << " against " << size.width << " x " << size.height << "; ";
    }
    const double bottom = static_cast<double>(same == 0 ? 0 : ellipsis ? tops[static_cast<std::size_t>(same)] : bottoms[static_cast<std::size_t>(same - 1)]) / PANGO_SCALE;
    if (placedAlike && !c.text.empty() && bottom > 0) {
        if (ellipsis) {
            // Not the line the one with "…" stands for (a colour changes no line).
            std::lock_guard lock(engine.mutex());
            auto* attributes = pango_attr_list_copy(pango_layout_get_attributes(whole));
            auto* unseen = pango_attr_foreground_alpha_new(1);
            unseen->start_index = static_cast<guint>(starts[static_cast<std::size_t>(same)]);
            pango_attr_list_change(attributes, unseen);
            pango_layout_set_attributes(whole, attributes);
            pango_attr_list_unref(attributes);
        }
        // The last line's marks may rise a quarter of its height, and at
        // least into the pixel its top falls in.
        const double lastLine = ellipsis ? std::min(bottom - (bottoms[static_cast<std::size_t>(same)] - tops[static_cast<std::size_t>(same)]) / 4.0 / PANGO_SCALE, std::floor(bottom)) : bottom;
        const auto [differing, firstY] = differingPixels(layout, c.width, whole, bottom, lastLine);
        if (differing > 0)
            out << differing << " pixels differ from y " << firstY << "; ";
    }
    std::lock_guard lock(engine.mutex());
    g_object_unref(whole);
    return out.str();
}

// What the last line of a label cut with "…" in its text's first paragraph
// shows that Pango's own cut of one layout of the whole (each paragraph cut
// at the limit) would not: "…" and all, on its side of a line in either
// direction, and, cut at its tail, the cursor at offsets before its "…";
// nothing when they agree, or the cut falls elsewhere.
std::string differencesFromPangosOwnCut(const WholeText& c)
{
    const auto& style = c.style;
    const auto characters = usableText(c.text);
    const int limit = std::max(style.numberOfLines, 0);
    const auto* attributed = c.attributed ? &*c.attributed : nullptr;
    const auto layout = attributed ? TextLayout(*attributed, style, c.width) : TextLayout(c.text, style, c.width);
    auto& engine = TextEngine::shared();
    std::ostringstream out;
    PangoLayout* cut = nullptr;
    double cutBottom = 0;
    // The cursor where the last line starts and at offsets on it before the "…".
    std::vector<std::pair<std::size_t, PangoRectangle>> cursors;
    {
        std::lock_guard lock(engine.mutex());
        cut = oneLayoutOf(characters, style, c.width, attributed);
        pango_layout_set_ellipsize(cut, ellipsizeMode(style.lineBreakMode));
        pango_layout_set_height(cut, -limit);
        auto* lines = pango_layout_get_iter(cut);
        for (int line = 1; line < limit; ++line)
            pango_layout_iter_next_line(lines);
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(lines, nullptr, &logical);
        const auto* last = pango_layout_iter_get_line_readonly(lines);
        const bool cutHere = last->start_index + last->length >= static_cast<int>(paragraphEnd(characters, 0));
        pango_layout_iter_free(lines);
        if (!pango_layout_is_ellipsized(cut) || !cutHere)
            out << "no cut with \"…\" in the first paragraph; ";
        cutBottom = (logical.y + logical.height) / double(PANGO_SCALE);
        // Cut at its tail, what the line shows before its "…".
        auto shownEnd = static_cast<std::size_t>(last->start_index);
        for (const auto* runs = last->runs; runs && style.lineBreakMode == LineBreakMode::TruncatingTail; runs = runs->next) {
            const auto* item = static_cast<const PangoGlyphItem*>(runs->data)->item;
            if (item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS)
                shownEnd = static_cast<std::size_t>(item->offset);
        }
        const auto lineStart = static_cast<std::size_t>(last->start_index);
        // Not at a direction control nor right after one: Pango gives such
        // a control the level and font of the character before it, which a
        // line laid out on its own does not have where it starts with one.
        auto control = [&](std::size_t at) { return isDirectionControl(codePointAt(characters, at).first); };
        for (auto at = lineStart; at < shownEnd;) {
            PangoRectangle cursor;
            pango_layout_get_cursor_pos(cut, static_cast<int>(at), &cursor, nullptr);
            if (!control(at) && !(at > lineStart && control(characterStart(characters, at - 1))))
                cursors.emplace_back(at, cursor);
            at = std::max(characterStart(characters, at + (shownEnd - lineStart) / 64), codePointAt(characters, at).second);
        }
    }
    if (layout.lineCount() != limit)
        out << "lines " << layout.lineCount() << " against " << limit << "; ";
    int reported = 0;
    for (const auto& [at, want] : cursors) {
        const auto cursor = layout.cursorRect(at);
        if ((std::abs(cursor.x() - want.x / double(PANGO_SCALE)) > 1e-6 || std::abs(cursor.y() - want.y / double(PANGO_SCALE)) > 1e-6) && reported++ < 3)
            out << "cursor at " << at << " (" << cursor.x() << ", " << cursor.y() << ") against (" << want.x / double(PANGO_SCALE) << ", " << want.y / double(PANGO_SCALE) << "); ";
    }
    const auto [differing, firstY] = differingPixels(layout, c.width, cut, cutBottom, cutBottom);
    if (differing > 0)
        out << differing << " pixels differ from y " << firstY << "; ";
    std::lock_guard lock(engine.mutex());
    g_object_unref(cut);
    return out.str();
}

// Texts of every script and shape, seeded: words, runs without a space,
// mixed scripts, many short paragraphs, a long paragraph and short ones after
// it, leading empty paragraphs, right-to-left paragraphs and a neutral one
// after them, runs of spaces, paragraphs of both directions, tabs, texts of
// line breaks, spaces and tabs alone, HTML; every kind of line break, at the
// end too; lengths just under and over each piece's limit (an item cut at
// 256 bytes, a group of 4 KiB or 64 paragraphs, 12 KiB of a line cut at its
// head or middle) and short; runs of other sizes, faces and weights across
// those limits; widths from 0.7 to unbounded, whole or not; sizes from 1.5
// to 200 points; every limit, line break mode and alignment; explicit
// embeddings, overrides and isolates two and three deep, some left open;
// paragraphs whose lines hold more than 12 KiB, cut with "…". `longest`
// bounds the other lengths (the 12 KiB texts in a box a point wide take
// seconds each).
std::vector<WholeText> textsOfEveryShape(unsigned seed, int count, std::size_t longest)
{
    struct Script {
        const char* name;
        std::vector<std::string> words;
    };
    const Script scripts[] = {
        { "Latin", { "Win", "coins", "on", "every", "order", "you", "place", "AVATAR", "Yoyo", "offer", "-7%", "(3)", "500", "x" } },
        { "Thai", { "\u0E23\u0E32\u0E07\u0E27\u0E31\u0E25", "\u0E01\u0E23\u0E30\u0E40\u0E1B\u0E4B\u0E32\u0E40\u0E07\u0E34\u0E19", "\u0E02\u0E2D\u0E07\u0E04\u0E38\u0E13",
                      "\u0E1E\u0E23\u0E49\u0E2D\u0E21\u0E41\u0E25\u0E49\u0E27", "\u0E2A\u0E30\u0E2A\u0E21\u0E41\u0E15\u0E49\u0E21", "\u0E17\u0E38\u0E01",
                      "\u0E01\u0E32\u0E23\u0E2A\u0E31\u0E48\u0E07\u0E0B\u0E37\u0E49\u0E2D", "\u0E1F\u0E23\u0E35" } },
        { "Lao", { "\u0EA5\u0EB2\u0E87\u0EA7\u0EB1\u0E99", "\u0E82\u0EAD\u0E87\u0E97\u0EC8\u0EB2\u0E99", "\u0E9E\u0EC9\u0EAD\u0EA1\u0EC1\u0EA5\u0EC9\u0EA7" } },
        { "Khmer", { "\u179A\u1784\u17D2\u179C\u17B6\u1793\u17CB", "\u179A\u1794\u179F\u17CB\u17A2\u17D2\u1793\u1780", "\u179A\u17BD\u1785\u179A\u17B6\u179B\u17CB" } },
        { "Myanmar", { "\u101E\u1004\u1037\u103A", "\u1006\u102F\u101C\u102C\u1018\u103A", "\u1021\u1006\u1004\u103A\u101E\u1004\u1037\u103A" } },
        { "Devanagari", { "\u0906\u091C", "\u0915\u093E", "\u0907\u0928\u093E\u092E", "\u0938\u093F\u0915\u094D\u0915\u0947", "\u091C\u0940\u0924\u0947\u0902", "\u0915\u094D\u0937\u0924\u094D\u0930\u093F\u092F" } },
        { "Tamil", { "\u0B87\u0BA9\u0BCD\u0BB1\u0BC8\u0BAF", "\u0BAA\u0BB0\u0BBF\u0B9A\u0BC1", "\u0BA8\u0BBE\u0BA3\u0BAF\u0B99\u0BCD\u0B95\u0BB3\u0BCD" } },
        { "Arabic", { "\u0645\u0628\u0631\u0648\u0643!", "\u0644\u0642\u062F", "\u0631\u0628\u062D\u062A", "500", "\u0639\u0645\u0644\u0629", "\u0627\u0644\u0633\u0644\u0627\u0645" } },
        { "Hebrew", { "\u05D4\u05D6\u05DE\u05D9\u05E0\u05D5", "\u05D7\u05D1\u05E8\u05D9\u05DD", "500", "\u05DE\u05D8\u05D1\u05E2\u05D5\u05EA", "\u05DE\u05D1\u05E6\u05E2", "1" } },
        { "CJK", { "\u606D\u559C\u4F60", "\u83B7\u5F97", "\u91D1\u5E01\u5956\u52B1", "\u304A\u3081\u3067\u3068\u3046", "\uCD95\uD558\uD569\uB2C8\uB2E4" } },
        { "emoji", { "\U0001F389", "\U0001F44D\U0001F3FD", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", "\u2764\uFE0F", "\U0001F1EE\U0001F1F3" } },
        { "joiners, marks and spaces", { "\u200B", "\u200D", "\u200C", "a\u0301\u0323\u0308\u0304", "\u0930\u0629 \u0323a", "\t", "\u00A0", "123", "-7% (3)", "\u0915\u094D\u200D\u0937" } },
    };
    std::mt19937 random(seed);
    auto pick = [&]() -> const Script& { return scripts[random() % std::size(scripts)]; };
    auto runOf = [&](const Script& script, std::size_t length, bool spaces) {
        std::string text;
        while (text.size() < length) {
            text += script.words[random() % script.words.size()];
            if (spaces && random() % 8 != 0)
                text += random() % 12 ? ' ' : '\t';
        }
        return text;
    };
    const char* lineBreaks[] = { "\n", "\n", "\n", "\r", "\r\n", "\u2028", "\u2029" };
    auto lineBreak = [&] { return std::string(lineBreaks[random() % std::size(lineBreaks)]); };
    auto lengthNear = [&]() -> std::size_t {
        const std::size_t limits[] = { 256, 256, 512, 4096, 4096, 12288 };
        switch (random() % 4) {
        case 0:
            return 1 + random() % 80;
        case 1:
            return 80 + random() % 400;
        default:
            return std::min(longest, limits[random() % std::size(limits)] - 24 + random() % 48);
        }
    };
    const LineBreakMode modes[] = { LineBreakMode::WordWrapping, LineBreakMode::CharWrapping, LineBreakMode::Clipping, LineBreakMode::TruncatingHead,
        LineBreakMode::TruncatingTail, LineBreakMode::TruncatingMiddle };
    const TextAlignment alignments[] = { TextAlignment::Natural, TextAlignment::Left, TextAlignment::Center, TextAlignment::Right, TextAlignment::Justified };
    const double widths[] = { 0.7, 1, 2, 5, 33.333, 50, 50, 77.3, 150, 150.5, 300, 300, 299.99, 3000, 0, 0 };
    const double sizes[] = { 15, 15, 15, 12, 12.5, 17, 1.5, 40, 200 };
    // Runs in other fonts: sizes, faces and weights.
    const Font runFonts[] = { Font::system(8), Font::system(12.5), Font::system(20), Font::system(40), Font::boldSystem(15), Font::named("Avenir", 17),
        Font::named("Avenir Heavy", 12.5), Font::system(1.5), Font::system(200) };
    // Runs of the text from a start, to the next of some places across every
    // cut and group limit: a run in another font or none, bold, italic or not.
    auto withRuns = [&](const std::string& text) {
        std::vector<std::size_t> ends;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t limits[] = { 256, 4096 };
            const auto limit = limits[random() % std::size(limits)];
            // Near a limit of bytes from the start or from a paragraph's start, or anywhere.
            const auto from = random() % 2 ? paragraphStart(text, at) : 0;
            auto next = (at - from) / limit * limit + from + limit - 8 + random() % 16;
            if (random() % 3 == 0)
                next = at + 1 + random() % 200;
            at = characterStart(text, std::max(next, at + 1));
            ends.push_back(std::min(at, text.size()));
        }
        // Where the 64th paragraph starts, and the one after it.
        std::size_t paragraphs = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const auto length = ruvo::text::Unicode::lineBreakLength(text, at);
            if (length > 0 && (++paragraphs == 63 || paragraphs == 64))
                ends.push_back(at + length + random() % 3);
            at += length > 0 ? length - 1 : 0;
        }
        std::sort(ends.begin(), ends.end());
        AttributedString attributed;
        std::size_t start = 0;
        for (auto end : ends) {
            end = characterStart(text, std::min(end, text.size()));
            if (end <= start)
                continue;
            TextAttributes attributes;
            if (random() % 3 != 0)
                attributes.font = runFonts[random() % (text.size() > 2000 ? 7 : std::size(runFonts))];
            attributes.bold = random() % 4 == 0;
            attributes.italic = random() % 5 == 0;
            attributed.append(std::string_view(text).substr(start, end - start), attributes);
            start = end;
        }
        if (start < text.size())
            attributed.append(std::string_view(text).substr(start));
        return attributed;
    };
    const int limits[] = { 0, 0, 0, 1, 2, 3, 5, 20 };
    std::vector<WholeText> texts;
    for (int index = 0; index < count; ++index) {
        const auto& script = pick();
        std::string text;
        std::string shape;
        std::optional<AttributedString> attributed;
        std::optional<TextStyle> fixedStyle;
        std::optional<double> fixedWidth;
        bool cutAsPangoCuts = false;
        switch (random() % 15) {
        case 0:
        case 1:
            shape = "words";
            text = runOf(script, lengthNear(), true);
            break;
        case 2:
            shape = "no space";
            text = runOf(script, lengthNear(), false);
            break;
        case 3: {
            shape = "mixed";
            const auto& other = pick();
            const auto length = lengthNear();
            while (text.size() < length)
                text += runOf(random() % 2 ? script : other, 1 + random() % 40, true);
            break;
        }
        case 4:
            shape = "paragraphs";
            for (int paragraph = 0, paragraphs = 60 + static_cast<int>(random() % 10); paragraph < paragraphs; ++paragraph)
                text += runOf(random() % 4 ? script : pick(), random() % 30, true) + lineBreak();
            break;
        case 5:
            shape = "a long paragraph, then short ones";
            text = runOf(script, std::min(longest, std::size_t { 3000 } + random() % 3000), random() % 3 != 0);
            for (int paragraph = 0, paragraphs = static_cast<int>(random() % 4); paragraph < paragraphs; ++paragraph)
                text += lineBreak() + runOf(pick(), 1 + random() % 12, true);
            break;
        case 6:
            shape = "leading empty paragraphs";
            for (int index = 0, count = 1 + static_cast<int>(random() % 3); index < count; ++index)
                text += lineBreak();
            text += runOf(script, 1 + lengthNear() % 600, true);
            break;
        case 7: {
            shape = "right to left, then neutral";
            const auto& rightToLeft = scripts[random() % 2 ? 7 : 8];
            text = "Offer\n";
            for (int paragraph = 0, paragraphs = 60 + static_cast<int>(random() % 8); paragraph < paragraphs; ++paragraph)
                text += runOf(rightToLeft, 1 + random() % 10, true) + "\n";
            const char* tails[] = { "-7% (3)", "\U0001F389\U0001F44D", "12345", "", "\u00A0" };
            text += tails[random() % std::size(tails)];
            break;
        }
        case 9: {
            shape = "both directions";
            const auto& rightToLeft = scripts[random() % 2 ? 7 : 8];
            const auto length = lengthNear();
            while (text.size() < length)
                text += runOf(random() % 2 ? rightToLeft : scripts[0], 1 + random() % 30, random() % 4 != 0) + (random() % 6 ? " " : random() % 2 ? "\t" : lineBreak());
            break;
        }
        case 10: {
            shape = "line breaks, spaces and tabs";
            const char* blanks[] = { " ", "\t", "\n", "\r\n", "\u2028" };
            for (std::size_t index = 0, count = 1 + random() % (random() % 2 ? 8 : 200); index < count; ++index)
                text += random() % 3 ? blanks[random() % std::size(blanks)] : lineBreak();
            break;
        }
        case 11: {
            shape = "HTML";
            std::string html = random() % 2 ? "<h1>" + runOf(script, 1 + random() % 30, true) + "</h1>" : "";
            for (int block = 0, blocks = 1 + static_cast<int>(random() % 80); block < blocks; ++block) {
                switch (random() % 5) {
                case 0:
                    html += "<p>" + runOf(script, random() % 60, true) + " <b>" + runOf(pick(), 1 + random() % 20, true) + "</b> <i>" + runOf(script, random() % 20, true) + "</i></p>";
                    break;
                case 1:
                    html += "<table><tr><td>" + runOf(script, 1 + random() % 10, true) + "</td><td>500</td><td><a href=\"https://example.com\">" + runOf(script, 1 + random() % 10, true) + "</a></td></tr></table>";
                    break;
                case 2:
                    html += "<ul><li>" + runOf(script, 1 + random() % 30, true) + "</li><li><u>" + runOf(pick(), 1 + random() % 30, true) + "</u></li></ul>";
                    break;
                case 3:
                    html += runOf(script, random() % 40, true) + "<br><br>";
                    break;
                default:
                    html += "<h2>" + runOf(pick(), 1 + random() % 20, true) + "</h2>";
                    break;
                }
            }
            attributed = ruvo::text::HtmlText::attributedString(html);
            text = attributed->text();
            break;
        }
        case 13: {
            // Embeddings, overrides and isolates two and three deep around
            // words of both directions, some left open; marks; a text that
            // starts with a control or a neutral.
            shape = "direction controls";
            cutAsPangoCuts = true;
            const char* opens[] = { "\u202A", "\u202B", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068" };
            const char* marks[] = { "\u200E", "\u200F", "\u061C" };
            const auto& rightToLeft = scripts[random() % 2 ? 7 : 8];
            const int deepest = 2 + static_cast<int>(random() % 2);
            std::vector<bool> open;
            if (random() % 3 == 0)
                text += random() % 2 ? opens[random() % std::size(opens)] : "(500) ";
            const auto length = lengthNear();
            while (text.size() < length) {
                const auto step = random() % 10;
                if (step == 0 && static_cast<int>(open.size()) < deepest) {
                    const auto* control = opens[random() % std::size(opens)];
                    text += control;
                    open.push_back(std::string_view(control) >= "\u2066");
                } else if (step == 1 && !open.empty()) {
                    text += open.back() ? "\u2069" : "\u202C";
                    open.pop_back();
                } else if (step == 2) {
                    text += marks[random() % std::size(marks)];
                } else {
                    text += runOf(random() % 2 ? rightToLeft : random() % 2 ? scripts[0] : script, 1 + random() % 12, true);
                }
            }
            break;
        }
        case 14: {
            // A paragraph whose lines hold more than 12 KiB each: small
            // letters in a wide box.
            shape = "lines past 12 KiB";
            cutAsPangoCuts = true;
            text = runOf(random() % 3 ? scripts[0] : script, 26'000 + random() % 8'000, random() % 4 != 0);
            fixedStyle = TextStyle { .font = Font::system(1.5), .numberOfLines = 1 + static_cast<int>(random() % 2), .lineBreakMode = modes[3 + random() % 3] };
            fixedWidth = 9000 + random() % 3000;
            break;
        }
        default: {
            shape = "a run of spaces";
            const char* heads[] = { "\u0915", "a", "\u05E9", "\U0001F389", "\u0E01" };
            text = std::string(heads[random() % std::size(heads)]) + std::string(random() % 2 ? 300 : 200 + random() % 400, ' ');
            if (random() % 2)
                text += "end";
            break;
        }
        }
        // Runs across the limits, or from the start alone.
        if (!attributed && random() % 3 == 0) {
            shape += ", runs";
            attributed = withRuns(text);
        }
        if (!attributed && !text.empty() && random() % 8 == 0) {
            shape += ", a first run";
            const auto first = characterStart(text, 1 + random() % 8);
            attributed = AttributedString(text.substr(0, first), { .font = runFonts[random() % std::size(runFonts)], .bold = random() % 2 == 0 });
            attributed->append(std::string_view(text).substr(first));
        }
        if (random() % 6 == 0)
            text += lineBreak();
        if (attributed && attributed->text() != text)
            attributed->append(std::string_view(text).substr(attributed->length()));
        WholeText c;
        c.text = text;
        c.width = widths[random() % std::size(widths)];
        c.attributed = attributed;
        // The largest sizes on short texts: each line of a long one in a narrow box is a picture of its own.
        const auto size = sizes[random() % (text.size() > 2000 ? 6 : std::size(sizes))];
        c.style.font = random() % 6 ? Font::system(size) : Font::named("Avenir", size);
        c.style.alignment = alignments[random() % std::size(alignments)];
        c.style.lineBreakMode = modes[random() % std::size(modes)];
        c.style.numberOfLines = limits[random() % std::size(limits)];
        if (fixedStyle) {
            c.style = *fixedStyle;
            c.width = *fixedWidth;
        }
        c.cutAsPangoCuts = cutAsPangoCuts && (c.style.lineBreakMode == LineBreakMode::TruncatingTail || fixedStyle);
        c.name = "#" + std::to_string(index) + " " + shape + ", " + c.style.font.description() + ", " + script.name + ", " + std::to_string(text.size()) + " bytes, width " + std::to_string(c.width)
            + ", lines " + std::to_string(c.style.numberOfLines) + ", mode " + std::to_string(static_cast<int>(c.style.lineBreakMode)) + ", alignment "
            + std::to_string(static_cast<int>(c.style.alignment));
        texts.push_back(std::move(c));
    }
    return texts;
}

} // namespace

// The system's bidi library merges runs across isolates once a paragraph's
// explicit levels run past the deepest it allows, and then reads the runs it
// freed: a paragraph that opens more embeddings and isolates than it closes
// crashed a label, laid out whole or as a preview (which reads the levels of
// the paragraph's rest), wherever the freed memory was taken again. Each
// control it would mishandle is settled before it sees the text; the label
// shows what one layout of the settled text does. In a process of its own,
// where freed memory is filled at once (by glibc's allocator, or by the
// address sanitizer's).
TEST(TextLayout, NoTextOfDirectionControlsCrashesALabel)
{
    if (!std::getenv("RUVO_TEXT_FREED_MEMORY_FILLED")) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        test::Subprocess child({ "/proc/self/exe", std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name() },
            { "RUVO_TEXT_FREED_MEMORY_FILLED=1", "GLIBC_TUNABLES=glibc.malloc.tcache_count=0", "MALLOC_PERTURB_=90",
                std::string("ASAN_OPTIONS=") + (sanitizer ? std::string(sanitizer) + ":" : "") + "max_free_fill_size=4096:free_fill_byte=90" });
        // A bound only so that a child that hangs cannot hang the suite.
        const auto output = child.readToEnd(600);
        EXPECT_TRUE(output.complete);
        EXPECT_EQ(child.wait(), 0) << output.text;
        return;
    }
    // Isolated runs, then 62 embeddings and an override, and an isolate
    // past the deepest level whose runs merge with the one before it.
    const std::string deepest = "\u2066a\u2069" + repeatedTo("\u202A", 62 * 3) + "\u202E\u2066aa\u2069a";
    const std::pair<const char*, std::string> texts[] = {
        { "an isolate past the deepest level", deepest },
        { "a paragraph of 26,000 characters and 1,100 controls", withDirectionControls(505, 26'000) },
        { "the same after a Hebrew title", "\u05DE\u05D1\u05E6\u05E2\n" + withDirectionControls(606, 26'000) },
    };
    for (const auto& [name, text] : texts) {
        for (const auto mode : { LineBreakMode::WordWrapping, LineBreakMode::TruncatingTail, LineBreakMode::TruncatingHead, LineBreakMode::TruncatingMiddle }) {
            for (const int lines : { 0, 2 }) {
                if (lines == 0 && mode != LineBreakMode::WordWrapping)
                    continue;
                WholeText c { std::string(name) + ", mode " + std::to_string(static_cast<int>(mode)) + ", lines " + std::to_string(lines), text,
                    { .font = Font::system(15), .numberOfLines = lines, .lineBreakMode = mode }, 300 };
                SCOPED_TRACE(c.name);
                EXPECT_EQ(differencesFromOneLayout(c), "");
            }
        }
    }
}

// A two-line preview of a long paragraph reads its rest's embedding levels
// (for the mark its "…" takes) only where a character that may run otherwise
// than the paragraph is in it, and no further than a character at the
// paragraph's own level: 1 MB of words with one character of another script
// (a typographic apostrophe, Hebrew, Arabic, Thai, Devanagari, CJK, emoji)
// near its end, in its middle or at its start, costs about what its ASCII
// twin does in the same run. The thread's time on a core, the best of three
// taken in turns.
TEST(TextLayout, APreviewOfALongParagraphCostsWhatItsAsciiTwinCostsWhateverOneCharacterOfItIs)
{
    // Unoptimised, reading a megabyte of other characters one by one (their
    // directions, every text's) costs up to ten times the ASCII twin's read:
    // a quarter of it is bound more loosely there.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
    constexpr std::size_t kLength = 1'000'000;
    constexpr double kWithin = 8;
#else
    constexpr std::size_t kLength = 250'000;
    constexpr double kWithin = 20;
#endif
    const std::string twin = repeatedTo("Win coins on every order you place this week ", kLength);
    const char* characters[] = { "\u2019", "\u05E9\u05DC\u05D5\u05DD", "\u0645", "\u0E01", "\u0915", "\u606D", "\U0001F389" };
    std::vector<std::pair<std::string, std::string>> texts { { "ASCII", twin } };
    for (const auto* character : characters) {
        for (const auto at : { twin.size() - 100, twin.size() / 2, std::size_t { 0 } }) {
            auto text = twin;
            text.insert(at, character);
            texts.emplace_back(std::string(character) + " at " + std::to_string(at), std::move(text));
        }
    }
    const TextStyle style { .font = Font::system(15), .numberOfLines = 2, .lineBreakMode = LineBreakMode::TruncatingTail };
    std::vector<double> best(texts.size(), 1e9);
    for (int round = 0; round < 3; ++round) {
        for (std::size_t index = 0; index < texts.size(); ++index) {
            const double start = threadSeconds();
            const TextLayout layout(texts[index].second, style, 300);
            EXPECT_EQ(layout.lineCount(), 2);
            best[index] = std::min(best[index], threadSeconds() - start);
        }
    }
    for (std::size_t index = 1; index < texts.size(); ++index)
        EXPECT_LT(best[index], kWithin * best[0]) << texts[index].first << ": " << best[index] * 1e3 << " ms against " << best[0] * 1e3 << " ms";
}

// A last line with "…" is laid out from a part of its paragraph, which
// shows what Pango's own cut of the whole shows (its picture and cursors)
// only where it reaches past the box: cut at its
// tail, the line and the next whole, however wide the box; cut at its head
// or middle, a start and an end of a long paragraph each wider than the box.
// A line of 1.5-point letters 9,000 points wide holds some 12,000 of them.
TEST(TextLayout, AVeryWideLastLineShowsWhatTheWholeShows)
{
    const std::string words = "Win coins on every order you place this week and climb the leaderboard before Sunday ";
    const std::string hebrew = "\u05D4\u05D6\u05DE\u05D9\u05E0\u05D5 \u05D7\u05D1\u05E8\u05D9\u05DD \u05D5\u05E7\u05D1\u05DC\u05D5 500 \u05DE\u05D8\u05D1\u05E2\u05D5\u05EA ";
    for (const auto& [name, text] : { std::pair { "words", repeatedTo(words, 40'000) }, std::pair { "Hebrew", repeatedTo(hebrew, 60'000) } }) {
        for (const auto mode : { LineBreakMode::TruncatingTail, LineBreakMode::TruncatingHead, LineBreakMode::TruncatingMiddle }) {
            for (const int lines : { 1, 2 }) {
                WholeText c { std::string(name) + ", mode " + std::to_string(static_cast<int>(mode)) + ", lines " + std::to_string(lines), text,
                    { .font = Font::system(1.5), .numberOfLines = lines, .lineBreakMode = mode }, 9000 };
                SCOPED_TRACE(c.name);
                EXPECT_EQ(differencesFromPangosOwnCut(c), "");
                EXPECT_EQ(differencesFromOneLayout(c), "");
            }
        }
    }
    // One line of 150,000 letters, 1.1 million points, in a box nearly a
    // million wide: cut at the box's edge.
    const TextStyle style { .font = Font::system(15), .numberOfLines = 1, .lineBreakMode = LineBreakMode::TruncatingTail };
    const TextLayout layout(std::string(150'000, 'x'), style, 999'999);
    EXPECT_TRUE(layout.isTruncated());
    EXPECT_GT(layout.size().width, 999'990);
    EXPECT_LE(layout.size().width, 999'999);
}

// The texts that showed the pieces apart from the whole: Thai words broken
// inside at a cut, justified lines short of the right edge, the lines above
// "…" moved by a space, a neutral paragraph after right-to-left ones run
// left to right, an emoji line after a mark set lower, a mark on a line of its
// own, spaces in another font at a cut, Thai without a space cut where a line
// could no longer break (or inside a word), a group drawn a 512th of a pixel
// off (its glyphs near a pixel's half a pixel lower), a cut next to a line's
// start in a text wrapped between any characters; a tab, or the cursor of an
// empty line, in a group after the first of a text whose start is in another
// font (Pango works out both from its text's start); the marks of the
// first hidden line, in the next group, that rise into the last shown one.
TEST(TextLayout, TextsLaidOutInPiecesShowWhatOneLayoutOfThemShows)
{
    auto times = [](std::string_view piece, int count) { return repeatedTo(piece, piece.size() * static_cast<std::size_t>(count)); };
    const std::string thai = "\u0E23\u0E32\u0E07\u0E27\u0E31\u0E25\u0E01\u0E23\u0E30\u0E40\u0E1B\u0E4B\u0E32\u0E40\u0E07\u0E34\u0E19\u0E02\u0E2D\u0E07\u0E04\u0E38\u0E13"
                             "\u0E1E\u0E23\u0E49\u0E2D\u0E21\u0E41\u0E25\u0E49\u0E27";
    const std::string hebrew = "\u05D4\u05D6\u05DE\u05D9\u05E0\u05D5 \u05D7\u05D1\u05E8\u05D9\u05DD \u05D5\u05E7\u05D1\u05DC\u05D5 500 \u05DE\u05D8\u05D1\u05E2\u05D5\u05EA ";
    const std::string offer = "\u05DE\u05D1\u05E6\u05E2 \u05D7\u05D3\u05E9 \u05DC\u05DB\u05DC \u05D4\u05DC\u05E7\u05D5\u05D7\u05D5\u05EA \u05E9\u05DC\u05E0\u05D5 ";
    auto start = [](const std::string& text, std::size_t length) { return text.substr(0, characterStart(text, length)); };
    const std::string words = "Win coins on every order you place this week and climb the leaderboard ";
    const std::string myanmar = "\u101E\u1004\u1037\u103A";
    const std::string hindi = "\u0906\u091C \u0915\u093E";
    auto style = [](TextAlignment alignment, int lines = 0, LineBreakMode mode = LineBreakMode::WordWrapping) {
        return TextStyle { .font = Font::system(15), .alignment = alignment, .numberOfLines = lines, .lineBreakMode = mode };
    };
    const auto tail = LineBreakMode::TruncatingTail;
    auto small = [](TextAlignment alignment, int lines, LineBreakMode mode) {
        return TextStyle { .font = Font::system(12.5), .alignment = alignment, .numberOfLines = lines, .lineBreakMode = mode };
    };
    // Texts with runs: a first run in another font, tabs and empty lines in later groups.
    auto withRuns = [](std::string name, const AttributedString& text, TextStyle style, double width) { return WholeText { std::move(name), text.text(), style, width, text }; };
    auto startingWith = [&](std::string_view start, const TextAttributes& attributes, std::string_view rest) {
        AttributedString text(std::string(start), attributes);
        text.append(rest);
        return text;
    };
    const auto big = TextAttributes { .font = Font::system(40) };
    AttributedString hebrewThenRun(times("\u05D0\n", 56));
    hebrewThenRun.append("\u05E2", { .font = Font::system(20), .bold = true, .italic = true });
    auto breaksAfterRun = [&](std::string_view lineBreak) {
        auto text = hebrewThenRun;
        text.append(times(lineBreak, 9));
        return text;
    };
    const std::string tabbedTable = "<table>" + times("<tr><td>Coins</td><td>500</td><td>Order</td></tr>", 3) + "</table>";
    const WholeText cases[] = {
        { "Thai, 86 characters", times(thai, 4).substr(0, 86 * 3), style(TextAlignment::Natural), 50 },
        { "Thai, 432 bytes", times(thai, 6).substr(0, 432), style(TextAlignment::Natural), 300 },
        { "Latin words, justified", times(words, 5).substr(0, 300), style(TextAlignment::Justified), 200 },
        { "Hebrew words, justified", start(times(offer, 12), 300), style(TextAlignment::Justified), 300 },
        { "two paragraphs, centred, cut at the tail", "Your reward is ready to collect\nDetails follow", style(TextAlignment::Center, 2, tail), 150 },
        { "two paragraphs, right, cut at the tail", "Your reward is ready to collect\nDetails follow", style(TextAlignment::Right, 2, tail), 150 },
        { "646 bytes of words, centred, cut at the tail", times(words, 10).substr(0, 646), style(TextAlignment::Center, 2, tail), 300 },
        { "14 KiB of Hebrew, cut at the head", times(hebrew, 300).substr(0, 14 * 1024), style(TextAlignment::Natural, 2, LineBreakMode::TruncatingHead), 300 },
        { "14 KiB of Hebrew, cut in the middle", times(hebrew, 300).substr(0, 14 * 1024), style(TextAlignment::Natural, 2, LineBreakMode::TruncatingMiddle), 300 },
        { "a neutral paragraph after right-to-left ones, centred", "Offer\n" + times("\u05DE\u05D1\u05E6\u05E2 1\n", 63) + "-7% (3)", style(TextAlignment::Center), 300 },
        { "leading empty paragraphs, right to left", "\n\n" + hebrew, style(TextAlignment::Center), 300 },
        { "an emoji line after Arabic paragraphs", times("\u0645\u0628\u0631\u0648\u0643\n", 64) + "\U0001F389\U0001F44D\n" + times("\u0644\u0642\u062F\n", 10), style(TextAlignment::Natural), 300 },
        { "a digit after a Hebrew letter and line breaks, width 1", "\u05DD" + std::string(64, '\n') + "2", style(TextAlignment::Natural), 1 },
        { "a digit after a Hebrew letter and line breaks, width 5", "\u05DD" + std::string(64, '\n') + "2", style(TextAlignment::Natural), 5 },
        { "a Devanagari letter and 300 spaces", "\u0915" + std::string(300, ' '), style(TextAlignment::Natural), 50 },
        { "Thai without a space, 4,521 bytes", "\u0E17\u0E38\u0E01" + times(thai, 47), style(TextAlignment::Natural), 150 },
        { "a group under lines of other heights", times(myanmar + "\n", 11) + times("Win coins\n", 53) + myanmar + "\n" + hindi + "\norder\nend", style(TextAlignment::Natural), 300 },
        { "words wrapped between characters, a line starting with \")\"", std::string(8, 'x') + times("on(3) Yoyo ", 54), style(TextAlignment::Natural, 0, LineBreakMode::CharWrapping), 50 },
        { "a rising mark on the first hidden line, in the next group", times("x\n", 64) + "\u093F", { .font = Font::system(60), .numberOfLines = 64 }, 300 },
    };
    const WholeText texts[] = {
        withRuns("a tab in the first group after a larger first run", startingWith("Big", big, times("\na", 62) + "\n\tX"), style(TextAlignment::Natural), 0),
        withRuns("a tab in the second group after a larger first run", startingWith("Big", big, times("\na", 63) + "\n\tX"), style(TextAlignment::Natural), 0),
        withRuns("a tab far past the first group after a larger first run", startingWith("Big", big, times("\na", 200) + "\n\tX"), style(TextAlignment::Natural), 0),
        withRuns("tabs wrapped in later groups after a larger first run, centred", startingWith("Go", big, times("\nWin\tcoins\ton every order", 80)),
            { .font = Font::system(12.5), .alignment = TextAlignment::Center, .lineBreakMode = LineBreakMode::TruncatingHead }, 77.3),
        withRuns("HTML: a heading, paragraphs, a table past the first group", ruvo::text::HtmlText::attributedString("<h1>Terms</h1>" + times("<p>Rule</p>", 70) + tabbedTable),
            style(TextAlignment::Natural), 300),
        withRuns("empty lines in a group that starts with a larger run", breaksAfterRun("\n"), small(TextAlignment::Natural, 0, LineBreakMode::WordWrapping), 150.5),
        withRuns("empty lines after CR in a group that starts with a larger run", breaksAfterRun("\r"), small(TextAlignment::Natural, 0, LineBreakMode::WordWrapping), 150.5),
        withRuns("empty lines after LS in a group that starts with a larger run", breaksAfterRun("\u2028"), small(TextAlignment::Natural, 0, LineBreakMode::WordWrapping), 150.5),
    };
    for (const auto& c : { std::span<const WholeText>(cases), std::span<const WholeText>(texts) }) {
        for (const auto& text : c) {
            SCOPED_TRACE(text.name);
            EXPECT_EQ(differencesFromOneLayout(text), "");
        }
    }

    // Empty paragraphs before a right-to-left one run as it does: the
    // paragraph runs as it does alone.
    const TextStyle natural { .font = Font::system(15) };
    const TextLayout alone(hebrew, natural, 300);
    const TextLayout after("\n\n" + hebrew, natural, 300);
    for (std::size_t at = 0; at < hebrew.size(); at = codePointAt(hebrew, at).second) {
        SCOPED_TRACE(at);
        EXPECT_EQ(after.cursorRect(at + 2).x(), alone.cursorRect(at).x());
        EXPECT_EQ(after.cursorRect(at + 2).y() - after.cursorRect(2).y(), alone.cursorRect(at).y() - alone.cursorRect(0).y());
    }
}

// A paragraph of both directions cut with "…" ends as Pango's own cut of one
// layout of the whole text ends it: "…" on the side of the line where the
// text it stands for goes on (where that runs in the line's direction, on
// the other side of a run in the other), with no gap; its tabs where the
// text's first run puts them; and the lines above it draw what reaches below
// their bottom. In every truncating mode and alignment.
TEST(TextLayout, ALineCutWithAnEllipsisIsPangosOwnCutOfTheWhole)
{
    const std::string arabicHebrewLatin = "\u0645\u0631\u062D\u0628\u0627 \u0627\u0644\u0639\u0627\u0644\u0645\u05E9\u05DC\u05D5\u05DD\u05E2\u05D5\u05DC\u05DDabc";
    const std::pair<const char*, std::string> texts[] = {
        { "Arabic, Hebrew, then Latin", arabicHebrewLatin + "\nm" },
        { "a tab, Arabic, Hebrew, then Latin", "\t" + arabicHebrewLatin + "\nm" },
        { "Latin, Arabic, then Latin", "Win 500 coins \u0645\u0628\u0631\u0648\u0643 \u0644\u0642\u062F \u0631\u0628\u062D\u062A now on every order\nend" },
        { "Hebrew, Latin, then Hebrew", "\u05D4\u05D6\u05DE\u05D9\u05E0\u05D5 \u05D7\u05D1\u05E8\u05D9\u05DD order now and win \u05DE\u05D8\u05D1\u05E2\u05D5\u05EA 500\nend" },
        // Broken inside the word, the last line's first letter joins the one
        // before it.
        { "an Arabic word longer than the box", "\u0627\u0644\u0645\u0643\u0627\u0641\u0622\u062A\u0627\u0644\u064A\u0648\u0645\u064A\u0629\u0644\u0644\u0641\u0627\u0626\u0632\u064A\u0646 \u0645\u0628\u0631\u0648\u0643\nend" },
        { "a larger first run, then tabs", "Big Win\tcoins on\tevery order\tyou\tplace\tthis week\nend" },
    };
    // Its tabs stand where the text's first run puts them.
    AttributedString withRuns("Big", { .font = Font::system(40) });
    withRuns.append(texts[std::size(texts) - 1].second.substr(3));
    const struct {
        double size;
        double width;
        int lines;
    } boxes[] = { { 17, 50, 2 }, { 12.5, 50, 2 }, { 12.5, 33.333, 3 }, { 12.5, 77.3, 2 } };
    // Whether the box cuts the text's first paragraph with "…": then as
    // Pango's own cut of the whole, and as one layout of it above.
    auto cutAsTheWhole = [](const WholeText& c) {
        SCOPED_TRACE(c.name);
        const auto differences = differencesFromPangosOwnCut(c);
        if (differences.starts_with("no cut"))
            return false;
        EXPECT_EQ(differences, "");
        EXPECT_EQ(differencesFromOneLayout(c), "");
        return true;
    };
    for (const auto& [name, text] : texts) {
        int cut = 0;
        for (const auto mode : { LineBreakMode::TruncatingTail, LineBreakMode::TruncatingHead, LineBreakMode::TruncatingMiddle }) {
            for (const auto alignment : { TextAlignment::Natural, TextAlignment::Center, TextAlignment::Right }) {
                for (const auto& box : boxes) {
                    WholeText c { std::string(name) + ", mode " + std::to_string(static_cast<int>(mode)) + ", alignment " + std::to_string(static_cast<int>(alignment)) + ", "
                            + std::to_string(box.size) + " pt, width " + std::to_string(box.width) + ", lines " + std::to_string(box.lines),
                        text, { .font = Font::system(box.size), .alignment = alignment, .numberOfLines = box.lines, .lineBreakMode = mode }, box.width };
                    if (text == withRuns.text())
                        c.attributed = withRuns;
                    cut += cutAsTheWhole(c) ? 1 : 0;
                }
            }
        }
        EXPECT_GT(cut, 0) << name << ": some box cuts its first paragraph";
    }

    // Embeddings, overrides and isolates, two and three deep, open where the
    // last line starts or where it is cut, closed in the rest of the
    // paragraph or left open; texts that start with a control or a neutral.
    // Its "…" stands outside what the rest closes, its words in the order of
    // the whole. Cut at its tail, in every width from 60 to 300 points.
    const std::string hebrew = "\u05D4\u05D6\u05DE\u05D9\u05E0\u05D5 \u05D7\u05D1\u05E8\u05D9\u05DD";
    const std::string arabic = "\u0645\u0628\u0631\u0648\u0643 \u0644\u0642\u062F \u0631\u0628\u062D\u062A";
    const std::pair<const char*, std::string> controlled[] = {
        { "an RLE opened before the cut, closed after it", "Win coins \u202Bon every order you place this week and climb the leaderboard\u202C before Sunday night\nend" },
        { "an RLE opened before the cut, left open", "Win coins on every order you \u202Bplace this week and climb the leaderboard before Sunday\nend" },
        { "an RLI around Hebrew opened before the cut", "Win coins on every \u2067" + hebrew + " order " + hebrew + " 500\u2069 now and climb the leaderboard\nend" },
        { "isolates three deep", "Win \u2067" + hebrew + " \u2066coins \u2067" + arabic + " 500\u2069 order\u2069 " + hebrew + "\u2069 now on every order you place this week\nend" },
        { "isolates three deep, left open", "Win \u2067" + hebrew + " \u2066coins \u2067" + arabic + " 500 order " + hebrew + " now on every order you place this week\nend" },
        { "overrides two deep", "Win \u202Ecoins on \u202Devery order\u202C you place\u202C this week and climb the leaderboard before Sunday\nend" },
        { "an LRE in a right-to-left paragraph", hebrew + " " + hebrew + " \u202Aorder now and win " + hebrew + " 500\u202C " + arabic + " " + hebrew + "\nend" },
        { "an FSI around a number first, then Hebrew", "Win coins \u2068500\u2069 on every \u2068" + hebrew + " order\u2069 you place this week\nend" },
        { "starting with an RLE", "\u202B500 coins on every order you place\u202C this week and climb the leaderboard\nend" },
        { "starting with an RLI", "\u2067" + hebrew + " 500\u2069 coins on every order you place this week and climb\nend" },
        { "starting with a neutral, then an LRO", "(500) \u202D" + hebrew + " on every order\u202C " + hebrew + " this week and climb\nend" },
        { "embeddings three deep in Arabic", arabic + " \u202A" + arabic + " \u202Bwin " + arabic + " \u202Acoins 500\u202C\u202C\u202C " + arabic + " " + arabic + "\nend" },
    };
    for (const auto& [name, text] : controlled) {
        int cut = 0;
        for (int width = 60; width <= 300; width += 4) {
            WholeText c { std::string(name) + ", width " + std::to_string(width), text,
                { .font = Font::system(12.5), .numberOfLines = 2, .lineBreakMode = LineBreakMode::TruncatingTail }, static_cast<double>(width) };
            cut += cutAsTheWhole(c) ? 1 : 0;
        }
        EXPECT_GT(cut, 0) << name << ": some box cuts its first paragraph";
    }
}

// The property: over a seeded corpus of texts of every script and shape, what
// a label shows is what one layout of the whole text would. A short run here;
// RUVO_TEXT_CORPUS=N runs N texts of every length (three thousand: a minute
// and a half in the Release build), RUVO_TEXT_SEED=S another corpus.
TEST(TextLayout, ALabelOfAnyTextShowsWhatOneLayoutOfItShows)
{
    const char* count = std::getenv("RUVO_TEXT_CORPUS");
    const char* seed = std::getenv("RUVO_TEXT_SEED");
    const auto seeded = seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 7u;
    const auto texts = count ? textsOfEveryShape(seeded, std::atoi(count), 13000) : textsOfEveryShape(seeded, 150, 4200);
    for (const auto& c : texts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(differencesFromOneLayout(c), "");
        // A last line with "…" in the first paragraph of the shapes whose
        // last line is laid out from the paragraph's explicit levels or from
        // a line past 12 KiB: as Pango's own cut (which also cuts a last
        // line that ends in spaces past the box, where the text ends).
        if (c.cutAsPangoCuts && truncates(c.style.lineBreakMode) && c.style.numberOfLines > 0 && c.width > 0
            && (c.attributed ? TextLayout(*c.attributed, c.style, c.width) : TextLayout(c.text, c.style, c.width)).isTruncated()) {
            const auto differences = differencesFromPangosOwnCut(c);
            if (!differences.starts_with("no cut")) {
                EXPECT_EQ(differences, "");
            }
        }
    }
}

// Pango keeps the approximate width of a character of a font and language
// (how near a line's end it measures the places to break exactly) as it
// first works it out, and as 0 when that is while it works out another
// font's: a label's lines would depend on what the process laid out before.
// Here a text of digits in Inter among Devanagari, broken at a line's end,
// has Pango work out Inter's width for Hindi, and meanwhile the Devanagari
// font's. Each run in a process of its own: this test alone, in the test
// executable, writes what the label shows.
TEST(TextLayout, ALabelShowsTheSameWhateverTheProcessLaidOutBefore)
{
    const TextStyle style { .font = Font::system(15) };
    const std::string text = repeatedTo("\u0907\u0928\u093E\u092E\u0915\u094D\u0937\u0924\u094D\u0930\u093F\u092F\u0938\u093F\u0915\u094D\u0915\u0947", 1000);
    if (const char* before = std::getenv("RUVO_TEXT_LAID_OUT_BEFORE")) {
        if (std::string_view(before) == "digits")
            TextLayout("\u0915" + repeatedTo(" 500", 160), style, 50);
        const TextLayout layout(text, style, 50);
        std::cout << "shown " << layout.lineCount() << " lines," << layout.size().width << " x " << layout.size().height;
        for (std::size_t at = 0; at < text.size(); at = codePointAt(text, at).second)
            std::cout << " " << layout.cursorRect(at).x() << "," << layout.cursorRect(at).y();
        std::cout << std::endl;
        return;
    }
    auto shown = [](const std::string& before) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        test::Subprocess child({ "/proc/self/exe", std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name() }, { "RUVO_TEXT_LAID_OUT_BEFORE=" + before });
        // A bound only so that a child that hangs cannot hang the suite.
        const auto output = child.readToEnd(600);
        EXPECT_TRUE(output.complete);
        EXPECT_EQ(child.wait(), 0);
        const auto start = output.text.find("shown ");
        return start == std::string::npos ? std::string() : output.text.substr(start, output.text.find('\n', start) - start);
    };
    const auto alone = shown("nothing");
    EXPECT_NE(alone, "");
    EXPECT_EQ(shown("digits"), alone);
}
