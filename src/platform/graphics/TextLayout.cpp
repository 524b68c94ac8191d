#include <ruvo/platform/graphics/TextLayout.h>

#include "platform/graphics/LayoutAttributes.h"
#include "platform/graphics/LineBoxes.h"
#include "platform/graphics/ParagraphGroups.h"
#include "platform/graphics/ParagraphDirections.h"
#include "platform/graphics/TextEngine.h"
#include "platform/graphics/TextPreparation.h"
#include "platform/graphics/Truncation.h"

#include <ruvo/platform/text/Unicode.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::graphics {

namespace {

// How much of a long text a box of a few lines lays out first: at least
// this many characters, and as many for each line as a line of most scripts
// takes in a wide box. A text of no more characters is laid out whole.
constexpr std::size_t kFirstLaidOut = 256;
constexpr std::size_t kCharactersALine = 128;

// The byte offset `count` characters on from `from`, at most the end.
std::size_t charactersOn(std::string_view text, std::size_t from, std::size_t count, std::size_t end)
{
    while (from < end && count > 0) {
        from = codePointAt(text, from).second;
        --count;
    }
    return std::min(from, end);
}

// A layout of the characters from `start` to `end` in the style, as the
// group of paragraphs holding them runs (its base direction, or after a
// direction mark), wrapped within a width (0: unbounded); past the text's
// start, after the paragraph that gives it what the text starts with.
// Pango's own cut of each paragraph at a number of lines is not used: it
// puts all the rest of the first paragraph on its last line and ends that
// with "…", spaces alone too.
PangoLayout* newLayout(TextEngine& engine, const std::string& characters, std::size_t start, std::size_t end, const ParagraphGroup& group,
    const AttributedString* attributed, const TextStyle& style, const ParagraphDirections& directions, double width)
{
    const auto mark = group.mark;
    auto* layout = pango_layout_new(group.rightToLeft ? engine.rightToLeftContext() : engine.context());
    pango_layout_set_font_description(layout, engine.description(style.font, false, false));
    const bool whole = start == 0 && end == characters.size() && mark.empty();
    const std::string own = whole ? std::string() : std::string(textStartBefore(start)).append(mark).append(characters, start, end - start);
    const std::string& text = whole ? characters : own;
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    setLayoutAlignment(layout, style.alignment, directions);
    // Pango mirrors a line's alignment where it runs against the context's
    // direction: against the other context's, it is mirrored the other way.
    if (group.rightToLeft && pango_layout_get_alignment(layout) != PANGO_ALIGN_CENTER)
        pango_layout_set_alignment(layout, pango_layout_get_alignment(layout) == PANGO_ALIGN_LEFT ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
    if (width > 0) {
        pango_layout_set_width(layout, boxUnits(width));
        pango_layout_set_wrap(layout, style.lineBreakMode == LineBreakMode::CharWrapping ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    }
    setAttributes(layout, engine, text, attributed, style, { { start, end, textStartBefore(start).size() + mark.size() } });
    engine.layOut(layout);
    return layout;
}

} // namespace

struct TextLayout::Lines {
    // A group of paragraphs laid out: from `start` to `end` of the text,
    // after `lead` bytes (what the text starts with, a direction mark) and
    // `hidden` lines, its lines the `lines` from `firstLine` on, moved across
    // (an unbounded text's lines aligned among all groups') and down (under
    // the groups above it), in Pango's units.
    struct Group {
        PangoLayout* layout = nullptr;
        std::size_t start = 0;
        std::size_t end = 0;
        std::size_t lead = 0;
        int hidden = 0;
        int firstLine = 0;
        int lines = 0;
        std::int64_t x = 0;
    };
    std::vector<Group> groups;
    // The lines laid out, group after group.
    std::vector<LineBox> boxes;
    // The last line shown when text follows it, drawn in place of the
    // layout's line there; the lines from there on are not drawn. Above it,
    // its group's lines: a copy of the group's layout whose characters from
    // that line on are drawn unseen, made when first drawn (a text measured
    // is not drawn).
    LastLine last;
    PangoLayout* aboveLast = nullptr;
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
    std::int64_t shownHeight = 0;
    std::int64_t shownWidth = 0;
    std::int64_t shownLeft = std::numeric_limits<std::int64_t>::max();
    std::int64_t shownRight = 0;
    Size size;
    bool truncated = false;
    int missingGlyphs = 0;

    // Adds lines of a layout from the line `first` on to those shown: their
    // boxes, moved across.
    void addShown(PangoLayout* from, int first, const LineBox* shown, int count, std::int64_t x);
    // The group that holds the byte offset of the text (the last laid out, past it).
    const Group& groupAt(std::size_t offset) const;
};

void TextLayout::Lines::addShown(PangoLayout* from, int first, const LineBox* shown, int count, std::int64_t x)
{
    auto* lines = pango_layout_get_iter(from);
    for (int index = 0; index < first; ++index)
        pango_layout_iter_next_line(lines);
    for (int index = 0; index < count; ++index) {
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(lines, &ink, &logical);
        // As far across as the line's letters or its ink reach (the mark over
        // the last letter of a Devanagari word may stand past its advance).
        const auto& box = shown[index];
        const auto extent = box.width + std::max(0, unitsBetween(logical.x, ink.x) + unitsBetween(logical.width, ink.width));
        shownHeight = box.bottom;
        shownWidth = std::max(shownWidth, extent);
        shownLeft = std::min(shownLeft, x + box.x);
        shownRight = std::max(shownRight, x + box.x + extent);
        if (!pango_layout_iter_next_line(lines))
            break;
    }
    pango_layout_iter_free(lines);
}

const TextLayout::Lines::Group& TextLayout::Lines::groupAt(std::size_t offset) const
{
    const auto after = std::upper_bound(groups.begin(), groups.end(), offset, [](std::size_t at, const Group& group) { return at < group.start; });
    return after == groups.begin() ? groups.front() : *(after - 1);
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
    auto& lines = *m_lines;
    lines.color = style.color;
    lines.alignment = style.alignment;
    // A side that is no finite number is none.
    if (!std::isfinite(width))
        width = 0;
    if (!std::isfinite(height))
        height = 0;
    const auto characters = usableText(text);
    const auto directions = paragraphDirections(characters);
    const auto limit = static_cast<std::size_t>(std::max(style.numberOfLines, 0));
    // One line that runs on past the box, cut at its edge.
    const bool runsOn = limit == 1 && style.lineBreakMode == LineBreakMode::Clipping;
    const bool bounded = width > 0 && !runsOn;
    const bool truncating = truncates(style.lineBreakMode);
    lines.alignedByPango = bounded;
    if (!bounded)
        lines.alignWidth = width;

    auto& engine = TextEngine::shared();
    std::lock_guard lock(engine.mutex());
    // The text is laid out in groups of paragraphs, one under another. A box
    // of a few lines shows the first lines of a long text, which the groups
    // it starts with give as they would be in the whole; lines laid out from
    // a group's start alone do too: they break where they did, and two lines
    // more settle the last one's "…". A start of the group is laid out, twice
    // as long each time until it holds those lines or is the whole.
    auto& boxes = lines.boxes;
    std::size_t laidOut = 0;
    const bool byParagraph = runsByParagraph(style.alignment, directions);
    for (const auto& span : paragraphGroups(characters, byParagraph)) {
        if (bounded && limit > 0 && boxes.size() >= limit + 2)
            break;
        // With its line break, where its last paragraph ends as in the whole:
        // no line may break just before it (and one laid out there, at its
        // text's end, may), and it is a paragraph's last line in a run of its own.
        const auto groupEnd = span.end + (span.end < characters.size() ? text::Unicode::lineBreakLength(characters, span.end) : 0);
        auto end = groupEnd;
        if (bounded && limit > 0) {
            end = charactersOn(characters, span.start, std::max(kFirstLaidOut, (limit + 2 - boxes.size()) * kCharactersALine), groupEnd);
            // Its paragraphs run as in the whole group: the start holds the
            // group's first strong character and its last paragraph's.
            if (byParagraph && end < groupEnd) {
                if (const auto past = pastFirstStrong(characters.substr(span.start, groupEnd - span.start)))
                    end = std::max(end, span.start + *past);
                const auto paragraph = paragraphStart(characters, end);
                if (!pastFirstStrong(characters.substr(paragraph, end - paragraph))) {
                    if (const auto past = pastFirstStrong(characters.substr(end, paragraphEnd(characters, end) - end)))
                        end += *past;
                }
            }
        }
        const auto lead = textStartBefore(span.start);
        Lines::Group group { .start = span.start, .lead = lead.size() + span.mark.size(), .hidden = lead.empty() ? 0 : 1, .firstLine = static_cast<int>(boxes.size()) };
        std::vector<LineBox> groupBoxes;
        while (true) {
            const bool whole = end == groupEnd;
            group.layout = newLayout(engine, characters, span.start, end, span, attributed, style, directions, bounded ? width : 0);
            groupBoxes = lineBoxes(group.layout, group.hidden, boxes.empty() ? 0 : boxes.back().bottom);
            // Not the empty line after the line break.
            if (end > span.end)
                groupBoxes.pop_back();
            if (whole || boxes.size() + groupBoxes.size() >= limit + 2)
                break;
            g_object_unref(group.layout);
            end = characterStart(characters, std::min(groupEnd, span.start + 2 * (end - span.start)));
        }
        group.end = end;
        group.lines = static_cast<int>(groupBoxes.size());
        boxes.insert(boxes.end(), groupBoxes.begin(), groupBoxes.end());
        lines.groups.push_back(group);
        lines.missingGlyphs += pango_layout_get_unknown_glyphs_count(group.layout);
        laidOut = end;
        if (end < groupEnd)
            break;
    }
    if (!bounded && lines.groups.size() > 1) {
        // Pango aligns an unbounded text's lines within the widest of them:
        // each group's, moved as it would be among them all.
        auto widestOf = [&](const Lines::Group& group) {
            std::int64_t widest = 0;
            for (int index = 0; index < group.lines; ++index)
                widest = std::max(widest, boxes[static_cast<std::size_t>(group.firstLine + index)].width);
            return widest;
        };
        std::int64_t widest = 0;
        for (const auto& group : lines.groups)
            widest = std::max(widest, widestOf(group));
        for (auto& group : lines.groups) {
            const auto* first = pango_layout_get_line_readonly(group.layout, group.hidden);
            group.x = alignedOffset(group.layout, first, widest - widestOf(group));
            for (int index = 0; index < group.lines; ++index)
                boxes[static_cast<std::size_t>(group.firstLine + index)].x += group.x;
        }
    }

    // The lines shown: all, up to the limit, and those that fit the height,
    // found from the lines as laid out: Pango's own cut by height guesses a
    // line's height from the font's, which lines in the fonts characters fall
    // back to (Hebrew, Devanagari, emoji) do not keep to. When text follows
    // the last, it ends with "…" (where the mode truncates): a line cut so
    // may be taller than as laid out (fewer fit) or lower (one more may).
    const int count = static_cast<int>(boxes.size());
    int shown = limit > 0 ? static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count), limit)) : count;
    if (height > 0)
        shown = std::min(shown, linesWithin(boxes, boxUnits(height)) + (truncating ? 1 : 0));
    LastLine last;
    while (true) {
        const auto& box = boxes[static_cast<std::size_t>(shown - 1)];
        if (truncating) {
            const auto& group = lines.groups[static_cast<std::size_t>(std::upper_bound(lines.groups.begin(), lines.groups.end(), shown - 1,
                                                                          [](int line, const Lines::Group& g) { return line < g.firstLine; })
                - lines.groups.begin() - 1)];
            last = lastLine(engine, group.layout, shown - 1 - group.firstLine + group.hidden, box.y, characters, group.start, group.lead, group.end, attributed, style);
            last.x += group.x;
        }
        const auto bottom = last.layout ? last.box.bottom : box.bottom;
        if (height <= 0 || shown == 1 || bottom <= boxUnits(height))
            break;
        if (last.layout)
            g_object_unref(last.layout);
        last = {};
        --shown;
    }
    lines.shownLines = shown;
    const int fromLayouts = last.layout ? shown - 1 : shown;
    for (const auto& group : lines.groups) {
        if (group.firstLine < fromLayouts)
            lines.addShown(group.layout, group.hidden, &boxes[static_cast<std::size_t>(group.firstLine)], std::min(group.lines, fromLayouts - group.firstLine), 0);
    }
    if (last.layout)
        lines.addShown(last.layout, last.hidden, &last.box, 1, last.x);
    lines.last = std::move(last);

    const bool clippedLine = runsOn && width > 0 && boxes.front().width > boxUnits(width);
    lines.truncated = shown < count || laidOut < characters.size() || clippedLine;
    auto shownWidth = roundedUp(lines.shownWidth);
    if (width > 0)
        shownWidth = std::min(shownWidth, std::ceil(width));
    // An empty text takes no room, though its one line has a cursor.
    lines.size = text.empty() ? Size {} : Size { shownWidth, roundedUp(lines.shownHeight) };
}

