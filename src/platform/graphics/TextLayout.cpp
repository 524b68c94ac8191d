#include <ruvo/platform/graphics/TextLayout.h>

#include "platform/graphics/TextEngine.h"

#include <ruvo/platform/text/Unicode.h>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvo::graphics {

namespace {

// A link without a colour of its own, as the toolkit tints it.
const Color kLinkColor = Color::fromRGB(0, 122, 255);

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

// A box's side in Pango's units, with the one unit over whole points that
// roundedUp forgives: a text measured to fit the box fits it.
int boxUnits(double points)
{
    return static_cast<int>(std::lround(std::clamp(points, 0.0, 1e6) * PANGO_SCALE)) + 1;
}

// Whole points at least as large, forgiving the rounding of Pango's units.
double roundedUp(int units)
{
    return std::ceil(static_cast<double>(units) / PANGO_SCALE - 1e-3);
}

guint16 channel(double value)
{
    return static_cast<guint16>(std::lround(std::clamp(value, 0.0, 1.0) * 65535));
}

// Pango's paragraph delimiter as long in bytes as a line break.
std::string_view paragraphDelimiter(std::size_t length)
{
    switch (length) {
    case 1:
        return "\n";
    case 2:
        return "\r\n";
    default:
        return "\u2029";
    }
}

// Pango takes valid UTF-8 without NULs; a bad byte becomes one "?" so that
// the runs' byte offsets stay where they were. Every line break becomes
// Pango's paragraph delimiter of the same length, so that each ends a
// paragraph as "\n" does: Pango keeps a U+2028 inside its paragraph, so the
// last line shown, laid out again with the rest of its paragraph, would run
// on past it and draw it as a glyph. Every other control character but a tab
// is white space, as a NUL is (Pango would draw it as a box of its code,
// which a justified line puts past the box's edge): a space for each of its
// bytes, one for C0 and DEL, two for C1 (U+0080 to U+009F), where a line may
// break as at NEL's white space.
std::string usableText(std::string_view text)
{
    std::string out(text);
    const char* end = out.data() + out.size();
    const char* at = out.data();
    while (at < end) {
        const char* bad = nullptr;
        if (g_utf8_validate(at, end - at, &bad))
            break;
        const auto index = static_cast<std::size_t>(bad - out.data());
        out[index] = *bad == '\0' ? ' ' : '?';
        at = out.data() + index + 1;
    }
    for (std::size_t index = 0; index < out.size();) {
        const auto byte = static_cast<unsigned char>(out[index]);
        // A line break starts with one of these bytes.
        const auto length = byte == '\n' || byte == '\r' || byte == 0xE2 ? text::Unicode::lineBreakLength(out, index) : 0;
        if (length > 0) {
            out.replace(index, length, paragraphDelimiter(length));
            index += length;
            continue;
        }
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            out[index] = ' ';
        else if (byte == 0xC2 && static_cast<unsigned char>(out[index + 1]) < 0xA0)
            out.replace(index, 2, "  ");
        ++index;
    }
    return out;
}

// Moves a byte offset back to the start of its character.
std::size_t characterStart(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    while (offset > 0 && offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
        --offset;
    return offset;
}

// A layout's attributes, handed to Pango in the order of their starts: its
// list adds one at its end at once, and searches from its start for any
// other place.
class Attributes {
public:
    Attributes() = default;
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
    ~Attributes()
    {
        for (auto* attribute : m_attributes)
            pango_attribute_destroy(attribute);
    }

    void add(PangoAttribute* attribute, std::size_t start, std::size_t end)
    {
        attribute->start_index = static_cast<guint>(start);
        attribute->end_index = static_cast<guint>(end);
        m_attributes.push_back(attribute);
    }

    void setOn(PangoLayout* layout)
    {
        // Stable: attributes of one start keep the order they were added in.
        std::stable_sort(m_attributes.begin(), m_attributes.end(),
            [](const PangoAttribute* a, const PangoAttribute* b) { return a->start_index < b->start_index; });
        auto* list = pango_attr_list_new();
        for (auto* attribute : m_attributes)
            pango_attr_list_insert(list, attribute);
        m_attributes.clear();
        pango_layout_set_attributes(layout, list);
        pango_attr_list_unref(list);
    }

private:
    std::vector<PangoAttribute*> m_attributes;
};

// How much of a long text a box of a few lines lays out first: at least
// this many bytes, and as many for each line as a line of most scripts
// takes in a wide box.
constexpr std::size_t kFirstLaidOut = 256;
constexpr std::size_t kBytesALine = 128;

// Where the bytes of a text stand in the characters a layout is given: all of
// them, or the part the last line shown takes, after a direction mark of
// `shift` bytes. A run that reaches the part's end covers what is put after
// it too: the "…".
struct Excerpt {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t shift = 0;
};

void addRunAttributes(Attributes& list, TextEngine& engine, const std::string& text, const AttributedString& attributed, const TextStyle& style, const Excerpt& excerpt)
{
    for (const auto& run : attributed.runs()) {
        const auto runEnd = run.location + run.length;
        if (run.location >= excerpt.end || runEnd <= excerpt.start)
            continue;
        const auto start = characterStart(text, excerpt.shift + std::max(run.location, excerpt.start) - excerpt.start);
        const auto end = runEnd >= excerpt.end ? text.size() : characterStart(text, excerpt.shift + runEnd - excerpt.start);
        if (start >= end)
            continue;
        const auto& attributes = run.attributes;
        if (attributes.font || attributes.bold || attributes.italic)
            list.add(pango_attr_font_desc_new(engine.description(attributes.font.value_or(style.font), attributes.bold, attributes.italic)), start, end);
        std::optional<Color> color = attributes.color;
        if (!color && attributes.link)
            color = kLinkColor;
        if (color) {
            list.add(pango_attr_foreground_new(channel(color->red), channel(color->green), channel(color->blue)), start, end);
            // Pango reads an alpha of 0 as none set.
            list.add(pango_attr_foreground_alpha_new(std::max<guint16>(1, channel(color->alpha))), start, end);
        }
        if (attributes.underline)
            list.add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), start, end);
    }
}

