/*
 * Checks the crypto wrappers against known results, round trips and bad input. AES-256-CBC is
 * compared with the openssl tool and has to report a wrong key length, a wrong iv length and
 * undecryptable data as CryptoError codes. Base64 reports bad text differently, by an empty
 * optional, and has a strict and a lenient decoder. The tests share only a constant key and iv, so
 * they can run in any order.
 */
#include <ruvo/platform/crypto/Aes256Cbc.h>
#include <ruvo/platform/crypto/Base64.h>
#include <ruvo/platform/crypto/CryptoError.h>
#include <ruvo/platform/crypto/Sha256.h>

#include <gtest/gtest.h>

using namespace ruvo::crypto;

namespace {

// Used as 32 raw bytes, the key size of AES-256, and not decoded as hex although it looks like it;
// the iv is 16 raw bytes, one block.
const std::string key = "0123456789abcdef0123456789ABCDEF";
const std::string iv = "fedcba9876543210";

// Gives a repeatable pattern 3, 10, 17 and so on, cut to a byte. As 7 is odd, all 256 values occur
// before it repeats, so blocks next to each other differ.
Bytes sample(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

// Other exception types pass through to the test framework. When nothing is thrown, the recorded
// failure is what counts: the returned code only satisfies the compiler and could even equal the
// expected one.
CryptoError::Code errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CryptoError& error) {
        return error.code();
    }
    ADD_FAILURE() << "no CryptoError thrown";
    return CryptoError::Code::cipherFailed;
}

} // namespace

TEST(Aes256Cbc, RoundTripsAndPadsToWholeBlocks)
{
    Aes256Cbc aes(asBytes(key), asBytes(iv));
    for (std::size_t size : { 0, 15, 16, 17, 1000 }) {
        SCOPED_TRACE(size);
        Bytes plain = sample(size);
        Bytes cipher = aes.encrypt(plain);
        // Padding adds 1 to 16 bytes, so a whole number of blocks grows by one more: 0 and 15
        // bytes give 16, 16 and 17 give 32, and 1000 gives 1008.
        EXPECT_EQ(cipher.size(), 16 * (size / 16 + 1));
        EXPECT_EQ(aes.decrypt(cipher), plain);
    }
}

TEST(Aes256Cbc, MatchesTheOpenSslCommandLine)
{
    // printf '%s' "$text" | openssl enc -aes-256-cbc -K <hex of key> -iv <hex of iv> | base64 -w0
    const std::string text = R"({"event_name":"install","is_internal":true})";
    // The 43 bytes of text are padded to 48, which makes exactly 64 Base64 characters without any
    // "=".
    const std::string expected = "hm9fm34uVNIFppl2duSK82BxrjR8Xxa5u2zgXuG9zbjr4O+JiR+jLdHySaloIJBm";
    Aes256Cbc aes(asBytes(key), asBytes(iv));
    EXPECT_EQ(Base64::encode(aes.encrypt(asBytes(text))), expected);
    EXPECT_EQ(asText(aes.decrypt(*Base64::decode(expected))), text);
}

// With 31 and 15 both lengths are wrong and the key's error wins. A 16-byte key is refused
// although AES has such a size, and an absent iv is an error, not a default.
TEST(Aes256Cbc, KeyAndIvLengthsAreDistinctErrorsKeyFirst)
{
    struct Case {
        std::size_t key, iv;
        CryptoError::Code expected;
    };
    const Case cases[] = {
        { 31, 16, CryptoError::Code::badKeyLength },
        { 33, 16, CryptoError::Code::badKeyLength },
        { 16, 16, CryptoError::Code::badKeyLength },
        { 31, 15, CryptoError::Code::badKeyLength },
        { 32, 15, CryptoError::Code::badIvLength },
        { 32, 17, CryptoError::Code::badIvLength },
        { 32, 0, CryptoError::Code::badIvLength },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << "/" << c.iv);
        EXPECT_EQ(errorOf([&] { Aes256Cbc(Bytes(c.key, 1), Bytes(c.iv, 2)); }), c.expected);
    }
}

