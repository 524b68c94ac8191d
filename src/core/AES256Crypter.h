#pragma once

#include <ruvo/platform/crypto/Aes256Cbc.h>

#include <cstdint>
#include <stdexcept>

namespace ruvo {

// AES-256 in CBC mode with PKCS#7 padding, one whole buffer per call, with a
// key and IV the caller hands in: it holds no key of its own. An immutable
// value, so copies may be used on several threads at once.
class AES256Crypter {
public:
    enum class Operation : std::uint32_t {
        encrypt = 0,
        decrypt = 1,
    };

    // Statuses of a failed crypt(): never 0.
    static constexpr std::int32_t statusBadOperation = 1;
    static constexpr std::int32_t statusRefused = 2; // not whole blocks, or padding that does not check out

    class Error : public std::runtime_error {
    public:
        enum class Kind {
            cryptoFailed,
            badKeyLength,
            badInputVectorLength,
        };

        Error(Kind kind, std::int32_t status, const std::string& what)
            : std::runtime_error(what)
            , m_kind(kind)
            , m_status(status)
        {
        }

        Kind kind() const { return m_kind; }
        // The cipher's status for cryptoFailed, else 0.
        std::int32_t status() const { return m_status; }

    private:
        Kind m_kind;
        std::int32_t m_status;
    };

    // Throws badKeyLength unless the key is 32 bytes (checked first), then
    // badInputVectorLength unless the IV is 16 bytes.
    AES256Crypter(crypto::ByteView key, crypto::ByteView iv);

    // Throws cryptoFailed, and gives no output, when the cipher refuses.
    crypto::Bytes crypt(crypto::ByteView input, Operation operation) const;

private:
    crypto::Aes256Cbc m_cipher;
};

} // namespace ruvo