// The code point at a byte offset (U+FFFD for a bad sequence), and the offset past it.
std::pair<UChar32, std::size_t> codePointAt(std::string_view text, std::size_t at)
{
    UChar32 c = 0;
    auto length = static_cast<std::int32_t>(text.size());
    auto index = static_cast<std::int32_t>(at);
    U8_NEXT_OR_FFFD(text.data(), index, length, c);
    return { c, static_cast<std::size_t>(index) };
}

// The byte ranges of the text's emoji in their colour presentation: a
// character shown as emoji by default or asked to be (U+FE0F, a skin tone, a
// keycap), with its selectors, skin tone, keycap, tags and the emoji joined to
// it. Pango picks their font like any other character's, so fonts with
// black-and-white faces of some (DejaVu Sans) would come first.
std::vector<std::pair<std::size_t, std::size_t>> emojiRanges(std::string_view text)
{
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    // Every emoji presentation has a character from U+2000 on: a lead byte from 0xE2.
    if (std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE2; }))
        return ranges;
    auto at = [&](std::size_t offset) { return offset < text.size() ? codePointAt(text, offset) : std::pair<UChar32, std::size_t> { 0, offset }; };
    auto has = [](UChar32 c, UProperty property) { return u_hasBinaryProperty(c, property) != 0; };
    for (std::size_t start = 0; start < text.size();) {
        const auto [c, next] = at(start);
        const auto following = at(next).first;
        const bool emoji = (has(c, UCHAR_EMOJI_PRESENTATION) && following != 0xFE0E)
            || (has(c, UCHAR_EMOJI) && (following == 0xFE0F || following == 0x20E3))
            || (has(c, UCHAR_EMOJI_MODIFIER_BASE) && has(following, UCHAR_EMOJI_MODIFIER));
        if (!emoji) {
            start = next;
            continue;
        }
        std::size_t end = next;
        while (end < text.size()) {
            const auto [d, past] = at(end);
            if (d == 0xFE0F || d == 0x20E3 || has(d, UCHAR_EMOJI_MODIFIER) || (d >= 0xE0020 && d <= 0xE007F)) {
                end = past;
            } else if (d == 0x200D && has(at(past).first, UCHAR_EXTENDED_PICTOGRAPHIC)) {
                end = at(past).second;
            } else if (has(c, UCHAR_REGIONAL_INDICATOR) && end == next && has(d, UCHAR_REGIONAL_INDICATOR)) {
                end = past; // a flag: two regional indicators
            } else {
                break;
            }
        }
        ranges.emplace_back(start, end);
        start = end;
    }
    return ranges;
}

