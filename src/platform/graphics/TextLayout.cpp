#include <ruvo/platform/graphics/TextLayout.h>

#include "platform/graphics/LayoutAttributes.h"
#include "platform/graphics/LineBoxes.h"
#include "platform/graphics/ParagraphDirections.h"
#include "platform/graphics/TextEngine.h"
#include "platform/graphics/TextPreparation.h"
#include "platform/graphics/Truncation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::graphics {

namespace {

// How much of a long text a box of a few lines lays out first: at least
// this many bytes, and as many for each line as a line of most scripts
// takes in a wide box.
constexpr std::size_t kFirstLaidOut = 256;
constexpr std::size_t kBytesALine = 128;

// A layout of the characters in the style, wrapped within a width (0:
// unbounded) and, with a limit, each paragraph cut by Pango at that many
// lines as the style's mode says.
PangoLayout* newLayout(TextEngine& engine, const std::string& characters, const AttributedString* attributed, const TextStyle& style,
    const ParagraphDirections& directions, double width, int cutAtLines)
{
    auto* layout = pango_layout_new(engine.context());
    pango_layout_set_font_description(layout, engine.description(style.font, false, false));
    pango_layout_set_text(layout, characters.data(), static_cast<int>(characters.size()));
    setAttributes(layout, engine, characters, attributed, style, { 0, characters.size(), 0 });
    setLayoutAlignment(layout, style.alignment, directions);
    if (width > 0) {
        pango_layout_set_width(layout, boxUnits(width));
        pango_layout_set_wrap(layout, style.lineBreakMode == LineBreakMode::CharWrapping ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    }
    if (cutAtLines > 0) {
        pango_layout_set_ellipsize(layout, ellipsizeMode(style.lineBreakMode));
        pango_layout_set_height(layout, -cutAtLines);
    }
    return layout;
}

} // namespace

struct TextLayout::Lines {
    PangoLayout* layout = nullptr;
    // The last line shown when text follows it, drawn in place of the
    // layout's line there; the layout's lines from there on are not drawn.
    PangoLayout* lastLine = nullptr;
    Excerpt lastLinePart;
    int lastLineX = 0;
    int lastLineY = 0;
    Color color;
    TextAlignment alignment = TextAlignment::Natural;
    // Whether Pango aligns the lines within the box's width; else they are
    // aligned here, within alignWidth (one clipped line, or unbounded: 0).
    bool alignedByPango = false;
    double alignWidth = 0;
    int shownLines = 0;
    // Units: the bottom of the last shown line, the widest shown line (its
    // ink included), and where the shown lines start and end across (Pango
    // aligns them within a width it is given).
    int shownHeight = 0;
    int shownWidth = 0;
    int shownLeft = std::numeric_limits<int>::max();
    int shownRight = 0;
    Size size;
    bool truncated = false;
    int missingGlyphs = 0;

