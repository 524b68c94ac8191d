#include "platform/graphics/Truncation.h"

#include "platform/graphics/TextEngine.h"
#include "platform/graphics/TextPreparation.h"

#include <glib.h>

#include <algorithm>
#include <string_view>

namespace ruvo::graphics {

namespace {

// What a last line with "…" keeps of a long paragraph's start
// and end, in bytes: far more than a line's width of any script.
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

// What stands for the rest of a paragraph past `end` after the part of it
// from `start`, in a line cut at its tail: Pango's "…" takes the lowest
// embedding level of the text it stands for, and so stands past a run in the
// other direction where the paragraph goes on in the line's. A mark of the
// rest's lowest level (its levels resolved from `start`), or nothing.
std::string_view restOfParagraph(std::string_view characters, std::size_t start, std::size_t end, bool rightToLeft)
{
    const auto paragraph = characters.substr(start, paragraphEnd(characters, end) - start);
    // Left to right throughout (right-to-left characters start at U+0590,
    // a lead byte from 0xD6): all of it at the line's level.
    if (paragraph.size() == end - start
        || (!rightToLeft && std::none_of(paragraph.begin(), paragraph.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xD6; })))
        return {};
    auto direction = rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR;
    auto* levels = pango_log2vis_get_embedding_levels(paragraph.data(), static_cast<int>(paragraph.size()), &direction);
    const auto from = static_cast<std::size_t>(g_utf8_pointer_to_offset(paragraph.data(), paragraph.data() + (end - start)));
    const auto count = static_cast<std::size_t>(g_utf8_strlen(paragraph.data(), static_cast<gssize>(paragraph.size())));
    const auto lowest = *std::min_element(levels + from, levels + count);
    g_free(levels);
    return lowest % 2 ? "\u200F" : "\u200E";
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
        if (style.lineBreakMode == LineBreakMode::TruncatingTail)
            break;
    }
    // Cut at its head or middle, it shows the paragraph's end, which may lie
    // past what was laid out.
    const bool tail = style.lineBreakMode == LineBreakMode::TruncatingTail;
    if (bounded && !tail && !next && end == laidOut) {
        end = paragraphEnd(characters, end);
    }
    // The part alone may start in the other direction: it runs in its
    // paragraph's, as the base direction of a context, aligned as the line.
    const bool rightToLeft = pango_layout_get_auto_dir(layout) ? line->resolved_dir == PANGO_DIRECTION_RTL
                                                                 : pango_context_get_base_dir(pango_layout_get_context(layout)) == PANGO_DIRECTION_RTL;

    LastLine last;
    last.from = start;
    std::string shown(textStartBefore(start));
    last.hidden = shown.empty() ? 0 : 1;
    if (bounded && end - start > 3 * kKeptPiece) {
        // Its start and end, each far wider than a line; the start's runs
        // stop where the end starts: Pango's "…" takes the attributes where
        // what it stands for starts.
        const auto head = characterStart(characters, start + kKeptPiece);
        const auto tail = characterStart(characters, end - kKeptPiece);
        last.parts.push_back({ start, head, shown.size(), shown.size() + head - start });
        shown.append(characters, start, head - start);
        last.parts.push_back({ tail, end, shown.size() });
        shown.append(characters, tail, end - tail);
    } else {
        last.parts.push_back({ start, end, shown.size() });
        shown.append(characters, start, end - start);
    }
    if (end == lineEnd)
        shown += "\u2026";
    else if (bounded && tail)
        shown += restOfParagraph(characters, start, end, rightToLeft);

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
    setAttributes(last.layout, engine, shown, attributed, style, last.parts);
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
