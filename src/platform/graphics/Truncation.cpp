#include "platform/graphics/Truncation.h"

#include "platform/graphics/DirectionControls.h"
#include "platform/graphics/TextEngine.h"
#include "platform/graphics/TextPreparation.h"

#include <glib.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

namespace ruvo::graphics {

namespace {

// What a last line with "…" keeps of a long paragraph's start and end, in
// bytes, at least.
constexpr std::size_t kKeptPiece = 4096;

// Whether Pango cut the line with "…".
bool hasEllipsis(const PangoLayoutLine* line)
{
    for (const auto* runs = line->runs; runs; runs = runs->next) {
        if (static_cast<const PangoGlyphItem*>(runs->data)->item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS)
            return true;
    }
    return false;
}

bool onlySpacesFrom(std::string_view text, std::size_t at)
{
    for (const char* c = text.data() + at; c < text.data() + text.size(); c = g_utf8_next_char(c)) {
        if (!g_unichar_isspace(g_utf8_get_char(c)))
            return false;
    }
    return true;
}

// Whether a letter of that direction outside every embedding runs at the
// paragraph's level, whatever is around it.
bool runsAtTheParagraphsLevel(UCharDirection direction, bool rightToLeft)
{
    return rightToLeft ? direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC : direction == U_LEFT_TO_RIGHT;
}

// Whether a character may run above the paragraph's level: an explicit
// control, a letter or number of the other direction, a number in a
// right-to-left paragraph, or after a right-to-left letter in a left-to-right
// one; without one, every character runs at the paragraph's level.
bool mayRise(UChar32 c, UCharDirection direction, bool rightToLeft, bool afterRightToLeft)
{
    if (isDirectionControl(c) || direction == U_ARABIC_NUMBER)
        return true;
    if (rightToLeft)
        return direction == U_LEFT_TO_RIGHT || direction == U_EUROPEAN_NUMBER;
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC || (direction == U_EUROPEAN_NUMBER && afterRightToLeft);
}

// The part of a paragraph a last line shows, from `start` to `end`, as one
// layout of the whole paragraph would run it: the embeddings, overrides and
// isolates open at `start` opened before it, and where it is cut at its tail,
// a mark for the rest of the paragraph past `end`: Pango's "…" takes the
// lowest embedding level of the text it stands for, and so stands past a
// run in the other direction where the paragraph goes on in the line's,
// outside the embeddings the rest closes. The rest's lowest level is read
// only as far as a character at the paragraph's own level (the lowest
// there is), and resolved (from `start`) only where no such character
// settles it and one that may rise is there.
struct ShownPart {
    std::string openers;
    std::string rest;
};

ShownPart shownPart(std::string_view characters, std::size_t start, std::size_t end, bool rightToLeft, bool markTheRest)
{
    const auto from = paragraphStart(characters, start);
    const auto paragraphEnds = paragraphEnd(characters, end);
    const auto paragraph = characters.substr(from, paragraphEnds - from);
    const int base = rightToLeft ? 1 : 0;
    DirectionControls controls(paragraph, rightToLeft);
    ShownPart shown;
    // Whether the part's characters all run at the paragraph's level.
    bool rises = false;
    bool afterRightToLeft = false;
    for (std::size_t at = from; at < end;) {
        if (at == start)
            shown.openers = controls.openers();
        const auto [c, next] = codePointAt(characters, at);
        controls.take(at - from);
        const auto direction = u_charDirection(c);
        if (at >= start)
            rises = rises || mayRise(c, direction, rightToLeft, afterRightToLeft);
        afterRightToLeft = afterRightToLeft || direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
        at = next;
    }
    if (!markTheRest || end == paragraphEnds)
        return shown;
    rises = rises || !shown.openers.empty();
    // The rest's lowest level: the paragraph's where a character runs there
    // (a tab and white space at the paragraph's end run there whatever
    // their embedding), else the lowest of its levels resolved.
    std::optional<int> lowest;
    bool restRises = controls.level() != base;
    auto afterEnd = controls;
    for (std::size_t at = end; at < paragraphEnds && !lowest;) {
        const auto [c, next] = codePointAt(characters, at);
        afterEnd.take(at - from);
        const auto direction = u_charDirection(c);
        if (direction == U_SEGMENT_SEPARATOR || (afterEnd.level() == base && runsAtTheParagraphsLevel(direction, rightToLeft)))
            lowest = base;
        restRises = restRises || afterEnd.level() != base || mayRise(c, direction, rightToLeft, afterRightToLeft);
        afterRightToLeft = afterRightToLeft || direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
        at = next;
    }
    if (!lowest) {
        const auto last = codePointAt(characters, characterStart(characters, paragraphEnds - 1)).first;
        const auto direction = u_charDirection(last);
        if (!restRises || direction == U_WHITE_SPACE_NEUTRAL || direction == U_BOUNDARY_NEUTRAL || isDirectionControl(last))
            lowest = base;
    }
    if (!lowest) {
        std::string text = shown.openers;
        text.append(characters, start, paragraphEnds - start);
        auto direction = rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR;
        auto* levels = pango_log2vis_get_embedding_levels(text.data(), static_cast<int>(text.size()), &direction);
        const auto first = static_cast<std::size_t>(g_utf8_pointer_to_offset(text.data(), text.data() + shown.openers.size() + (end - start)));
        const auto count = static_cast<std::size_t>(g_utf8_strlen(text.data(), static_cast<gssize>(text.size())));
        lowest = *std::min_element(levels + first, levels + count);
        g_free(levels);
    }
    // Nothing stands for a rest that runs as the part does.
    if (*lowest == base && !rises)
        return shown;
    // Outside what is open at `end` above the lowest level (a PDI it adds
    // takes the level outside, as the one in the rest does), up to a level
    // below the lowest, a mark that takes the lowest.
    shown.rest = controls.closers(*lowest);
    const int outside = controls.levelOutside(*lowest);
    for (int level = outside; level + 1 < *lowest; ++level)
        shown.rest += level % 2 ? "\u202A" : "\u202B";
    const int markLevel = std::max(outside, *lowest - 1);
    shown.rest += (markLevel % 2 != 0) == (*lowest == markLevel) ? "\u200F" : "\u200E";
    return shown;
}

// What a line that starts inside a word of a joining script (Arabic, Syriac,
// N'Ko…) opens with: in one layout of the whole its first letter joins the
// one before it, which the line laid out on its own does not have, and would
// take its unjoined form; a zero-width joiner stands for it.
std::string_view joinerBefore(std::string_view characters, std::size_t start)
{
    const auto from = paragraphStart(characters, start);
    auto joiningOf = [](UChar32 c) { return static_cast<UJoiningType>(u_getIntPropertyValue(c, UCHAR_JOINING_TYPE)); };
    if (start == from)
        return {};
    const auto first = joiningOf(codePointAt(characters, start).first);
    if (first != U_JT_DUAL_JOINING && first != U_JT_RIGHT_JOINING && first != U_JT_JOIN_CAUSING)
        return {};
    // The letter before, past the marks and controls joining looks through.
    for (auto at = start; at > from;) {
        at = characterStart(characters, at - 1);
        const auto before = joiningOf(codePointAt(characters, at).first);
        if (before != U_JT_TRANSPARENT)
            return before == U_JT_DUAL_JOINING || before == U_JT_LEFT_JOINING || before == U_JT_JOIN_CAUSING ? "\u200D" : "";
    }
    return {};
}

// Where the next line, after the line, first runs past the box (its runs
// in the order of the text), where the two are wider than Pango's sums of
// a line reach; else its end. A box can be as wide as half of what they reach.
template <typename TextOffset>
std::size_t pastTheBox(PangoLayout* layout, const PangoLayoutLine* line, const PangoLayoutLine* following, const TextOffset& textOffset)
{
    auto widthOf = [](const PangoLayoutLine* of) {
        std::int64_t width = 0;
        for (const auto* runs = of->runs; runs; runs = runs->next)
            width += pango_glyph_string_get_width(static_cast<const PangoGlyphItem*>(runs->data)->glyphs);
        return width;
    };
    auto width = widthOf(line);
    if (width + widthOf(following) <= std::numeric_limits<int>::max() / 2)
        return textOffset(following->start_index + following->length);
    std::vector<const PangoGlyphItem*> runs;
    for (const auto* run = following->runs; run; run = run->next)
        runs.push_back(static_cast<const PangoGlyphItem*>(run->data));
    std::sort(runs.begin(), runs.end(), [](const PangoGlyphItem* a, const PangoGlyphItem* b) { return a->item->offset < b->item->offset; });
    for (const auto* run : runs) {
        width += pango_glyph_string_get_width(run->glyphs);
        if (width > pango_layout_get_width(layout))
            return textOffset(run->item->offset + run->item->length);
    }
    return textOffset(following->start_index + following->length);
}

// Whether the characters from `from` to `to`, on one line in the layout's
// font and the text's runs, are wider than the layout's box.
bool widerThanTheBox(TextEngine& engine, PangoLayout* layout, const std::string& characters, std::size_t from, std::size_t to, const AttributedString* attributed,
    const TextStyle& style)
{
    auto* piece = pango_layout_new(pango_layout_get_context(layout));
    pango_layout_set_font_description(piece, pango_layout_get_font_description(layout));
    const auto text = characters.substr(from, to - from);
    pango_layout_set_text(piece, text.data(), static_cast<int>(text.size()));
    LayoutAttributes attributes;
    addTextAttributes(attributes, engine, text, attributed, style, { { from, to, 0 } });
    attributes.setOn(piece);
    engine.layOut(piece);
    const bool wider = lineBoxes(piece, 0, 0).front().width > pango_layout_get_width(layout);
    g_object_unref(piece);
    return wider;
}

// How much of its start and of its end a line cut at its head or middle
// keeps of a paragraph from `start` to `end` too long for Pango's sums of a
// line: as much of each as is wider than the box (4 KiB, twice as much at a
// time); none where the paragraph is not three times as long.
std::size_t keptPiece(TextEngine& engine, PangoLayout* layout, const std::string& characters, std::size_t start, std::size_t end, const AttributedString* attributed,
    const TextStyle& style)
{
    for (auto piece = kKeptPiece; end - start > 3 * piece; piece *= 2) {
        if (widerThanTheBox(engine, layout, characters, start, characterStart(characters, start + piece), attributed, style)
            && widerThanTheBox(engine, layout, characters, characterStart(characters, end - piece), end, attributed, style))
            return piece;
    }
    return 0;
}

} // namespace

std::int64_t alignedOffset(PangoLayout* layout, const PangoLayoutLine* line, std::int64_t room)
{
    const auto alignment = pango_layout_get_alignment(layout);
    if (alignment == PANGO_ALIGN_CENTER)
        return room / 2;
    // A paragraph against the context's direction is aligned mirrored.
    const bool mirrored = pango_layout_get_auto_dir(layout) && line->resolved_dir != pango_context_get_base_dir(pango_layout_get_context(layout));
    return (alignment == PANGO_ALIGN_RIGHT) != mirrored ? room : 0;
}

bool truncates(LineBreakMode mode)
{
    return mode == LineBreakMode::TruncatingHead || mode == LineBreakMode::TruncatingTail || mode == LineBreakMode::TruncatingMiddle;
}

PangoEllipsizeMode ellipsizeMode(LineBreakMode mode)
{
    switch (mode) {
    case LineBreakMode::TruncatingHead:
        return PANGO_ELLIPSIZE_START;
    case LineBreakMode::TruncatingMiddle:
        return PANGO_ELLIPSIZE_MIDDLE;
    case LineBreakMode::TruncatingTail:
        return PANGO_ELLIPSIZE_END;
    default:
        return PANGO_ELLIPSIZE_NONE;
    }
}

std::size_t LastLine::shownOffset(std::size_t offset) const
{
    for (const auto& part : parts) {
        if (offset < part.end)
            return part.shift + (offset > part.start ? offset - part.start : 0);
    }
    return parts.back().shift + parts.back().end - parts.back().start;
}

LastLine lastLine(TextEngine& engine, PangoLayout* layout, int index, std::int64_t top, const std::string& characters, std::size_t layoutStart,
    std::size_t lead, std::size_t laidOut, const AttributedString* attributed, const TextStyle& style)
{
    // Where an index of the layout stands in the text: what leads it, before
    // the first line shown, stands where the text does.
    auto textOffset = [&](int at) { return layoutStart + std::max(static_cast<std::size_t>(at), lead) - lead; };
    const auto* lines = g_slist_nth(pango_layout_get_lines_readonly(layout), static_cast<guint>(index));
    const auto* line = static_cast<const PangoLayoutLine*>(lines->data);
    const auto start = textOffset(line->start_index);
    const auto lineEnd = textOffset(line->start_index + line->length);
    if (hasEllipsis(line) || onlySpacesFrom(characters, lineEnd))
        return {};
    const bool bounded = pango_layout_get_width(layout) > 0;
    const bool tail = style.lineBreakMode == LineBreakMode::TruncatingTail;
    auto end = lineEnd;
    const auto* next = lines->next;
    for (; bounded && next; next = next->next) {
        const auto* following = static_cast<const PangoLayoutLine*>(next->data);
        if (following->is_paragraph_start)
            break;
        end = textOffset(following->start_index + following->length);
        // Cut at its tail, the line keeps what fits of its start: the next
        // line is enough to run past it, where shaping the rest of a long
        // paragraph again would cost a preview ten times as much.
        if (tail) {
            end = std::min(end, pastTheBox(layout, line, following, textOffset));
            break;
        }
    }
    // Cut at its head or middle, it shows the paragraph's end, which may lie
    // past what was laid out.
    if (bounded && !tail && !next && end == laidOut) {
        end = paragraphEnd(characters, end);
    }
    // The part alone may start in the other direction: it runs in its
    // paragraph's, as the base direction of a context, aligned as the line.
    const bool rightToLeft = pango_layout_get_auto_dir(layout) ? line->resolved_dir == PANGO_DIRECTION_RTL
                                                                 : pango_context_get_base_dir(pango_layout_get_context(layout)) == PANGO_DIRECTION_RTL;
    const auto part = shownPart(characters, start, end, rightToLeft, bounded && tail && end > lineEnd);

    LastLine last;
    last.from = start;
    std::string shown(textStartBefore(start));
    last.hidden = shown.empty() ? 0 : 1;
    // What is open where the line starts takes the attributes there.
    last.lineStart = shown.size();
    const auto opening = part.openers + std::string(joinerBefore(characters, start));
    std::vector<Excerpt> excerpts { { start, start + 1, shown.size(), shown.size() + opening.size() } };
    shown += opening;
    const auto piece = bounded && !tail ? keptPiece(engine, layout, characters, start, end, attributed, style) : 0;
    if (piece > 0) {
        // Its start and end, each wider than the box; the start's runs stop
        // where the end starts: Pango's "…" takes the attributes where what
        // it stands for starts.
        const auto head = characterStart(characters, start + piece);
        const auto endPiece = characterStart(characters, end - piece);
        last.parts.push_back({ start, head, shown.size(), shown.size() + head - start });
        shown.append(characters, start, head - start);
        last.parts.push_back({ endPiece, end, shown.size() });
        shown.append(characters, endPiece, end - endPiece);
    } else {
        last.parts.push_back({ start, end, shown.size() });
        shown.append(characters, start, end - start);
    }
    if (end == lineEnd)
        shown += "\u2026";
    else
        shown += part.rest;
    excerpts.insert(excerpts.end(), last.parts.begin(), last.parts.end());

    last.layout = pango_layout_new(rightToLeft ? engine.rightToLeftContext() : engine.context());
    pango_layout_set_font_description(last.layout, pango_layout_get_font_description(layout));
    pango_layout_set_text(last.layout, shown.data(), static_cast<int>(shown.size()));
    auto alignment = pango_layout_get_alignment(layout);
    if (alignment != PANGO_ALIGN_CENTER && pango_layout_get_auto_dir(layout) && line->resolved_dir != pango_context_get_base_dir(pango_layout_get_context(layout)))
        alignment = alignment == PANGO_ALIGN_LEFT ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
    pango_layout_set_alignment(last.layout, alignment);
    pango_layout_set_auto_dir(last.layout, FALSE);
    pango_layout_set_justify(last.layout, pango_layout_get_justify(layout));
    if (bounded) {
        pango_layout_set_width(last.layout, pango_layout_get_width(layout));
        pango_layout_set_ellipsize(last.layout, ellipsizeMode(style.lineBreakMode));
        pango_layout_set_height(last.layout, -1);
    }
    setAttributes(last.layout, engine, shown, attributed, style, excerpts);
    engine.layOut(last.layout);
    last.box = lineBoxes(last.layout, last.hidden, top).front();
    if (!bounded) {
        // Aligned as the lines above it are, among the widest of them.
        PangoRectangle widest;
        pango_layout_get_extents(layout, nullptr, &widest);
        last.x = alignedOffset(layout, line, widest.width - last.box.width);
    }
    return last;
}

} // namespace ruvo::graphics
