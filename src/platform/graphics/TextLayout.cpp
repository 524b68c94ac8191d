#include "platform/graphics/TextLayout.h"

#include "platform/graphics/TextEngine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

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

// Pango takes valid UTF-8 without NULs; a bad byte becomes one "?" so that
// the runs' byte offsets stay where they were.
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

void insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t end)
{
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

PangoAttrList* runAttributes(TextEngine& engine, const std::string& text, const AttributedString& attributed, const TextStyle& style)
{
    auto* list = pango_attr_list_new();
    for (const auto& run : attributed.runs()) {
        const auto start = characterStart(text, run.location);
        const auto end = characterStart(text, run.location + run.length);
        if (start >= end)
            continue;
        const auto& attributes = run.attributes;
        if (attributes.font || attributes.bold || attributes.italic)
            insert(list, pango_attr_font_desc_new(engine.description(attributes.font.value_or(style.font), attributes.bold, attributes.italic)), start, end);
        std::optional<Color> color = attributes.color;
        if (!color && attributes.link)
            color = kLinkColor;
        if (color) {
            insert(list, pango_attr_foreground_new(channel(color->red), channel(color->green), channel(color->blue)), start, end);
            // Pango reads an alpha of 0 as none set.
            insert(list, pango_attr_foreground_alpha_new(std::max<guint16>(1, channel(color->alpha))), start, end);
        }
        if (attributes.underline)
            insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), start, end);
    }
    return list;
}

PangoAlignment pangoAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center:
        return PANGO_ALIGN_CENTER;
    case TextAlignment::Right:
        return PANGO_ALIGN_RIGHT;
    default:
        return PANGO_ALIGN_LEFT;
    }
}

} // namespace

struct TextLayout::Lines {
    PangoLayout* layout = nullptr;
    Color color;
    TextAlignment alignment = TextAlignment::Natural;
    // The box's width when Pango does not align within it (one clipped line, or unbounded).
    double alignWidth = 0;
    int shownLines = 0;
    // Units: the bottom of the last shown line, the widest shown line, and
    // where the shown lines start and end across (Pango aligns them within
    // a width it is given).
    int shownHeight = 0;
    int shownWidth = 0;
    int shownLeft = std::numeric_limits<int>::max();
    int shownRight = 0;
    Size size;
    bool truncated = false;
    int missingGlyphs = 0;
};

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
    auto& engine = TextEngine::shared();
    std::lock_guard lock(engine.mutex());
    auto* layout = pango_layout_new(engine.context());
    m_lines->layout = layout;
    pango_layout_set_font_description(layout, engine.description(style.font, false, false));
    pango_layout_set_text(layout, characters.data(), static_cast<int>(characters.size()));
    if (attributed && !attributed->runs().empty()) {
        auto* list = runAttributes(engine, characters, *attributed, style);
        pango_layout_set_attributes(layout, list);
        pango_attr_list_unref(list);
    }
    pango_layout_set_alignment(layout, pangoAlignment(style.alignment));
    pango_layout_set_justify(layout, style.alignment == TextAlignment::Justified);

    const int limit = std::max(style.numberOfLines, 0);
    // One line that runs on past the box, cut at its edge.
    const bool runsOn = limit == 1 && style.lineBreakMode == LineBreakMode::Clipping;
    const bool bounded = width > 0 && !runsOn;
    if (bounded) {
        pango_layout_set_width(layout, boxUnits(width));
        pango_layout_set_wrap(layout, style.lineBreakMode == LineBreakMode::CharWrapping ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    } else {
        m_lines->alignWidth = width;
    }
    if (bounded && truncates(style.lineBreakMode) && (limit > 0 || height > 0)) {
        pango_layout_set_ellipsize(layout, ellipsizeMode(style.lineBreakMode));
        pango_layout_set_height(layout, limit > 0 ? -limit : boxUnits(height));
        int laidOutHeight = 0;
        pango_layout_get_size(layout, nullptr, &laidOutHeight);
        if (limit > 0 && height > 0 && laidOutHeight > boxUnits(height))
            pango_layout_set_height(layout, boxUnits(height)); // fewer lines than the limit fit
    }

    // The lines shown: all that Pango kept, up to the limit, and those that fit the height.
    const int count = pango_layout_get_line_count(layout);
    int shown = limit > 0 ? std::min(count, limit) : count;
    auto* lines = pango_layout_get_iter(layout);
    int index = 0;
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(lines, nullptr, &logical);
        const int bottom = logical.y + logical.height;
        if (index > 0 && height > 0 && bottom > boxUnits(height))
            shown = std::min(shown, index);
        if (index >= shown)
            break;
        m_lines->shownHeight = bottom;
        m_lines->shownWidth = std::max(m_lines->shownWidth, logical.width);
        m_lines->shownLeft = std::min(m_lines->shownLeft, logical.x);
        m_lines->shownRight = std::max(m_lines->shownRight, logical.x + logical.width);
        ++index;
    } while (pango_layout_iter_next_line(lines));
    pango_layout_iter_free(lines);
    m_lines->shownLines = shown;

    const bool clippedLine = runsOn && width > 0 && m_lines->shownWidth > boxUnits(width);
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
    std::lock_guard lock(TextEngine::shared().mutex());
    const char* text = pango_layout_get_text(m_lines->layout);
    const auto length = std::strlen(text);
    PangoRectangle strong;
    pango_layout_get_cursor_pos(m_lines->layout, static_cast<int>(characterStart(text, std::min(offset, length))), &strong, nullptr);
    auto points = [](int value) { return static_cast<double>(value) / PANGO_SCALE; };
    return { alignedX(points(strong.x)), points(strong.y), 0, points(strong.height) };
}

Rect TextLayout::frame(Point topLeft) const
{
    if (!m_lines || m_lines->size == Size {})
        return { topLeft, {} };
    const double left = static_cast<double>(m_lines->shownLeft) / PANGO_SCALE;
    const double right = static_cast<double>(m_lines->shownRight) / PANGO_SCALE;
    return { { topLeft.x + alignedX(0) + left, topLeft.y }, { std::max(0.0, right - left), size().height } };
}

double TextLayout::alignedX(double x) const
{
    if (!m_lines || m_lines->alignWidth <= 0)
        return x;
    const double spare = m_lines->alignWidth - static_cast<double>(m_lines->shownWidth) / PANGO_SCALE;
    if (m_lines->alignment == TextAlignment::Center)
        return x + spare / 2;
    if (m_lines->alignment == TextAlignment::Right)
        return x + spare;
    return x;
}

void TextLayout::draw(cairo_t* cr, Point topLeft, bool clearing) const
{
    if (!m_lines || m_lines->size == Size {})
        return;
    const auto& lines = *m_lines;
    const double x = topLeft.x + alignedX(0);
    std::lock_guard lock(TextEngine::shared().mutex());
    cairo_save(cr);
    if (lines.shownLines < pango_layout_get_line_count(lines.layout)) {
        // The lines past the last shown are cut, not drawn.
        cairo_new_path(cr);
        cairo_rectangle(cr, topLeft.x - 1e5, topLeft.y - 1e5, 2e5, 1e5 + static_cast<double>(lines.shownHeight) / PANGO_SCALE);
        cairo_clip(cr);
    }
    if (clearing)
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
    else
        cairo_set_source_rgba(cr, lines.color.red, lines.color.green, lines.color.blue, lines.color.alpha);
    cairo_new_path(cr);
    cairo_move_to(cr, x, topLeft.y);
    pango_cairo_show_layout(cr, lines.layout);
    cairo_new_path(cr);
    cairo_restore(cr);
}

} // namespace ruvo::graphics