TEST(Aes256Cbc, DecryptingDamagedInputFailsWithoutOutput)
{
    Aes256Cbc aes(asBytes(key), asBytes(iv));
    // These 31 bytes fill two blocks with a single byte of padding.
    const Bytes cipher = aes.encrypt(asBytes("thirty-one bytes of plain text."));
    Bytes truncated(cipher.begin(), cipher.end() - 1);
    Bytes flippedPadding = cipher;
    // Changing one cipher byte garbles the whole last block once decrypted, padding included. A
    // bad block or a wrong key is noticed only by its padding, which can come out valid by chance,
    // so other constants here may need another flip.
    flippedPadding[flippedPadding.size() - 1] ^= 0x5a;
    Aes256Cbc otherKey(asBytes("ffffffffffffffffffffffffffffffff"), asBytes(iv));

    EXPECT_EQ(errorOf([&] { aes.decrypt(truncated); }), CryptoError::Code::cipherFailed);
    EXPECT_EQ(errorOf([&] { aes.decrypt(flippedPadding); }), CryptoError::Code::cipherFailed);
    EXPECT_EQ(errorOf([&] { otherKey.decrypt(cipher); }), CryptoError::Code::cipherFailed);
    // Even an empty plaintext encrypts to one block, so no bytes at all is not a valid ciphertext.
    EXPECT_EQ(errorOf([&] { aes.decrypt(Bytes {}); }), CryptoError::Code::cipherFailed);
}

TEST(Sha256, HexIsLowercaseAndMatchesTheRawDigest)
{
    EXPECT_EQ(Sha256::hex(asBytes("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::hex(asBytes("390 844 Asia/Kolkata 17.2.1 203.0.113.7")),
        "efef279dadfd9509784b71971cb0bab7c8800071468952c587ce5c75fd67dac0");
    auto digest = Sha256::digest(asBytes("abc"));
    // The first and last raw bytes must be the first and last pairs of the hex text below.
    EXPECT_EQ(digest[0], 0xba);
    EXPECT_EQ(digest[31], 0xad);
    EXPECT_EQ(Sha256::hex(asBytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Base64, EncodesTheStandardVectors)
{
    // Lengths 0 to 6 cover each remainder twice or more: one byte left over ends in "==", two in
    // "=", none without padding.
    const std::pair<std::string, std::string> vectors[] = {
        { "", "" }, { "f", "Zg==" }, { "fo", "Zm8=" }, { "foo", "Zm9v" },
        { "foob", "Zm9vYg==" }, { "fooba", "Zm9vYmE=" }, { "foobar", "Zm9vYmFy" },
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::encode(asBytes(plain)), encoded);
        auto decoded = Base64::decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(asText(*decoded), plain);
    }
}

TEST(Base64, RoundTripsEveryByteWithoutLineBreaks)
{
    // As 256 leaves 1 when divided by 3, three passes put each byte value in each place of a
    // three-byte group; the extra byte forces padding at the end.
    Bytes all(3 * 256 + 1);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<std::uint8_t>(i);
    std::string text = Base64::encode(all);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Finding both "+" and "/" shows the standard alphabet and not the URL variant with "-" and
    // "_".
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::decode(text), all);
}

// The strict decoder refuses lengths that are not a multiple of four, misplaced or surplus "=",
// any whitespace, even a final line break, and the URL alphabet.
TEST(Base64, RejectsMalformedText)
{
    for (const char* bad : { "Zm9", "Zm9v\n", " Zm9v", "Zm9vYg=", "Zm=v", "Zm9v====", "Z===", "====", "Zm-v", "Zm_v", "Zm9vYmFy\r\n" })
        EXPECT_FALSE(Base64::decode(bad)) << bad;
}

// Unknown characters are dropped first and the rest is then held to the padding rules. " Zm9 vYg=
// =\t" becomes "Zm9vYg==" and decodes to "foob", while "Zm9\n" leaves three characters and fails.
// The "=" is not skipped, so a misplaced one is still an error.
TEST(Base64, LenientDecodingSkipsCharactersOutsideTheAlphabet)
{
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        { "Zm9v\nYmFy\r\n", "foobar" },
        { " Zm9 vYg= =\t", "foob" },
        { "Zm9v-YmE_=*", "fooba" },
        { "\xc3\xa9Zm9v", "foo" },
        { "", "" },
        // What remains must still be whole padded quanta.
        { "Zm9\n", std::nullopt },
        { "Zm=v", std::nullopt },
        { "Zg==Zg==", std::nullopt },
    };
    for (const auto& [text, plain] : cases) {
        auto decoded = Base64::decodeIgnoringUnknownCharacters(text);
        EXPECT_EQ(decoded ? std::optional(asText(*decoded)) : std::nullopt, plain) << text;
    }
}
