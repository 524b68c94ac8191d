/*
 * Hashes one whole buffer per call with SHA-256; text has to go through asBytes() first.
 */
#pragma once

#include <ruvo/platform/crypto/Bytes.h>

#include <array>

namespace ruvo::crypto {

class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    static Digest digest(ByteView input);
    // 64 lowercase hexadecimal digits.
    static std::string hex(ByteView input);
};

} // namespace ruvo::crypto