// Whether an item may end before the character: not inside a character's
// cluster, nor where shaping joins it to the one before (a mark, a joiner, a
// variation selector, a consonant after a virama).
bool mayEndItemBefore(const PangoLogAttr& attributes, gunichar before, gunichar c)
{
    const auto type = g_unichar_type(c);
    return attributes.is_cursor_position && !g_unichar_iszerowidth(c) && type != G_UNICODE_SPACING_MARK
        && before != 0x200D && before != 0x200C && g_unichar_combining_class(before) != 9;
}

// Where the layout's items end inside the runs of characters with no line
// break between them that are longer than any word (a token, a blob pasted
// into a title): every kItemLength characters or soon after. Pango finds where
// a line ends in such a run by measuring and shaping the rest of its item
// afresh on every line, which costs the square of the run's length; in items
// of bounded length it stays linear. Shaping keeps its context across an
// item's end; what joins the characters on either side (kerning, a ligature)
// is lost, unseen in such a run. A text without such a run keeps its items.
constexpr std::size_t kLongRun = 256;
constexpr std::size_t kItemLength = 32;

std::vector<std::size_t> itemEnds(std::string_view characters)
{
    std::vector<std::size_t> ends;
    // A character takes a byte at least.
    if (characters.size() <= kLongRun)
        return ends;
    const auto count = static_cast<std::size_t>(g_utf8_strlen(characters.data(), static_cast<gssize>(characters.size())));
    std::vector<PangoLogAttr> attributes(count + 1);
    pango_get_log_attrs(characters.data(), static_cast<int>(characters.size()), 0, pango_language_from_string("en"),
        attributes.data(), static_cast<int>(attributes.size()));
    // The start of the run (characters) and each character's byte offset,
    // kept for the run that is read.
    std::size_t runStart = 0;
    std::vector<std::size_t> offsets;
    std::vector<gunichar> codes;
    auto cutRun = [&](std::size_t runEnd) {
        if (runEnd - runStart <= kLongRun)
            return;
        std::size_t last = runStart;
        for (auto at = runStart + kItemLength; at < runEnd; ++at) {
            if (at - last < kItemLength || !mayEndItemBefore(attributes[at], codes[at - runStart - 1], codes[at - runStart]))
                continue;
            ends.push_back(offsets[at - runStart]);
            last = at;
        }
    };
    const char* at = characters.data();
    for (std::size_t index = 0; index < count; ++index, at = g_utf8_next_char(at)) {
        if (attributes[index].is_line_break || attributes[index].is_mandatory_break) {
            cutRun(index);
            runStart = index;
            offsets.clear();
            codes.clear();
        }
        offsets.push_back(static_cast<std::size_t>(at - characters.data()));
        codes.push_back(g_utf8_get_char(at));
    }
    cutRun(count);
    return ends;
}

// How the paragraphs of the text run, as Pango resolves them: each by its
// first strong character, else as the paragraph before it (the first: left to
// right, the context's direction).
struct ParagraphDirections {
    bool rightToLeft = false;
    bool leftToRight = false;
};

