#pragma once

#include <ruvo/platform/crypto/Bytes.h>

namespace ruvo::crypto {

// AES-256 in CBC mode with PKCS#7 padding, one whole buffer per call.
// Immutable once made: any thread may use it.
class Aes256Cbc {
public:
    static constexpr std::size_t keyLength = 32;
    static constexpr std::size_t ivLength = 16;

    // Throws CryptoError: badKeyLength unless the key is 32 bytes (checked
    // first), then badIvLength unless the IV is 16 bytes.
    Aes256Cbc(ByteView key, ByteView iv);

    Bytes encrypt(ByteView plain) const;
    // Throws CryptoError(cipherFailed), and gives no output, when the input is
    // not whole blocks or its padding is wrong.
    Bytes decrypt(ByteView cipher) const;

private:
    Bytes run(ByteView input, bool encrypting) const;

    Bytes m_key;
    Bytes m_iv;
};

} // namespace ruvo::crypto
