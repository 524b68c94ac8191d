#include "platform/graphics/LayoutAttributes.h"

#include "platform/graphics/EmojiRanges.h"
#include "platform/graphics/ItemCuts.h"
#include "platform/graphics/TextEngine.h"
#include "platform/graphics/TextPreparation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace ruvo::graphics {

namespace {

// A link without a colour of its own, as the toolkit tints it.
const Color kLinkColor = Color::fromRGB(0, 122, 255);

guint16 channel(double value)
{
    return static_cast<guint16>(std::lround(std::clamp(value, 0.0, 1.0) * 65535));
}

void addRunAttributes(LayoutAttributes& list, TextEngine& engine, const std::string& text, const AttributedString& attributed, const TextStyle& style, const Excerpt& excerpt)
{
    for (const auto& run : attributed.runs()) {
        const auto runEnd = run.location + run.length;
        if (run.location >= excerpt.end || runEnd <= excerpt.start)
            continue;
        const auto start = characterStart(text, excerpt.shift + std::max(run.location, excerpt.start) - excerpt.start);
        const auto end = runEnd >= excerpt.end ? std::min(text.size(), excerpt.reach) : characterStart(text, excerpt.shift + runEnd - excerpt.start);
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

// The characters that make up one grapheme (a space and the mark over it, a
// letter and a skin tone) though a line may break between them by the rules
// of line breaking. Pango's wrapping at a width narrower than such a cluster
// aborts the process: it finds the line break, then, falling back to breaking
// between characters for want of room, finds none there (a space and a
// combining mark at 2 points in a 15-point font).
std::vector<std::pair<std::size_t, std::size_t>> graphemesWithALineBreak(const std::string& characters)
{
    std::vector<std::pair<std::size_t, std::size_t>> found;
    // Such a cluster has a character past ASCII.
    if (std::all_of(characters.begin(), characters.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return found;
    const auto count = static_cast<std::size_t>(g_utf8_strlen(characters.data(), static_cast<gssize>(characters.size())));
    std::vector<PangoLogAttr> attributes(count + 1);
    pango_default_break(characters.data(), static_cast<int>(characters.size()), nullptr, attributes.data(), static_cast<int>(count + 1));
    std::size_t graphemeStart = 0;
    bool breaksInside = false;
    const char* at = characters.data();
    for (std::size_t index = 0; index <= count; ++index) {
        const auto& attribute = attributes[index];
        const auto offset = static_cast<std::size_t>(at - characters.data());
        if (attribute.is_cursor_position || index == count) {
            if (breaksInside)
                found.emplace_back(graphemeStart, offset);
            graphemeStart = offset;
            breaksInside = false;
        } else if (attribute.is_line_break && !attribute.is_mandatory_break) {
            breaksInside = true;
        }
        if (index < count)
            at = g_utf8_next_char(at);
    }
    return found;
}

} // namespace

std::string_view textStartBefore(std::size_t start)
{
    return start > 0 ? kTextStart : std::string_view();
}

LayoutAttributes::~LayoutAttributes()
{
    for (auto* attribute : m_attributes)
        pango_attribute_destroy(attribute);
}

void LayoutAttributes::add(PangoAttribute* attribute, std::size_t start, std::size_t end)
{
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    m_attributes.push_back(attribute);
}

void LayoutAttributes::sort()
{
    // Stable: attributes of one start keep the order they were added in.
    std::stable_sort(m_attributes.begin(), m_attributes.end(),
        [](const PangoAttribute* a, const PangoAttribute* b) { return a->start_index < b->start_index; });
}

PangoAttrList* LayoutAttributes::copies()
{
    sort();
    auto* list = pango_attr_list_new();
    for (const auto* attribute : m_attributes)
        pango_attr_list_insert(list, pango_attribute_copy(attribute));
    return list;
}

void LayoutAttributes::setOn(PangoLayout* layout)
{
    sort();
    auto* list = pango_attr_list_new();
    for (auto* attribute : m_attributes)
        pango_attr_list_insert(list, attribute);
    m_attributes.clear();
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

void addTextAttributes(LayoutAttributes& list, TextEngine& engine, const std::string& characters, const AttributedString* attributed, const TextStyle& style, const std::vector<Excerpt>& excerpts)
{
    for (const auto& excerpt : excerpts) {
        if (attributed)
            addRunAttributes(list, engine, characters, *attributed, style, excerpt);
    }
    // A word broken between characters is broken with nothing added, as the
    // phone's text system does: no hyphen.
    list.add(pango_attr_insert_hyphens_new(FALSE), 0, PANGO_ATTR_INDEX_TO_TEXT_END);
    // Emoji in the language of emoji: fontconfig then ranks the colour emoji font first.
    for (const auto& [start, end] : emojiRanges(characters))
        list.add(pango_attr_language_new(pango_language_from_string("und-zsye")), start, end);
    for (const auto& [start, end] : graphemesWithALineBreak(characters))
        list.add(pango_attr_allow_breaks_new(FALSE), start, end);
    // A direction mark the characters start with stays on its paragraph's
    // first line.
    const auto lead = excerpts.empty() ? 0 : textStartBefore(excerpts.front().start).size();
    const auto mark = excerpts.empty() ? 0 : excerpts.front().shift;
    if (mark > lead && paragraphEnd(characters, mark) > mark)
        list.add(pango_attr_allow_breaks_new(FALSE), lead, codePointAt(characters, mark).second);
}

void setAttributes(PangoLayout* layout, TextEngine& engine, const std::string& characters, const AttributedString* attributed, const TextStyle& style, const std::vector<Excerpt>& excerpts)
{
    LayoutAttributes list;
    // The text's first run, on what leads a part from past its start.
    if (const auto lead = textStartBefore(excerpts.front().start).size(); lead > 0 && attributed)
        addRunAttributes(list, engine, characters, *attributed, style, { 0, 1, 0, lead });
    addTextAttributes(list, engine, characters, attributed, style, excerpts);
    // An item ends where an attribute that chooses fonts starts or ends:
    // font fallback, on as it is without one, from each end to the next.
    // Where long items end is found from the items the attributes make.
    auto* found = list.copies();
    // In the layout's font, as Pango itemizes the layout's text.
    if (const auto* font = pango_layout_get_font_description(layout))
        pango_attr_list_insert_before(found, pango_attr_font_desc_new(font));
    const auto cuts = itemCuts(pango_layout_get_context(layout), characters, found, pango_layout_get_auto_dir(layout), std::max(pango_layout_get_width(layout), 0),
        pango_layout_get_wrap(layout) == PANGO_WRAP_CHAR, pango_layout_get_justify(layout));
    pango_attr_list_unref(found);
    const auto& ends = cuts.ends;
    for (std::size_t index = 1; index < ends.size(); ++index)
        list.add(pango_attr_fallback_new(TRUE), ends[index - 1], ends[index]);
    for (const auto& [start, end] : cuts.words)
        list.add(pango_attr_word_new(), start, end);
    list.setOn(layout);
}

} // namespace ruvo::graphics
