#include "platform/graphics/ParagraphGroups.h"

#include "platform/graphics/ParagraphDirections.h"
#include "platform/graphics/TextPreparation.h"

#include <ruvo/platform/text/Unicode.h>

#include <optional>

namespace ruvo::graphics {

namespace {

// A group ends after the paragraph that brings it to this many bytes, or
// to this many paragraphs.
constexpr std::size_t kGroupBytes = 4096;
constexpr std::size_t kGroupParagraphs = 64;

constexpr std::string_view kLeftToRightMark = "\u200E";
constexpr std::string_view kRightToLeftMark = "\u200F";

struct Paragraph {
    std::size_t start = 0;
    std::size_t end = 0;
    // Whether it has a strong character of its own; the direction it runs in.
    bool strong = false;
    bool rightToLeft = false;
};

} // namespace

std::vector<ParagraphGroup> paragraphGroups(std::string_view characters, bool byParagraph)
{
    // The paragraphs, and where each group starts among them.
    std::vector<Paragraph> paragraphs;
    std::vector<std::size_t> firsts { 0 };
    // Those before the first with a strong character run as the text's first.
    bool rightToLeft = byParagraph && runsRightToLeft(characters).value_or(false);
    std::size_t bytes = 0;
    for (std::size_t start = 0;;) {
        const auto end = paragraphEnd(characters, start);
        const auto own = byParagraph ? runsRightToLeft(characters.substr(start, end - start)) : std::nullopt;
        const bool strong = own.has_value();
        if (strong)
            rightToLeft = *own;
        if (start > 0 && (bytes >= kGroupBytes || paragraphs.size() - firsts.back() >= kGroupParagraphs)) {
            firsts.push_back(paragraphs.size());
            bytes = 0;
        }
        paragraphs.push_back({ start, end, strong, rightToLeft });
        bytes += end - start;
        if (end == characters.size())
            break;
        start = end + text::Unicode::lineBreakLength(characters, end);
        // A line break at the text's end is followed by an empty paragraph.
        if (start == characters.size()) {
            paragraphs.back().end = start;
            break;
        }
    }
    // A group laid out alone runs its first paragraphs without a strong
    // character of their own as its first strong one, else left to right.
    // One whose first paragraph runs otherwise in the whole starts with the
    // last paragraph of the group before it that has a strong character,
    // after it; failing one, it is laid out in a context that runs right to
    // left where it has no strong character at all, else after a mark.
    std::vector<ParagraphGroup> groups;
    for (std::size_t index = 0; index < firsts.size(); ++index) {
        auto first = firsts[index];
        const auto next = index + 1 < firsts.size() ? firsts[index + 1] : paragraphs.size();
        // The group's first paragraph with a strong character, if any.
        auto firstStrong = first;
        while (firstStrong < next && !paragraphs[firstStrong].strong)
            ++firstStrong;
        const bool needs = paragraphs[first].rightToLeft;
        const bool alone = firstStrong < next && paragraphs[firstStrong].rightToLeft;
        ParagraphGroup group;
        if (byParagraph && !paragraphs[first].strong && alone != needs) {
            auto before = first;
            while (index > 0 && before > firsts[index - 1] + 1 && !paragraphs[before - 1].strong)
                --before;
            if (index > 0 && before > firsts[index - 1] + 1) {
                first = before - 1;
                firsts[index] = first;
                groups.back().end = paragraphs[first - 1].end;
            } else if (firstStrong == next) {
                group.rightToLeft = needs;
            } else {
                group.mark = needs ? kRightToLeftMark : kLeftToRightMark;
            }
        }
        group.start = paragraphs[first].start;
        group.end = paragraphs[next - 1].end;
        groups.push_back(group);
    }
    return groups;
}

} // namespace ruvo::graphics
