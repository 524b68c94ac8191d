#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ruvo::text {

// Unicode-aware operations on UTF-8 text.
class Unicode {
public:
    // Without leading and trailing white space and line breaks (the Unicode
    // White_Space property: blanks, tabs, no-break and ideographic spaces,
    // CR, LF, NEL, line and paragraph separators).
    static std::string trimmed(std::string_view text);
    // Full case mapping, independent of locale: "straße" gives "STRASSE".
    static std::string uppercased(std::string_view text);
    // True when both are the same text in Unicode's canonical sense: "é" as
    // one code point equals "e" with a combining acute.
    static bool canonicallyEqual(std::string_view a, std::string_view b);
    // True when the bytes are well-formed UTF-8 (no surrogates, no overlong forms).
    static bool isValidUTF8(std::string_view text);
    // The length in bytes of the line break that starts at a byte offset:
    // "\r\n", "\n", "\r", U+2028 LINE SEPARATOR (a soft return some editors
    // write) or U+2029 PARAGRAPH SEPARATOR; 0 where none does.
    static std::size_t lineBreakLength(std::string_view text, std::size_t offset);
};

} // namespace ruvo::text
