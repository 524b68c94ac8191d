/*
 * Hashes a byte view with OpenSSL's one-shot EVP call and returns either the raw digest or
 * lowercase hex text built from it.
 */
#include <ruvo/platform/crypto/Sha256.h>

#include "platform/crypto/OpenSslSupport.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace ruvo::crypto {

Sha256::Digest Sha256::digest(ByteView input)
{
    openSslSupport::initialise();
    Digest digest {};
    unsigned int length = 0;
    // Fails only when the library cannot allocate.
    if (EVP_Digest(input.data(), input.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 || length != digest.size())
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

std::string Sha256::hex(ByteView input)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(64);
    for (std::uint8_t byte : digest(input)) {
        // High nibble first, so 0xa5 becomes "a5"; the 32 bytes fill the 64 characters reserved.
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

} // namespace ruvo::crypto
