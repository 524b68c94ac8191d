#pragma once

// Internal to the text layout.

#include <unicode/umachine.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo::graphics {

// Whether the character is an explicit direction control: an embedding or
// override (LRE, RLE, LRO, RLO), PDF, an isolate initiator (LRI, RLI, FSI) or PDI.
bool isDirectionControl(UChar32 c);

// Whether the text holds one (a look at its bytes).
bool hasDirectionControl(std::string_view text);

// Rewrites the explicit direction controls of a paragraph of the text (from
// `start` to `end`, its line break left out) as the system's bidi library can take them, each in as many bytes:
// an FSI as the isolate it opens (RLI where the first strong character of
// what it isolates runs right to left, else LRI), which the library finds
// past the matching PDI too, at a cost of the square of a paragraph of many;
// and every control the algorithm ignores for the depth it would reach (an
// initiator past level 125, or inside an isolate that is, and the PDF or PDI
// that would close one) as an ignorable character of no direction (U+206A,
// which lines break by and fonts take as they do a control). The library
// mends runs it merges across isolates only inside the levels it allows:
// past them it reads memory it freed, and crashes. Counted from a
// right-to-left paragraph, as deep as either direction reaches.
void settleDirectionControls(std::string& text, std::size_t start, std::size_t end);

// The embeddings, overrides and isolates of one paragraph of a text whose
// controls are settled, followed from its start character by character as
// the bidi algorithm's rules X1 to X8 keep them.
class DirectionControls {
public:
    DirectionControls(std::string_view paragraph, bool rightToLeft);

    // Takes the character at the offset, those before it taken: whether the
    // algorithm ignores it for the depth it would reach.
    bool take(std::size_t at);
    // The embedding level the controls taken so far set.
    int level() const;
    // The controls that open, from the paragraph's level, the embeddings,
    // overrides and isolates now open; those that close the ones of a level
    // above `above`, and the level they leave.
    std::string openers() const;
    std::string closers(int above) const;
    int levelOutside(int above) const;

private:
    struct Entry {
        int level = 0;
        UChar32 opener = 0;
    };

    std::string_view m_paragraph;
    int m_base = 0;
    std::vector<Entry> m_open;
    int m_overflowIsolates = 0;
    int m_overflowEmbeddings = 0;
    int m_validIsolates = 0;
};

} // namespace ruvo::graphics
