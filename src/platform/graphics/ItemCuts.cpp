#include "platform/graphics/ItemCuts.h"

#include "platform/graphics/ParagraphDirections.h"
#include "platform/graphics/TextPreparation.h"

#include <ruvo/platform/text/Unicode.h>

#include <hb.h>

#include <array>

namespace ruvo::graphics {

namespace {

// An item of more bytes than this is cut, into pieces of this many bytes
// at least: after a space or a punctuation mark within as many more, where
// it is safe to cut, else (a run of letters) at the first safe place, or
// failing one (a run joined throughout), past the next cluster's start some
// way on.
constexpr std::size_t kLongItem = 256;
constexpr std::size_t kPieceLength = 32;

// Where clusters start in an item, and which of them the shaper says may
// start a piece of their own: shaped alone with the context around them,
// the pieces on either side give the same glyphs as the item whole.
struct ClusterStarts {
    std::vector<bool> start;
    std::vector<bool> safe;
};

ClusterStarts clusterStarts(std::string_view paragraph, const PangoItem& item, std::size_t itemStart)
{
    const auto length = static_cast<std::size_t>(item.length);
    ClusterStarts clusters { std::vector<bool>(length, false), std::vector<bool>(length, true) };
    auto* buffer = hb_buffer_create();
    hb_buffer_set_direction(buffer, item.analysis.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, static_cast<hb_script_t>(g_unicode_script_to_iso15924(static_cast<GUnicodeScript>(item.analysis.script))));
    hb_buffer_set_language(buffer, hb_language_from_string(pango_language_to_string(item.analysis.language), -1));
    // The paragraph around the item is its context, as Pango gives it.
    hb_buffer_add_utf8(buffer, paragraph.data(), static_cast<int>(paragraph.size()), static_cast<unsigned>(itemStart), static_cast<int>(length));
    std::array<hb_feature_t, 32> features {};
    guint featureCount = 0;
    pango_font_get_features(item.analysis.font, features.data(), static_cast<guint>(features.size()), &featureCount);
    hb_shape(pango_font_get_hb_font(item.analysis.font), buffer, features.data(), featureCount);
    unsigned count = 0;
    const auto* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    for (unsigned index = 0; index < count; ++index) {
        const auto at = glyphs[index].cluster - itemStart;
        if (at >= length)
            continue;
        clusters.start[at] = true;
        if (hb_glyph_info_get_glyph_flags(&glyphs[index]) & HB_GLYPH_FLAG_UNSAFE_TO_BREAK)
            clusters.safe[at] = false;
    }
    hb_buffer_destroy(buffer);
    return clusters;
}

void cutItem(std::vector<std::size_t>& ends, std::string_view paragraph, std::size_t paragraphStart, const PangoItem& item)
{
    const auto itemStart = static_cast<std::size_t>(item.offset) - paragraphStart;
    const auto clusters = clusterStarts(paragraph, item, itemStart);
    const auto length = clusters.start.size();
    // After a space or a punctuation mark where there is one: glyphs of two
    // pieces are drawn one piece after the other, and where their ink
    // overlaps (Devanagari's headline joins a word's letters) it would be
    // blended twice.
    auto wordStart = [&](std::size_t at) {
        const auto* before = g_utf8_find_prev_char(paragraph.data(), paragraph.data() + itemStart + at);
        const auto previous = before ? g_utf8_get_char(before) : 0;
        return g_unichar_isspace(previous) || g_unichar_ispunct(previous);
    };
    for (std::size_t last = 0;;) {
        std::size_t cut = 0;
        for (auto at = last + kPieceLength; at < last + 2 * kPieceLength && at + kPieceLength <= length && !cut; ++at) {
            if (clusters.start[at] && clusters.safe[at] && wordStart(at))
                cut = at;
        }
        for (auto at = last + kPieceLength; at + kPieceLength <= length && !cut; ++at) {
            if (clusters.start[at] && (clusters.safe[at] || at - last >= kLongItem))
                cut = at;
        }
        if (!cut)
            break;
        ends.push_back(paragraphStart + itemStart + cut);
        last = cut;
    }
}

} // namespace

std::vector<std::size_t> itemEnds(PangoContext* context, std::string_view characters, PangoAttrList* attributes)
{
    std::vector<std::size_t> ends;
    if (characters.size() <= kLongItem)
        return ends;
    auto* cached = pango_attr_list_get_iterator(attributes);
    for (std::size_t start = 0; start < characters.size();) {
        // A paragraph: up to its line break (Pango's delimiters, as the text is prepared).
        auto end = paragraphEnd(characters, start);
        if (end - start > kLongItem) {
            const std::string_view paragraph = characters.substr(start, end - start);
            auto* items = pango_itemize_with_base_dir(context, runsRightToLeft(paragraph).value_or(false) ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR,
                characters.data(), static_cast<int>(start), static_cast<int>(end - start), attributes, cached);
            for (auto* item = items; item; item = item->next) {
                const auto* piece = static_cast<const PangoItem*>(item->data);
                if (static_cast<std::size_t>(piece->length) > kLongItem)
                    cutItem(ends, paragraph, start, *piece);
            }
            g_list_free_full(items, reinterpret_cast<GDestroyNotify>(pango_item_free));
        }
        end += end < characters.size() ? text::Unicode::lineBreakLength(characters, end) : 0;
        start = end;
    }
    pango_attr_iterator_destroy(cached);
    return ends;
}

} // namespace ruvo::graphics