TextLayout::~TextLayout()
{
    if (!m_lines)
        return;
    std::lock_guard lock(TextEngine::shared().mutex());
    for (const auto& group : m_lines->groups)
        g_object_unref(group.layout);
    if (m_lines->last.layout)
        g_object_unref(m_lines->last.layout);
    if (m_lines->aboveLast)
        g_object_unref(m_lines->aboveLast);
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
    auto points = [](std::int64_t value) { return static_cast<double>(value) / PANGO_SCALE; };
    PangoRectangle strong;
    const auto& last = lines.last;
    if (last.layout && offset >= last.from) {
        // In the last line with "…": where that line puts it.
        const std::string_view text = pango_layout_get_text(last.layout);
        pango_layout_get_cursor_pos(last.layout, static_cast<int>(characterStart(text, last.shownOffset(offset))), &strong, nullptr);
        // At the line's start, at its edge, before what the line opens.
        if (offset == last.from) {
            PangoRectangle edge;
            pango_layout_get_cursor_pos(last.layout, static_cast<int>(last.lineStart), &edge, nullptr);
            strong.x = edge.x;
        }
        return { shiftX() + points(last.x + strong.x), points(last.box.y + unitsBetween(last.box.pangoTop, strong.y)), 0, points(strong.height) };
    }
    const auto& group = lines.groupAt(offset);
    const std::string_view text = pango_layout_get_text(group.layout);
    const auto index = characterStart(text, group.lead + std::min(offset, group.end) - std::min(offset, group.start));
    pango_layout_get_cursor_pos(group.layout, static_cast<int>(index), &strong, nullptr);
    // Down from the top of its line, which Pango's sums may have wrapped.
    int line = 0;
    pango_layout_index_to_line_x(group.layout, static_cast<int>(index), FALSE, &line, nullptr);
    const auto& box = lines.boxes[static_cast<std::size_t>(group.firstLine + std::clamp(line - group.hidden, 0, group.lines - 1))];
    return { shiftX() + points(group.x + strong.x), points(box.y + unitsBetween(box.pangoTop, strong.y)), 0, points(strong.height) };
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
    auto& lines = *m_lines;
    const double x = topLeft.x + shiftX();
    auto points = [](std::int64_t value) { return static_cast<double>(value) / PANGO_SCALE; };
    std::lock_guard lock(TextEngine::shared().mutex());
    // The lines above the last with "…" are those of its group's layout, laid
    // out as they are there (a colour changes no line), but for the ink of
    // the lines from the last on: marks that rise above a line's top.
    if (lines.last.layout && !lines.aboveLast) {
        const auto& group = lines.groupAt(lines.last.from);
        if (lines.last.from > group.start) {
            lines.aboveLast = pango_layout_copy(group.layout);
            auto* attributes = pango_attr_list_copy(pango_layout_get_attributes(group.layout));
            // Pango reads an alpha of 0 as none set; this one draws nothing.
            auto* unseen = pango_attr_foreground_alpha_new(1);
            unseen->start_index = static_cast<guint>(group.lead + lines.last.from - group.start);
            pango_attr_list_change(attributes, unseen);
            pango_layout_set_attributes(lines.aboveLast, attributes);
            pango_attr_list_unref(attributes);
        }
    }
    auto begin = [&](std::optional<double> bottom) {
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
    };
    auto end = [&] {
        cairo_new_path(cr);
        cairo_restore(cr);
    };
    // The lines past the last shown are cut at its bottom. With "…", the
    // line the last one stands in for and those after it are not drawn (its
    // marks may rise above its top), and what the lines above reach below
    // their bottom is: each group is drawn whole from its top-left corner,
    // the last line's as the copy that leaves those lines unseen. Without,
    // the marks of the first line past the last shown that rise into it are
    // drawn, whichever group holds it.
    const int fromLayouts = lines.last.layout ? lines.shownLines - 1 : lines.shownLines;
    const int drawnLines = lines.last.layout ? fromLayouts : fromLayouts + 1;
    std::optional<double> bottom;
    if (!lines.last.layout && lines.shownLines < lines.groups.back().firstLine + lines.groups.back().lines)
        bottom = points(lines.shownHeight);
    // Each layout is drawn from where the text starts, as Cairo keeps a point
    // (in 256ths of a pixel), as one layout of the whole text drawn there
    // would be, moved exactly: from a point of its own, a layout would start
    // up to a 512th of a pixel off, and a glyph standing that near a pixel's
    // half would be drawn a whole pixel off (Cairo draws a glyph's image at a
    // whole pixel).
    auto show = [&](PangoLayout* layout, std::int64_t across, std::int64_t down) {
        cairo_save(cr);
        cairo_move_to(cr, x, topLeft.y);
        double startX = 0;
        double startY = 0;
        cairo_get_current_point(cr, &startX, &startY);
        // No current point: Pango draws from the origin.
        cairo_new_path(cr);
        cairo_translate(cr, startX + points(across), startY + points(down));
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
    };
    begin(bottom);
    for (const auto& group : lines.groups) {
        if (group.firstLine >= drawnLines)
            break;
        const bool holdsLast = lines.last.layout && group.firstLine + group.lines >= lines.shownLines;
        const auto& first = lines.boxes[static_cast<std::size_t>(group.firstLine)];
        show(holdsLast ? lines.aboveLast : group.layout, group.x, first.y - first.pangoTop);
    }
    end();
    if (lines.last.layout) {
        begin(std::nullopt);
        show(lines.last.layout, lines.last.x, lines.last.box.y - lines.last.box.pangoTop);
        end();
    }
}

} // namespace ruvo::graphics
