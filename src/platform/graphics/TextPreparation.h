#pragma once

// Internal to the text layout: the text as Pango is handed it.

#include <unicode/umachine.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace ruvo::graphics {

// Pango takes valid UTF-8 without NULs; a bad byte becomes one "?" so that
// the runs' byte offsets stay where they were. Every line break becomes
// Pango's paragraph delimiter of the same length, so that each ends a
// paragraph as "\n" does: Pango keeps a U+2028 inside its paragraph, so the
// last line shown, laid out again with the rest of its paragraph, would run
// on past it and draw it as a glyph. Every other control character but a tab
// is white space, as a NUL is (Pango would draw it as a box of its code,
// which a justified line puts past the box's edge): a space for each of its
// bytes, one for C0 and DEL, two for C1 (U+0080 to U+009F), where a line may
// break as at NEL's white space. Explicit direction controls are settled,
// paragraph by paragraph, as the system's bidi library can take them
// (settleDirectionControls).
std::string usableText(std::string_view text);

// Where the paragraph at a byte offset ends: at its line break, else at the
// text's end.
std::size_t paragraphEnd(std::string_view text, std::size_t from);

// Where the paragraph at a byte offset starts: past the line break before it,
// else at the text's start.
std::size_t paragraphStart(std::string_view text, std::size_t at);

// Moves a byte offset back to the start of its character.
std::size_t characterStart(std::string_view text, std::size_t offset);

// The code point at a byte offset (U+FFFD for a bad sequence), and the offset past it.
std::pair<UChar32, std::size_t> codePointAt(std::string_view text, std::size_t at);

} // namespace ruvo::graphics
