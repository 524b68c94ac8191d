/*
 * Finds which way a text's paragraphs run, each by its first strong character, and sets a Pango
 * layout's alignment and base direction to match. paragraphDirections reduces the text to two
 * flags, which setLayoutAlignment and runsByParagraph read. Both must be given the flags of the
 * same text, or the alignment and the base direction disagree.
 */
#include "platform/graphics/ParagraphDirections.h"

#include "platform/graphics/TextPreparation.h"

#include <ruvo/platform/text/Unicode.h>

#include <unicode/uchar.h>

#include <algorithm>
#include <cstddef>

namespace ruvo::graphics {

ParagraphDirections paragraphDirections(std::string_view text)
{
    ParagraphDirections found;
    // Right-to-left characters start at U+0590: a lead byte from 0xD6.
    if (std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xD6; })) {
        found.leftToRight = true;
        return found;
    }
    // Before the first paragraph with a strong character: the text's first.
    bool rightToLeft = runsRightToLeft(text).value_or(false);
    bool decided = false; // the paragraph's own direction, from its first strong character
    for (std::size_t at = 0; at <= text.size();) {
        // The text's end ends its last paragraph.
        const auto lineBreak = at < text.size() ? text::Unicode::lineBreakLength(text, at) : 1;
        if (lineBreak > 0) {
            (rightToLeft ? found.rightToLeft : found.leftToRight) = true;
            // Only the decision is reset: rightToLeft carries over, so a paragraph of digits after
            // a Hebrew one counts as right to left too.
            decided = false;
            // At the text's end this steps to size + 1, which ends the loop.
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

std::optional<bool> runsRightToLeft(std::string_view paragraph)
{
    const auto past = pastFirstStrong(paragraph);
    if (!past)
        return std::nullopt;
    // The offset is past the character, so one less falls on its last byte: in "1א" it is 3, and
    // byte 2 leads back to the start at 1.
    const auto c = codePointAt(paragraph, characterStart(paragraph, *past - 1)).first;
    return u_charDirection(c) != U_LEFT_TO_RIGHT;
}

std::optional<std::size_t> pastFirstStrong(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto [c, next] = codePointAt(text, at);
        at = next;
        const auto direction = u_charDirection(c);
        if (direction == U_LEFT_TO_RIGHT || direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC)
            return at;
    }
    return std::nullopt;
}

void setLayoutAlignment(PangoLayout* layout, TextAlignment alignment, const ParagraphDirections& directions)
{
    pango_layout_set_justify(layout, alignment == TextAlignment::Justified);
    pango_layout_set_auto_dir(layout, runsByParagraph(alignment, directions));
    if (alignment == TextAlignment::Center) {
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        return;
    }
    const bool right = alignment == TextAlignment::Right;
    const bool mirrored = directions.rightToLeft && !directions.leftToRight;
    // For Left in a text all right to left, false != true gives PANGO_ALIGN_RIGHT, which Pango
    // mirrors back to the left.
    pango_layout_set_alignment(layout, right != mirrored ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
}

bool runsByParagraph(TextAlignment alignment, const ParagraphDirections& directions)
{
    // A single alignment cannot suit paragraphs of both directions, as Pango would mirror only
    // some; centring has no side to mirror.
    return alignment == TextAlignment::Center || !(directions.rightToLeft && directions.leftToRight);
}

} // namespace ruvo::graphics
