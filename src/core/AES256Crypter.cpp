/*
 * Encrypts or decrypts one buffer with the platform's AES-256-CBC cipher and turns the platform's
 * errors into AES256Crypter::Error, so callers have one type to catch.
 */
#include "core/AES256Crypter.h"

#include <ruvo/platform/crypto/CryptoError.h>

namespace ruvo {

namespace {

// A function of its own so that the constructor's initialiser list can translate errors. Any code
// other than badKeyLength is reported as a bad IV length.
crypto::Aes256Cbc makeCipher(crypto::ByteView key, crypto::ByteView iv)
{
    try {
        return crypto::Aes256Cbc(key, iv);
    } catch (const crypto::CryptoError& error) {
        auto kind = error.code() == crypto::CryptoError::Code::badKeyLength ? AES256Crypter::Error::Kind::badKeyLength
                                                                            : AES256Crypter::Error::Kind::badInputVectorLength;
        throw AES256Crypter::Error(kind, 0, error.what());
    }
}

} // namespace

AES256Crypter::AES256Crypter(crypto::ByteView key, crypto::ByteView iv)
    : m_cipher(makeCipher(key, iv))
{
}

crypto::Bytes AES256Crypter::crypt(crypto::ByteView input, Operation operation) const
{
    try {
        switch (operation) {
        case Operation::encrypt:
            return m_cipher.encrypt(input);
        case Operation::decrypt:
            return m_cipher.decrypt(input);
        }
    } catch (const crypto::CryptoError& error) {
        throw Error(Error::Kind::cryptoFailed, statusRefused, error.what());
    }
    // Reached only with an Operation value outside the two cases, such as one cast from a number,
    // since both cases return or throw.
    throw Error(Error::Kind::cryptoFailed, statusBadOperation, "unknown AES operation");
}

} // namespace ruvo