ParagraphDirections paragraphDirections(std::string_view text)
{
    ParagraphDirections found;
    // Right-to-left characters start at U+0590: a lead byte from 0xD6.
    if (std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xD6; })) {
        found.leftToRight = true;
        return found;
    }
    bool rightToLeft = false;
    bool decided = false; // the paragraph's own direction, from its first strong character
    for (std::size_t at = 0; at <= text.size();) {
        // The text's end ends its last paragraph.
        const auto lineBreak = at < text.size() ? text::Unicode::lineBreakLength(text, at) : 1;
        if (lineBreak > 0) {
            (rightToLeft ? found.rightToLeft : found.leftToRight) = true;
            decided = false;
            at += lineBreak;
            continue;
        }
        const auto [c, next] = codePointAt(text, at);
        at = next;
        const auto direction = u_charDirection(c);
        if (decided || (direction != U_LEFT_TO_RIGHT && direction != U_RIGHT_TO_LEFT && direction != U_RIGHT_TO_LEFT_ARABIC))
            continue;
        rightToLeft = direction != U_LEFT_TO_RIGHT;
        decided = true;
    }
    return found;
}

// Pango mirrors a left or right alignment in a paragraph that runs right to
// left; a label's alignment stays on its side whatever the direction of its
// text, and the natural one (a justified text's last line too) is the left,
// as the app's layout runs left to right. A text whose paragraphs all run
// right to left is given the mirrored alignment; one whose paragraphs differ is
// laid out with the base direction left to right throughout.
void setLayoutAlignment(PangoLayout* layout, TextAlignment alignment, const ParagraphDirections& directions)
{
    pango_layout_set_justify(layout, alignment == TextAlignment::Justified);
    if (alignment == TextAlignment::Center) {
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        return;
    }
    const bool right = alignment == TextAlignment::Right;
    const bool mirrored = directions.rightToLeft && !directions.leftToRight;
    if (directions.rightToLeft && directions.leftToRight)
        pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_alignment(layout, right != mirrored ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
}

// The attributes of a layout of the characters: the runs' (where the excerpt
// puts them), no hyphens, emoji in colour.
void setAttributes(PangoLayout* layout, TextEngine& engine, const std::string& characters, const AttributedString* attributed, const TextStyle& style, const Excerpt& excerpt)
{
    Attributes list;
    if (attributed)
        addRunAttributes(list, engine, characters, *attributed, style, excerpt);
    // A word broken between characters is broken with nothing added, as the
    // phone's text system does: no hyphen.
    list.add(pango_attr_insert_hyphens_new(FALSE), 0, PANGO_ATTR_INDEX_TO_TEXT_END);
    // An item ends where an attribute that chooses fonts starts or ends:
    // font fallback, on as it is without one, from each end to the next.
    const auto ends = itemEnds(characters);
    for (std::size_t index = 1; index < ends.size(); ++index)
        list.add(pango_attr_fallback_new(TRUE), ends[index - 1], ends[index]);
    // Emoji in the language of emoji: fontconfig then ranks the colour emoji font first.
    for (const auto& [start, end] : emojiRanges(characters))
        list.add(pango_attr_language_new(pango_language_from_string("und-zsye")), start, end);
    list.setOn(layout);
}

// The lines' logical boxes, in Pango's units.
std::vector<PangoRectangle> lineBoxes(PangoLayout* layout)
{
    std::vector<PangoRectangle> boxes;
    auto* lines = pango_layout_get_iter(layout);
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(lines, nullptr, &logical);
        boxes.push_back(logical);
    } while (pango_layout_iter_next_line(lines));
    pango_layout_iter_free(lines);
    return boxes;
}

int bottomOf(const PangoRectangle& box)
{
    return box.y + box.height;
}

// How many of the lines, from the first, end within a height in Pango's
// units: at least one.
int linesWithin(const std::vector<PangoRectangle>& boxes, int height)
{
    int count = 1;
    while (count < static_cast<int>(boxes.size()) && bottomOf(boxes[count]) <= height)
        ++count;
    return count;
}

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

// Where Pango puts a line across a layout without a width, as a share of the
// room the widest line leaves it: 0 at the left, 1 at the right.
double alignedShare(PangoLayout* layout, const PangoLayoutLine* line)
{
    const auto alignment = pango_layout_get_alignment(layout);
    if (alignment == PANGO_ALIGN_CENTER)
        return 0.5;
    // A paragraph against the context's direction (left to right) is aligned mirrored.
    const bool mirrored = pango_layout_get_auto_dir(layout) && line->resolved_dir == PANGO_DIRECTION_RTL;
    return (alignment == PANGO_ALIGN_RIGHT) != mirrored ? 1 : 0;
}

