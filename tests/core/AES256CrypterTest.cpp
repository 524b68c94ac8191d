/*
 * Exercises AES256Crypter from construction to refused input: which key and iv lengths it takes,
 * how long its output is, and how it reports a failure. The tests share one 32-byte key and one
 * 16-byte iv and cut, extend or double them to get their other inputs. Failures arrive as one
 * exception type told apart by kind, with status 0 for a wrong length and a non-zero status for a
 * failed crypt.
 */
#include "core/AES256Crypter.h"

#include <gtest/gtest.h>

#include <optional>

using ruvo::AES256Crypter;
using ruvo::crypto::asBytes;
using ruvo::crypto::Bytes;
using Kind = AES256Crypter::Error::Kind;

namespace {

const std::string key = "0123456789abcdefghijklmnopqrstuv";
const std::string iv = "ABCDEFGHIJKLMNOP";

// Turns the constructor's outcome into a value a table can compare: nullopt when it succeeds, the
// error's kind when it throws.
std::optional<Kind> constructionError(std::string_view key, std::string_view iv)
{
    try {
        AES256Crypter crypter(asBytes(key), asBytes(iv));
        return std::nullopt;
    } catch (const AES256Crypter::Error& error) {
        EXPECT_EQ(error.status(), 0);
        return error.kind();
    }
}

} // namespace

TEST(AES256Crypter, KeyLengthIsCheckedBeforeTheIvLength)
{
    struct Case {
        std::string key;
        std::string iv;
        std::optional<Kind> error;
    };
    // In the last two rows the two-byte character plus 30 more bytes makes 32 and passes, while
    // plus 31 it makes 33 and fails.
    const Case cases[] = {
        { key, iv, std::nullopt },
        { key.substr(1), iv, Kind::badKeyLength },
        { key + "w", iv, Kind::badKeyLength },
        { key.substr(1), iv.substr(1), Kind::badKeyLength },
        { key + "w", iv + "Q", Kind::badKeyLength },
        { key, iv.substr(1), Kind::badInputVectorLength },
        { key, iv + "Q", Kind::badInputVectorLength },
        // Lengths are bytes: 31 characters, one of two bytes.
        { "\xC3\xA9" + key.substr(2), iv, std::nullopt },
        { "\xC3\xA9" + key.substr(1), iv, Kind::badKeyLength },
    };
    for (const auto& c : cases)
        EXPECT_EQ(constructionError(c.key, c.iv), c.error) << c.key.size() << " " << c.iv.size();
}

TEST(AES256Crypter, EncryptsWholeBlocksOfPaddingAndDecryptsBack)
{
    const AES256Crypter crypter(asBytes(key), asBytes(iv));
    // Decrypting with the copy shows that it carries the same key and iv.
    const AES256Crypter copy = crypter;
    for (std::size_t length : { 0, 1, 15, 16, 17, 600 }) {
        SCOPED_TRACE(length);
        const Bytes plain(length, 0x5a);
        auto cipher = crypter.crypt(plain, AES256Crypter::Operation::encrypt);
        // Padding is added even after a whole block: 0 and 15 bytes give 16, 16 give 32 and 600
        // give 608.
        EXPECT_EQ(cipher.size(), 16 * (length / 16 + 1));
        EXPECT_EQ(copy.crypt(cipher, AES256Crypter::Operation::decrypt), plain);
    }
}

TEST(AES256Crypter, RefusedInputFailsWithANonZeroStatusAndNoOutput)
{
    const AES256Crypter crypter(asBytes(key), asBytes(iv));
    const Bytes plain(40, 0x5a);
    auto cipher = crypter.crypt(plain, AES256Crypter::Operation::encrypt);
    auto badPadding = cipher;
    badPadding.back() ^= 0x01;
    auto notWholeBlocks = cipher;
    notWholeBlocks.pop_back();
    // The iv doubled is 32 bytes long, so this key is accepted at construction and the failure has
    // to come from crypt.
    const AES256Crypter otherKey(asBytes(iv + iv), asBytes(iv));

    struct Case {
        const char* what;
        const AES256Crypter& crypter;
        Bytes input;
        AES256Crypter::Operation operation;
    };
    const Case cases[] = {
        { "bad padding", crypter, badPadding, AES256Crypter::Operation::decrypt },
        { "not whole blocks", crypter, notWholeBlocks, AES256Crypter::Operation::decrypt },
        { "another key", otherKey, cipher, AES256Crypter::Operation::decrypt },
        { "unknown operation", crypter, cipher, static_cast<AES256Crypter::Operation>(7) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stays empty when crypt throws. A crypt that returned, even with an empty result, would
        // fill it and fail the check after the catch.
        std::optional<Bytes> output;
        try {
            output = c.crypter.crypt(c.input, c.operation);
        } catch (const AES256Crypter::Error& error) {
            EXPECT_EQ(error.kind(), Kind::cryptoFailed);
            EXPECT_NE(error.status(), 0);
        }
        EXPECT_FALSE(output);
    }
    // The crypter stays usable.
    EXPECT_EQ(crypter.crypt(cipher, AES256Crypter::Operation::decrypt), plain);
}
