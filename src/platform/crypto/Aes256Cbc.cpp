/*
 * Encrypts and decrypts whole buffers with AES-256 in CBC mode through OpenSSL's EVP interface.
 * The constructor checks and copies the key and IV; both directions then share one routine, which
 * differs only in a flag and its error texts. Each call builds its own context and starts again
 * from the stored IV, so calls don't chain. Failures are thrown as CryptoError.
 */
#include <ruvo/platform/crypto/Aes256Cbc.h>

#include "platform/crypto/OpenSslSupport.h"

#include <ruvo/platform/crypto/CryptoError.h>

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace ruvo::crypto {

Aes256Cbc::Aes256Cbc(ByteView key, ByteView iv)
{
    // EVP takes the key and IV as bare pointers without lengths, so a short one would be read past
    // its end.
    if (key.size() != keyLength)
        throw CryptoError(CryptoError::Code::badKeyLength, "AES-256 key must be 32 bytes, not " + std::to_string(key.size()));
    if (iv.size() != ivLength)
        throw CryptoError(CryptoError::Code::badIvLength, "AES-CBC IV must be 16 bytes, not " + std::to_string(iv.size()));
    m_key.assign(key.begin(), key.end());
    m_iv.assign(iv.begin(), iv.end());
}

Bytes Aes256Cbc::encrypt(ByteView plain) const
{
    return run(plain, true);
}

Bytes Aes256Cbc::decrypt(ByteView cipher) const
{
    return run(cipher, false);
}

Bytes Aes256Cbc::run(ByteView input, bool encrypting) const
{
    auto fail = [](const char* what) { return CryptoError(CryptoError::Code::cipherFailed, what); };
    // EVP counts in int; the margin keeps written + last within int too.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - ivLength)
        throw fail("AES input too large");
    openSslSupport::initialise();

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw fail("cannot create a cipher context");
    // PKCS#7 padding is EVP's default.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, m_key.data(), m_iv.data(), encrypting ? 1 : 0) != 1)
        throw fail("cannot set up AES-256-CBC");

    // One block more than the input holds any padded output.
    Bytes output(input.size() + ivLength);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        throw fail(encrypting ? "AES encryption failed" : "AES decryption failed");
    int last = 0;
    // Final handles the held-back block and the padding: 20 plain bytes give 16 from the update
    // and 16 here, 32 in all, within the 36 reserved.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        throw fail(encrypting ? "AES encryption failed" : "AES decryption failed: bad length or padding");
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace ruvo::crypto