// The last line shown, laid out on its own, and where it stands among the
// lines above it (Pango's units).
struct LastLine {
    PangoLayout* layout = nullptr;
    Excerpt part;
    int x = 0;
    int y = 0;
    int height = 0;
};

// The line at the index as the last shown, when text follows it and Pango
// did not cut it: the rest of its paragraph from where the line starts, on
// one line cut as the mode says, or, where its paragraph (or an unbounded
// line) ends there, the line with "…" added. Pango cuts every paragraph of a
// layout at the same number of lines, so its cut falls below the box when it
// lies in a later paragraph or the box is lower; and it adds no "…" to a
// paragraph that ends at the cut. The layout holds the characters, or their
// first `laidOut` bytes: the paragraph may go on past them.
LastLine lastLine(TextEngine& engine, PangoLayout* layout, int index, int top, const std::string& characters, std::size_t laidOut,
    const AttributedString* attributed, const TextStyle& style)
{
    const auto* lines = g_slist_nth(pango_layout_get_lines_readonly(layout), static_cast<guint>(index));
    const auto* line = static_cast<const PangoLayoutLine*>(lines->data);
    const auto start = static_cast<std::size_t>(line->start_index);
    const auto lineEnd = start + static_cast<std::size_t>(line->length);
    if (hasEllipsis(line) || onlySpacesFrom(characters, lineEnd))
        return {};
    const bool bounded = pango_layout_get_width(layout) > 0;
    auto end = lineEnd;
    const auto* next = lines->next;
    for (; bounded && next; next = next->next) {
        const auto* following = static_cast<const PangoLayoutLine*>(next->data);
        if (following->is_paragraph_start)
            break;
        end = static_cast<std::size_t>(following->start_index + following->length);
        // Cut at its tail, the line keeps what fits of its start: the next
        // line is enough to run past it, where shaping the rest of a long
        // paragraph again would double the cost of a preview.
        if (style.lineBreakMode == LineBreakMode::TruncatingTail)
            break;
    }
    // Cut at its head or middle, it shows the paragraph's end, which may lie
    // past what was laid out.
    if (bounded && !next && end == laidOut) {
        while (end < characters.size() && text::Unicode::lineBreakLength(characters, end) == 0)
            ++end;
    }

    // The part alone may start in the other direction: a mark gives it its paragraph's.
    std::string shown;
    if (pango_layout_get_auto_dir(layout))
        shown = line->resolved_dir == PANGO_DIRECTION_RTL ? "\u200F" : "\u200E";
    LastLine last;
    last.part = { start, end, shown.size() };
    shown.append(characters, start, end - start);
    if (end == lineEnd)
        shown += "\u2026";

    last.layout = pango_layout_new(engine.context());
    pango_layout_set_font_description(last.layout, pango_layout_get_font_description(layout));
    pango_layout_set_text(last.layout, shown.data(), static_cast<int>(shown.size()));
    setAttributes(last.layout, engine, shown, attributed, style, last.part);
    pango_layout_set_alignment(last.layout, pango_layout_get_alignment(layout));
    pango_layout_set_auto_dir(last.layout, pango_layout_get_auto_dir(layout));
    pango_layout_set_justify(last.layout, pango_layout_get_justify(layout));
    if (bounded) {
        pango_layout_set_width(last.layout, pango_layout_get_width(layout));
        pango_layout_set_ellipsize(last.layout, ellipsizeMode(style.lineBreakMode));
        pango_layout_set_height(last.layout, -1);
    }
    PangoRectangle box;
    pango_layout_get_extents(last.layout, nullptr, &box);
    last.y = top;
    last.height = box.height;
    if (!bounded) {
        // Aligned as the lines above it are, among the widest of them.
        PangoRectangle widest;
        pango_layout_get_extents(layout, nullptr, &widest);
        last.x = static_cast<int>(std::lround(alignedShare(layout, line) * (widest.width - box.width)));
    }
    return last;
}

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
