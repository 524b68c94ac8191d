#pragma once

#include <ruvo/platform/crypto/Bytes.h>

#include <optional>

namespace ruvo::crypto {

// Standard alphabet with "=" padding and no line breaks.
class Base64 {
public:
    static std::string encode(ByteView bytes);
    // Nothing unless the text is whole padded quanta of the alphabet: no
    // white space, no missing or misplaced "=".
    static std::optional<Bytes> decode(std::string_view text);
    // Drops every character outside the alphabet and "=" (line breaks, blanks,
    // anything else) first, then decodes what remains as decode() does.
    static std::optional<Bytes> decodeIgnoringUnknownCharacters(std::string_view text);
};

} // namespace ruvo::crypto
