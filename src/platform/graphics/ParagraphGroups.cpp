#include "platform/graphics/ParagraphGroups.h"

#include "platform/graphics/ParagraphDirections.h"
#include "platform/graphics/TextPreparation.h"

#include <ruvo/platform/text/Unicode.h>

namespace ruvo::graphics {

namespace {

// A group ends after the paragraph that brings it to this many bytes, or
// to this many paragraphs.
constexpr std::size_t kGroupBytes = 4096;
constexpr std::size_t kGroupParagraphs = 64;

} // namespace

std::vector<ParagraphGroup> paragraphGroups(std::string_view characters, bool allRightToLeft)
{
    std::vector<ParagraphGroup> groups { ParagraphGroup {} };
    std::size_t paragraphs = 0;
    for (std::size_t start = 0; start < characters.size();) {
        const auto end = paragraphEnd(characters, start);
        auto& group = groups.back();
        const bool full = group.end - group.start >= kGroupBytes || paragraphs >= kGroupParagraphs;
        if (start > 0 && full) {
            groups.push_back({ start, end, allRightToLeft && !runsRightToLeft(characters.substr(start, end - start)) });
            paragraphs = 1;
        } else {
            group.end = end;
            ++paragraphs;
        }
        if (end == characters.size())
            break;
        start = end + text::Unicode::lineBreakLength(characters, end);
        // A line break at the text's end is followed by an empty paragraph.
        if (start == characters.size())
            groups.back().end = start;
    }
    return groups;
}

} // namespace ruvo::graphics
