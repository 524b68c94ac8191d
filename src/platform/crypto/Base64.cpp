/*
 * Converts between bytes and padded Base64 text, using OpenSSL's block functions. Decoding is
 * strict and returns nullopt for malformed text; the lenient variant first filters the text, then
 * goes through the same strict path.
 */
#include <ruvo/platform/crypto/Base64.h>

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <iterator>

namespace ruvo::crypto {

namespace {

bool inAlphabet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Base64::encode(ByteView bytes)
{
    // EVP_EncodeBlock writes no line breaks, unlike the streaming encoder.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    // A multiple of 3, so only the last chunk can end in padding and the pieces join as one
    // encoding. Each call also writes a terminating NUL, which the next chunk overwrites; the
    // extra byte in text holds the last one.
    const std::size_t chunk = 3 * 1024 * 1024;
    std::size_t out = 0;
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
        auto part = bytes.subspan(at, std::min(chunk, bytes.size() - at));
        out += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + out), part.data(), static_cast<int>(part.size())));
    }
    text.resize(out);
    return text;
}

std::optional<Bytes> Base64::decode(std::string_view text)
{
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    std::size_t padding = 0;
    // Non-empty text has at least 4 characters here, so size() - 2 is in range.
    if (!text.empty() && text.back() == '=')
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!inAlphabet(text[i]))
            return std::nullopt;
    }

    // EVP_DecodeBlock would skip surrounding white space; the check above has
    // already refused it. Its output counts padding as zero bytes.
    Bytes bytes(text.size() / 4 * 3);
    int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0)
        return std::nullopt;
    // "TWE=" decodes to 3 bytes, less 1 for padding, leaving 2.
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

// Drops line breaks, for example, but also '-' and '_', which are not translated. A '=' is kept,
// so one in the middle still fails.
std::optional<Bytes> Base64::decodeIgnoringUnknownCharacters(std::string_view text)
{
    std::string known;
    known.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(known), [](char c) { return inAlphabet(c) || c == '='; });
    return decode(known);
}

} // namespace ruvo::crypto
