#include "platform/graphics/ItemCuts.h"

#include "platform/graphics/ParagraphDirections.h"
#include "platform/graphics/TextPreparation.h"

#include <ruvo/platform/text/Unicode.h>

#include <hb.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace ruvo::graphics {

namespace {

// An item of more bytes than this is cut, into pieces of this many bytes
// at least: at a word's end (before a space) or after a punctuation mark
// within as many more, where it is safe to cut, else (a run of letters) at
// the first safe place, or failing one some way on (a run joined
// throughout), at the next cluster's start; a few tries of a piece at most.
constexpr std::size_t kLongItem = 256;
constexpr std::size_t kPieceLength = 32;
constexpr std::size_t kLongestPiece = 2048;
constexpr int kTries = 16;
// Pango finds each word it is given by counting from its paragraph's start:
// an item gives it this many at most.
constexpr std::size_t kMostWords = 64;

// A glyph as the shaper places it, in Pango's units, and whether the shaper
// says the text may be cut before its cluster.
struct Glyph {
    hb_codepoint_t id = 0;
    unsigned cluster = 0;
    hb_position_t xAdvance = 0;
    hb_position_t yAdvance = 0;
    hb_position_t xOffset = 0;
    hb_position_t yOffset = 0;
    bool safe = true;

    bool sameAs(const Glyph& other) const
    {
        return id == other.id && cluster == other.cluster && xAdvance == other.xAdvance && yAdvance == other.yAdvance && xOffset == other.xOffset
            && yOffset == other.yOffset;
    }
};

// The glyphs of the paragraph's characters from `from` to `to` (bytes) in
// the item's font, script and direction, in the characters' order, shaped as
// Pango shapes an item of them: after the characters before them, and as if
// nothing followed.
std::vector<Glyph> shaped(std::string_view paragraph, const PangoItem& item, std::size_t from, std::size_t to)
{
    auto* buffer = hb_buffer_create();
    const bool rightToLeft = item.analysis.level % 2;
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, static_cast<hb_script_t>(g_unicode_script_to_iso15924(static_cast<GUnicodeScript>(item.analysis.script))));
    hb_buffer_set_language(buffer, hb_language_from_string(pango_language_to_string(item.analysis.language), -1));
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
    hb_buffer_set_invisible_glyph(buffer, PANGO_GLYPH_EMPTY);
    hb_buffer_add_utf8(buffer, paragraph.data(), static_cast<int>(to), static_cast<unsigned>(from), static_cast<int>(to - from));
    std::array<hb_feature_t, 32> features {};
    guint featureCount = 0;
    pango_font_get_features(item.analysis.font, features.data(), static_cast<guint>(features.size()), &featureCount);
    hb_shape(pango_font_get_hb_font(item.analysis.font), buffer, features.data(), featureCount);
    unsigned count = 0;
    const auto* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const auto* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Glyph> glyphs(count);
    for (unsigned index = 0; index < count; ++index) {
        const auto& position = positions[index];
        glyphs[rightToLeft ? count - 1 - index : index] = { infos[index].codepoint, infos[index].cluster, position.x_advance, position.y_advance,
            position.x_offset, position.y_offset, !(hb_glyph_info_get_glyph_flags(&infos[index]) & HB_GLYPH_FLAG_UNSAFE_TO_BREAK) };
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

// Where clusters start in an item, and which of them the shaper says may
// start a piece of their own: shaped alone with the context around them,
// the pieces on either side give the same glyphs as the item whole.
struct ClusterStarts {
    std::vector<bool> start;
    std::vector<bool> safe;
    // A cluster's advance, at its start, in Pango's units.
    std::vector<int> advance;
};

ClusterStarts clusterStarts(const std::vector<Glyph>& glyphs, std::size_t itemStart, std::size_t length)
{
    ClusterStarts clusters { std::vector<bool>(length, false), std::vector<bool>(length, true), std::vector<int>(length, 0) };
    for (const auto& glyph : glyphs) {
        const auto at = glyph.cluster - itemStart;
        if (at >= length)
            continue;
        clusters.start[at] = true;
        clusters.advance[at] += glyph.xAdvance;
        if (!glyph.safe)
            clusters.safe[at] = false;
    }
    return clusters;
}

// The characters Pango gives no font of their own: each takes the font of
// the item it falls in, which a piece starting with them would choose afresh
// (spaces after a Devanagari letter are the Devanagari font's).
bool takesTheItemsFont(gunichar c)
{
    const auto type = g_unichar_type(c);
    return type == G_UNICODE_CONTROL || (type == G_UNICODE_FORMAT && !((c >= 0x600 && c <= 0x6FF) || c == 0x70F || c == 0x8E2))
        || type == G_UNICODE_SURROGATE || type == G_UNICODE_LINE_SEPARATOR || type == G_UNICODE_PARAGRAPH_SEPARATOR
        || (type == G_UNICODE_SPACE_SEPARATOR && c != 0x1680) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// The scripts whose breaks Pango tailors item by item: Thai's words found in
// a dictionary, the Indian scripts' clusters around joiners. A piece of such
// an item is broken on its own.
bool breaksByItem(PangoScript script)
{
    switch (script) {
    case PANGO_SCRIPT_THAI:
    case PANGO_SCRIPT_DEVANAGARI:
    case PANGO_SCRIPT_BENGALI:
    case PANGO_SCRIPT_GURMUKHI:
    case PANGO_SCRIPT_GUJARATI:
    case PANGO_SCRIPT_ORIYA:
    case PANGO_SCRIPT_TAMIL:
    case PANGO_SCRIPT_TELUGU:
    case PANGO_SCRIPT_KANNADA:
    case PANGO_SCRIPT_MALAYALAM:
    case PANGO_SCRIPT_SINHALA:
        return true;
    default:
        return false;
    }
}

// Whether two runs of breaks are the same where a layout reads them: where
// lines may break, the cursor may stand, spaces are, and what a break adds
// or takes away (not where words start and end, which it does not read).
bool sameBreaks(const PangoLogAttr* a, const PangoLogAttr* b, std::size_t count)
{
    for (std::size_t index = 0; index < count; ++index) {
        const auto& x = a[index];
        const auto& y = b[index];
        if (x.is_line_break != y.is_line_break || x.is_mandatory_break != y.is_mandatory_break || x.is_char_break != y.is_char_break
            || x.is_white != y.is_white || x.is_cursor_position != y.is_cursor_position || x.is_expandable_space != y.is_expandable_space
            || x.break_removes_preceding != y.break_removes_preceding || x.break_inserts_hyphen != y.break_inserts_hyphen)
            return false;
    }
    return true;
}

// The breaks of an item's characters as Pango tailors them: the whole item's,
// and those of its pieces, each tailored in turn from the paragraph's own.
struct ItemBreaks {
    const char* text = nullptr;
    std::size_t length = 0;
    PangoAnalysis analysis {};
    // Each byte's character, from the item's start.
    std::vector<std::size_t> characterAt;
    std::vector<PangoLogAttr> whole;
    std::vector<PangoLogAttr> paragraphs;
    std::vector<PangoLogAttr> pieces;

    // Whether the piece from `from` to `to` (bytes of the item), tailored
    // after the pieces before it, breaks as the whole item does up to its
    // end; kept when it does. (The next piece may only add breaks at its
    // start, and one that breaks otherwise from its start on would keep every
    // later piece from being kept.) Pango tailors no piece at its ends: at
    // an end given to Pango as a word's start (wordAt), the word brings back
    // a break that only the tailoring finds.
    bool keep(std::size_t from, std::size_t to, bool givenAsWord)
    {
        const auto first = characterAt[from];
        const auto end = characterAt[to];
        std::vector<PangoLogAttr> piece(pieces.begin() + static_cast<std::ptrdiff_t>(first), pieces.begin() + static_cast<std::ptrdiff_t>(end + 1));
        pango_tailor_break(text + from, static_cast<int>(to - from), &analysis, -1, piece.data(), static_cast<int>(piece.size()));
        if (givenAsWord)
            piece.back().is_line_break = true;
        if (!sameBreaks(piece.data(), whole.data() + first, end - first + 1))
            return false;
        std::copy(piece.begin(), piece.end(), pieces.begin() + static_cast<std::ptrdiff_t>(first));
        return true;
    }

    // The word from `at` (bytes of the item) to the next place the whole
    // item may break, when a line may break at `at` only as the item is
    // tailored (between two Thai words): Pango takes a word it is given as a
    // place a line may break before, which a piece starting there, tailored
    // alone, does not give. Nothing when the tailoring brings no break there,
    // or no place to break follows within the item.
    std::optional<std::pair<std::size_t, std::size_t>> wordAt(std::size_t at) const
    {
        if (!whole[characterAt[at]].is_line_break || paragraphs[characterAt[at]].is_line_break)
            return std::nullopt;
        for (auto next = static_cast<std::size_t>(g_utf8_next_char(text + at) - text); next <= length;
             next = static_cast<std::size_t>(g_utf8_next_char(text + next) - text)) {
            if (whole[characterAt[next]].is_line_break)
                return std::pair { at, next };
            if (next == length)
                break;
        }
        return std::nullopt;
    }
};

void cutItem(ItemCuts& found, std::string_view paragraph, std::size_t paragraphStart, const PangoItem& item, const std::vector<PangoLogAttr>& paragraphBreaks,
    int width, bool byCharacter, bool justified)
{
    const auto itemStart = static_cast<std::size_t>(item.offset) - paragraphStart;
    const auto length = static_cast<std::size_t>(item.length);
    const char* text = paragraph.data() + itemStart;
    const auto glyphs = shaped(paragraph, item, itemStart, itemStart + length);
    const auto clusters = clusterStarts(glyphs, itemStart, length);
    // Whether the piece from `from` to `to` shapes alone as in the item: the
    // shaper's word that a place is safe to cut assumes the text after it is
    // there, which Pango does not give an item (a Myanmar mark's advance falls
    // on the space after it in the whole, and on the mark in a piece).
    auto shapesAlike = [&](std::size_t from, std::size_t to) {
        auto byCluster = [](const Glyph& glyph, unsigned cluster) { return glyph.cluster < cluster; };
        const auto first = std::lower_bound(glyphs.begin(), glyphs.end(), static_cast<unsigned>(itemStart + from), byCluster);
        const auto last = std::lower_bound(first, glyphs.end(), static_cast<unsigned>(itemStart + to), byCluster);
        const auto piece = shaped(paragraph, item, itemStart + from, itemStart + to);
        return std::equal(piece.begin(), piece.end(), first, last, [](const Glyph& a, const Glyph& b) { return a.sameAs(b); });
    };
    // Whether the text from `from` to `to` shapes cut at `at` as uncut, each
    // part as an item of its own (as Pango shapes a line's text).
    auto cutAlike = [&](std::size_t from, std::size_t at, std::size_t to) {
        auto pieces = shaped(paragraph, item, itemStart + from, itemStart + at);
        const auto after = shaped(paragraph, item, itemStart + at, itemStart + to);
        pieces.insert(pieces.end(), after.begin(), after.end());
        const auto whole = shaped(paragraph, item, itemStart + from, itemStart + to);
        return std::equal(pieces.begin(), pieces.end(), whole.begin(), whole.end(), [](const Glyph& a, const Glyph& b) { return a.sameAs(b); });
    };
    auto clusterStartFrom = [&](std::size_t from) {
        while (from < length && !clusters.start[from])
            ++from;
        return from;
    };
    // Where the spaces at a byte offset end.
    auto spacesEnd = [&](std::size_t at) {
        while (at < length && takesTheItemsFont(g_utf8_get_char(text + at)))
            at = static_cast<std::size_t>(g_utf8_next_char(text + at) - text);
        return at;
    };
    auto characterBefore = [&](std::size_t at) { return g_utf8_get_char(g_utf8_find_prev_char(text, text + at)); };
    // Whether a character from `at` on, before the item's end, has a font of its own.
    auto fontFollows = [&](std::size_t at) {
        for (const char* c = text + at; c < text + length; c = g_utf8_next_char(c)) {
            if (!takesTheItemsFont(g_utf8_get_char(c)))
                return true;
        }
        return false;
    };
    // A piece starts with a character of a font of its own, or with spaces
    // before one of the item's: its spaces then take the item's font, and a
    // justified line that ends at the cut ends with its words, not with a
    // space whose width Pango would count in what it spreads.
    auto keepsFonts = [&](std::size_t at) { return !takesTheItemsFont(characterBefore(at)) && fontFollows(at); };
    // A justified line that holds no space to widen but the one it ends
    // with spreads the room between its clusters, and takes back the last
    // cluster's share from its last run's last glyph: a piece's end before
    // that space would take it from the word's last glyph. Its pieces end
    // inside words.
    auto insideWords = [&](std::size_t at) { return !justified || !takesTheItemsFont(g_utf8_get_char(text + at)); };
    // Before a space, the word a piece ends with fits the width: a line of a
    // word wider than the box runs past it, and Pango moves the glyph the
    // line ends with back to the box's edge, which would be the word's last
    // rather than the space's; one cluster wider than a line stands on a
    // line of its own, where a piece's end would put the space after it on
    // that line too.
    auto wordFits = [&](std::size_t at) {
        if (width <= 0 || !takesTheItemsFont(g_utf8_get_char(text + at)))
            return true;
        long long advance = 0;
        for (auto before = at; before > 0 && !takesTheItemsFont(characterBefore(before)); --before)
            advance += clusters.advance[before - 1];
        return advance <= width;
    };
    // At a word's end or after a punctuation mark: glyphs of two pieces are
    // drawn one piece after the other, and where their ink overlaps
    // (Devanagari's headline joins a word's letters) it would be blended twice.
    auto betweenWords = [&](std::size_t at) { return takesTheItemsFont(g_utf8_get_char(text + at)) || g_unichar_ispunct(characterBefore(at)); };

    std::optional<ItemBreaks> breaks;
    if (breaksByItem(static_cast<PangoScript>(item.analysis.script))) {
        breaks.emplace();
        breaks->text = text;
        breaks->length = length;
        breaks->analysis = item.analysis;
        breaks->characterAt.resize(length + 1);
        std::size_t character = 0;
        for (const char* c = text; c < text + length; c = g_utf8_next_char(c)) {
            breaks->characterAt[static_cast<std::size_t>(c - text)] = character++;
        }
        breaks->characterAt[length] = character;
        const auto first = static_cast<std::size_t>(g_utf8_pointer_to_offset(paragraph.data(), text));
        breaks->paragraphs.assign(paragraphBreaks.begin() + static_cast<std::ptrdiff_t>(first), paragraphBreaks.begin() + static_cast<std::ptrdiff_t>(first + character + 1));
        breaks->whole = breaks->paragraphs;
        pango_tailor_break(text, static_cast<int>(length), &breaks->analysis, -1, breaks->whole.data(), static_cast<int>(breaks->whole.size()));
        breaks->pieces = breaks->paragraphs;
    }

    // The shaper says a cut is safe for the text around it as it was shaped;
    // Pango shapes each line's text as an item of its own, and a line that
    // starts or ends near a cut where the shaper says it is not safe may see
    // other glyphs at the cut (Inter's ")" after "(3" takes another form
    // where a line starts between them): shaped from each such place near
    // it, or to it, the text cut there shapes as uncut.
    auto splitsAlike = [&](std::size_t at) {
        const auto before = clusterStartFrom(at - std::min(at, kPieceLength / 2));
        const auto after = clusterStartFrom(std::min(length, at + kPieceLength / 2));
        // Inside a word: a word wider than a line has lines start and end
        // between its clusters, next to the cut too (a Khmer syllable shaped
        // alone may take another width).
        const bool inWord = !takesTheItemsFont(g_utf8_get_char(text + at));
        int clustersBefore = 0;
        for (auto near = at; near-- > before;) {
            if (!clusters.start[near] || (clusters.safe[near] && !(inWord && clustersBefore < 1)))
                continue;
            ++clustersBefore;
            if (!cutAlike(near, at, after))
                return false;
        }
        int clustersAfter = 0;
        for (auto near = at + 1; near <= after && near < length; ++near) {
            if (!clusters.start[near] || (clusters.safe[near] && !(inWord && clustersAfter < 1)))
                continue;
            ++clustersAfter;
            if (!cutAlike(before, at, near))
                return false;
        }
        return true;
    };
    // Where the text is wrapped, a line may end after the spaces a piece
    // starts with (Pango shapes a line's text as an item of its own: a Myanmar
    // mark's advance falls on the space after it where the line ends there,
    // and on the mark in a piece), and where the word after them is wider
    // than a line, or the text is wrapped between any characters, lines start
    // and end next to the cut (Inter's ")" takes another form at a line's
    // start before " Y", where a line starts between "3" and it).
    auto linesAlike = [&](std::size_t at) {
        if (width <= 0)
            return true;
        if (!takesTheItemsFont(g_utf8_get_char(text + at)))
            return splitsAlike(at);
        const auto end = spacesEnd(at);
        if (!cutAlike(clusterStartFrom(at - std::min(at, kPieceLength / 2)), at, end))
            return false;
        long long next = 0;
        for (auto after = end; after < length && !takesTheItemsFont(g_utf8_get_char(text + after)); ++after)
            next += clusters.advance[after];
        return (!byCharacter && next <= width) || splitsAlike(at);
    };
    // Where a piece may end, found cheaply first: one broken by a dictionary
    // ends where the item's words do (a line may break there, by Pango's
    // own rules or the dictionary's, which a word given to Pango keeps), or
    // spaces follow.
    const bool dictionary = item.analysis.script == PANGO_SCRIPT_THAI;
    // Where the next cut given to Pango as a word may be: a few dozen such
    // cuts an item at most, so that its cost stays linear (an item of more
    // than a hundred kilobytes of Thai without a space is cut between, as a
    // run joined throughout is).
    std::size_t wordsFrom = 0;
    auto wordAt = [&](std::size_t at) { return breaks && at >= wordsFrom ? breaks->wordAt(at) : std::nullopt; };
    auto mayEnd = [&](std::size_t at) {
        const auto character = breaks ? breaks->characterAt[at] : 0;
        return clusters.start[at] && keepsFonts(at) && insideWords(at) && wordFits(at)
            && (!dictionary || takesTheItemsFont(g_utf8_get_char(text + at))
                || (breaks->whole[character].is_line_break && (breaks->paragraphs[character].is_line_break || wordAt(at))));
    };

    // A justified line spreads its room by what Pango measured of its items
    // as it broke it, which pieces may measure a little otherwise: a
    // justified text is cut as rarely as its cost allows, every few kilobytes.
    const auto shortest = justified ? kLongestPiece : kPieceLength;
    const auto longest = justified ? 2 * kLongestPiece : kLongestPiece;
    std::vector<std::size_t> cuts;
    std::vector<std::optional<std::pair<std::size_t, std::size_t>>> words;
    for (std::size_t last = 0;;) {
        std::size_t cut = 0;
        // A piece is shaped (and tailored) alone a few times at most: a piece
        // start that shapes otherwise would have every piece after it shaped
        // again and again.
        int tries = 0;
        auto fits = [&](std::size_t at) {
            return mayEnd(at) && clusters.safe[at] && tries++ < kTries && shapesAlike(last, at) && linesAlike(at) && (!breaks || breaks->keep(last, at, wordAt(at).has_value()));
        };
        for (auto at = last + shortest; at < last + shortest + kPieceLength && at + kPieceLength <= length && !cut; ++at) {
            if (betweenWords(at) && fits(at))
                cut = at;
        }
        for (auto at = last + shortest; at + kPieceLength <= length && at < last + longest && tries < kTries && !cut; ++at) {
            if (fits(at))
                cut = at;
        }
        // A run joined throughout (kilobytes of Arabic letters and no space)
        // is cut at a cluster's start all the same, where its pieces may
        // draw a little otherwise: laid out whole, it costs its length's square.
        for (auto at = last + longest; at + kPieceLength <= length && !cut; ++at) {
            if (clusters.start[at] && keepsFonts(at) && insideWords(at) && wordFits(at))
                cut = at;
        }
        if (!cut)
            break;
        cuts.push_back(cut);
        words.push_back(wordAt(cut));
        if (words.back())
            wordsFrom = cut + length / kMostWords;
        last = cut;
    }
    // The last piece shapes and breaks as the item's end does, else it joins
    // the piece before it (a few times at most: each shapes a longer piece).
    for (int joined = 0; joined < kTries && !cuts.empty() && !(shapesAlike(cuts.back(), length) && (!breaks || breaks->keep(cuts.back(), length, false))); ++joined) {
        cuts.pop_back();
        words.pop_back();
        if (!breaks)
            continue;
        breaks->pieces = breaks->paragraphs;
        for (std::size_t index = 0, from = 0; index < cuts.size(); from = cuts[index++])
            breaks->keep(from, cuts[index], words[index].has_value());
    }
    for (std::size_t index = 0; index < cuts.size(); ++index) {
        found.ends.push_back(paragraphStart + itemStart + cuts[index]);
        if (const auto& word = words[index])
            found.words.emplace_back(paragraphStart + itemStart + word->first, paragraphStart + itemStart + word->second);
    }
}

} // namespace

ItemCuts itemCuts(PangoContext* context, std::string_view characters, PangoAttrList* attributes, bool autoDirection, int width, bool byCharacter, bool justified)
{
    ItemCuts found;
    if (characters.size() <= kLongItem)
        return found;
    auto* cached = pango_attr_list_get_iterator(attributes);
    // A paragraph without a strong character of its own runs as the one
    // before it, the first ones as the text's first strong character.
    bool rightToLeft = false;
    if (autoDirection) {
        for (std::size_t start = 0; start < characters.size();) {
            const auto end = paragraphEnd(characters, start);
            if (const auto direction = runsRightToLeft(characters.substr(start, end - start))) {
                rightToLeft = *direction;
                break;
            }
            start = end + (end < characters.size() ? text::Unicode::lineBreakLength(characters, end) : 0);
        }
    }
    std::vector<PangoLogAttr> paragraphBreaks;
    for (std::size_t start = 0; start < characters.size();) {
        // A paragraph: up to its line break (Pango's delimiters, as the text is prepared).
        auto end = paragraphEnd(characters, start);
        const std::string_view paragraph = characters.substr(start, end - start);
        if (autoDirection)
            rightToLeft = runsRightToLeft(paragraph).value_or(rightToLeft);
        if (end - start > kLongItem) {
            auto* items = pango_itemize_with_base_dir(context, rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR,
                characters.data(), static_cast<int>(start), static_cast<int>(end - start), attributes, cached);
            const auto next = end + (end < characters.size() ? text::Unicode::lineBreakLength(characters, end) : 0);
            paragraphBreaks.clear();
            for (auto* item = items; item; item = item->next) {
                const auto* piece = static_cast<const PangoItem*>(item->data);
                if (static_cast<std::size_t>(piece->length) <= kLongItem)
                    continue;
                if (paragraphBreaks.empty() && breaksByItem(static_cast<PangoScript>(piece->analysis.script))) {
                    // As Pango breaks a paragraph, its line break too, before it tailors each item.
                    const auto whole = characters.substr(start, next - start);
                    paragraphBreaks.resize(static_cast<std::size_t>(g_utf8_strlen(whole.data(), static_cast<gssize>(whole.size()))) + 1);
                    pango_default_break(whole.data(), static_cast<int>(whole.size()), nullptr, paragraphBreaks.data(), static_cast<int>(paragraphBreaks.size()));
                }
                cutItem(found, paragraph, start, *piece, paragraphBreaks, width, byCharacter, justified);
            }
            g_list_free_full(items, reinterpret_cast<GDestroyNotify>(pango_item_free));
        }
        end += end < characters.size() ? text::Unicode::lineBreakLength(characters, end) : 0;
        start = end;
    }
    pango_attr_iterator_destroy(cached);
    return found;
}

} // namespace ruvo::graphics