    // Adds the first lines of a layout to those shown, moved across and down.
    void addShown(PangoLayout* from, int count, int x, int y);
};

void TextLayout::Lines::addShown(PangoLayout* from, int count, int x, int y)
{
    auto* lines = pango_layout_get_iter(from);
    for (int index = 0; index < count; ++index) {
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(lines, &ink, &logical);
        // As far across as the line's letters or its ink reach (the mark over
        // the last letter of a Devanagari word may stand past its advance).
        const int extent = std::max(logical.width, ink.x + ink.width - logical.x);
        shownHeight = y + bottomOf(logical);
        shownWidth = std::max(shownWidth, extent);
        shownLeft = std::min(shownLeft, x + logical.x);
        shownRight = std::max(shownRight, x + logical.x + extent);
        if (!pango_layout_iter_next_line(lines))
            break;
    }
    pango_layout_iter_free(lines);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, double width, double height)
    : TextLayout(text, nullptr, style, width, height)
{
}

TextLayout::TextLayout(const AttributedString& text, const TextStyle& style, double width, double height)
    : TextLayout(text.text(), &text, style, width, height)
{
}

TextLayout::TextLayout(std::string_view text, const AttributedString* attributed, const TextStyle& style, double width, double height)
    : m_lines(std::make_unique<Lines>())
{
    m_lines->color = style.color;
    m_lines->alignment = style.alignment;
    const auto characters = usableText(text);
    const auto directions = paragraphDirections(characters);
    const int limit = std::max(style.numberOfLines, 0);
    // One line that runs on past the box, cut at its edge.
    const bool runsOn = limit == 1 && style.lineBreakMode == LineBreakMode::Clipping;
    const bool bounded = width > 0 && !runsOn;
    const bool truncating = truncates(style.lineBreakMode);
    m_lines->alignedByPango = bounded;
    if (!bounded)
        m_lines->alignWidth = width;

    auto& engine = TextEngine::shared();
    std::lock_guard lock(engine.mutex());
    // A box of a few lines shows the first lines of a long text, which lines
    // laid out from the text's start alone give as they would be in the
    // whole: they break where they did, and two lines more settle the last
    // one's "…". A start of the text is laid out, twice as long each time
    // until it holds those lines or is the whole.
    std::size_t laidOut = characters.size();
    if (bounded && limit > 0)
        laidOut = characterStart(characters, std::max<std::size_t>(kFirstLaidOut, static_cast<std::size_t>(limit + 2) * kBytesALine));
    PangoLayout* layout = nullptr;
    std::vector<PangoRectangle> boxes;
    while (true) {
        const bool whole = laidOut == characters.size();
        // Pango cuts each paragraph at the limit: the first paragraph's line
        // there ends with "…", and the lines past it are not broken (each
        // break shapes the rest of its run again). Cut so, a start would end
        // with the start's end.
        const bool cutByPango = whole && bounded && truncating && limit > 0;
        const std::string start = whole ? std::string() : characters.substr(0, laidOut);
        layout = newLayout(engine, whole ? characters : start, attributed, style, directions, bounded ? width : 0, cutByPango ? limit : 0);
        boxes = lineBoxes(layout);
        if (whole || boxes.size() >= static_cast<std::size_t>(limit) + 2)
            break;
        g_object_unref(layout);
        laidOut = characterStart(characters, 2 * laidOut);
    }
    m_lines->layout = layout;

    // The lines shown: all, up to the limit, and those that fit the height,
    // found from the lines as laid out: Pango's own cut by height guesses a
    // line's height from the font's, which lines in the fonts characters fall
    // back to (Hebrew, Devanagari, emoji) do not keep to. When text follows
    // the last, it ends with "…" (where the mode truncates): a line cut so
    // may be taller than as laid out (fewer fit) or lower (one more may).
    const int count = static_cast<int>(boxes.size());
    int shown = limit > 0 ? std::min(count, limit) : count;
    if (height > 0)
        shown = std::min(shown, linesWithin(boxes, boxUnits(height)) + (truncating ? 1 : 0));
    LastLine last;
    while (true) {
        const auto& box = boxes[static_cast<std::size_t>(shown - 1)];
        if (truncating)
            last = lastLine(engine, layout, shown - 1, box.y, characters, laidOut, attributed, style);
        const int bottom = last.layout ? last.y + last.height : bottomOf(box);
        if (height <= 0 || shown == 1 || bottom <= boxUnits(height))
            break;
        if (last.layout)
            g_object_unref(last.layout);
        last = {};
        --shown;
    }
    m_lines->shownLines = shown;
    m_lines->addShown(layout, last.layout ? shown - 1 : shown, 0, 0);
    if (last.layout) {
        m_lines->lastLine = last.layout;
        m_lines->lastLinePart = last.part;
        m_lines->lastLineX = last.x;
        m_lines->lastLineY = last.y;
        m_lines->addShown(last.layout, 1, last.x, last.y);
    }

    const bool clippedLine = runsOn && width > 0 && boxes.front().width > boxUnits(width);
    m_lines->truncated = shown < count || pango_layout_is_ellipsized(layout) || clippedLine;
    auto shownWidth = roundedUp(m_lines->shownWidth);
    if (width > 0)
        shownWidth = std::min(shownWidth, std::ceil(width));
    // An empty text takes no room, though its one line has a cursor.
    m_lines->size = text.empty() ? Size {} : Size { shownWidth, roundedUp(m_lines->shownHeight) };
    m_lines->missingGlyphs = pango_layout_get_unknown_glyphs_count(layout);
}

TextLayout::~TextLayout()
{
    if (!m_lines)
        return;
    std::lock_guard lock(TextEngine::shared().mutex());
    g_object_unref(m_lines->layout);
    if (m_lines->lastLine)
        g_object_unref(m_lines->lastLine);
}

TextLayout::TextLayout(TextLayout&&) noexcept = default;

TextLayout& TextLayout::operator=(TextLayout&& other) noexcept
{
    TextLayout dropped(std::move(*this));
    m_lines = std::move(other.m_lines);
    return *this;
}

Size TextLayout::size() const
{
    return m_lines ? m_lines->size : Size {};
}

int TextLayout::lineCount() const
{
    return m_lines ? m_lines->shownLines : 0;
}

bool TextLayout::isTruncated() const
{
    return m_lines && m_lines->truncated;
}

int TextLayout::missingGlyphCount() const
{
    return m_lines ? m_lines->missingGlyphs : 0;
}

Rect TextLayout::cursorRect(std::size_t offset) const
{
    if (!m_lines)
        return {};
    const auto& lines = *m_lines;
    std::lock_guard lock(TextEngine::shared().mutex());
    auto points = [](int value) { return static_cast<double>(value) / PANGO_SCALE; };
    PangoRectangle strong;
    const auto& part = lines.lastLinePart;
    if (lines.lastLine && offset >= part.start) {
        // In the last line with "…": where that line puts it.
        const std::string_view text = pango_layout_get_text(lines.lastLine);
        const auto index = characterStart(text, part.shift + std::min(offset, part.end) - part.start);
        pango_layout_get_cursor_pos(lines.lastLine, static_cast<int>(index), &strong, nullptr);
        return { shiftX() + points(lines.lastLineX + strong.x), points(lines.lastLineY + strong.y), 0, points(strong.height) };
    }
    const std::string_view text = pango_layout_get_text(lines.layout);
    pango_layout_get_cursor_pos(lines.layout, static_cast<int>(characterStart(text, offset)), &strong, nullptr);
    return { shiftX() + points(strong.x), points(strong.y), 0, points(strong.height) };
}

Rect TextLayout::frame(Point topLeft) const
{
    if (!m_lines || m_lines->size == Size {})
        return { topLeft, {} };
    const double left = static_cast<double>(m_lines->shownLeft) / PANGO_SCALE;
    const double right = static_cast<double>(m_lines->shownRight) / PANGO_SCALE;
    return { { topLeft.x + shiftX() + left, topLeft.y }, { std::max(0.0, right - left), size().height } };
}

double TextLayout::shiftX() const
{
    if (!m_lines || m_lines->alignedByPango || m_lines->shownLines == 0)
        return 0;
    // Pango aligns the lines within the widest of them, hidden ones too: the
    // shown lines go back to the box's left edge, aligned among themselves,
    // then once within the box.
    const double left = -static_cast<double>(m_lines->shownLeft) / PANGO_SCALE;
    const double spare = m_lines->alignWidth - static_cast<double>(m_lines->shownWidth) / PANGO_SCALE;
    if (m_lines->alignWidth <= 0)
        return left;
    if (m_lines->alignment == TextAlignment::Center)
        return left + spare / 2;
    if (m_lines->alignment == TextAlignment::Right)
        return left + spare;
    return left;
}

void TextLayout::draw(cairo_t* cr, Point topLeft, bool clearing) const
{
    if (!m_lines || m_lines->size == Size {})
        return;
    const auto& lines = *m_lines;
    const double x = topLeft.x + shiftX();
    auto points = [](int value) { return static_cast<double>(value) / PANGO_SCALE; };
    std::lock_guard lock(TextEngine::shared().mutex());
    auto show = [&](PangoLayout* layout, Point at, std::optional<double> bottom) {
        cairo_save(cr);
        if (bottom) {
            cairo_new_path(cr);
            cairo_rectangle(cr, topLeft.x - 1e5, topLeft.y - 1e5, 2e5, 1e5 + *bottom);
            cairo_clip(cr);
        }
        if (clearing)
            cairo_set_source_rgba(cr, 0, 0, 0, 1);
        else
            cairo_set_source_rgba(cr, lines.color.red, lines.color.green, lines.color.blue, lines.color.alpha);
        cairo_new_path(cr);
        cairo_move_to(cr, at.x, at.y);
        pango_cairo_show_layout(cr, layout);
        cairo_new_path(cr);
        cairo_restore(cr);
    };
    // The lines past the last shown are cut, not drawn, as is the line the
    // last line with "…" stands in for.
    std::optional<double> bottom;
    if (lines.lastLine)
        bottom = points(lines.lastLineY);
    else if (lines.shownLines < pango_layout_get_line_count(lines.layout))
        bottom = points(lines.shownHeight);
    show(lines.layout, { x, topLeft.y }, bottom);
    if (lines.lastLine)
        show(lines.lastLine, { x + points(lines.lastLineX), topLeft.y + points(lines.lastLineY) }, std::nullopt);
}

} // namespace ruvo::graphics
