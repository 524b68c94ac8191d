/*
 * Offers Unicode operations on UTF-8 text: trimming, upper case, comparison, validation and
 * finding line breaks. The functions work independently of each other. Trimming and validation
 * step through the bytes with ICU's macros, while upper case and comparison convert to ICU strings
 * first. Only the comparison keeps something between calls, a pointer to ICU's normalizer.
 */
#include <ruvo/platform/text/Unicode.h>

#include "platform/text/IcuSupport.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo::text {

std::string Unicode::trimmed(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());

    int32_t start = 0;
    while (start < length) {
        int32_t next = start;
        UChar32 c;
        U8_NEXT(bytes, next, length, c);
        // A negative value marks malformed UTF-8. It ends the trimming, so such bytes stay in the
        // result.
        if (c < 0 || !u_isUWhiteSpace(c))
            break;
        start = next;
    }
    int32_t end = length;
    while (end > start) {
        int32_t previous = end;
        UChar32 c;
        // Steps back by a whole character but not beyond start, so the blanks already cut in front
        // are not read again.
        U8_PREV(bytes, start, previous, c);
        if (c < 0 || !u_isUWhiteSpace(c))
            break;
        end = previous;
    }
    return std::string(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

std::string Unicode::uppercased(std::string_view text)
{
    // The root locale keeps the result independent of the device's language: "i" becomes "I" even
    // on a Turkish device. The text can grow, as "ß" becomes "SS".
    return icuSupport::utf8(icuSupport::unicode(text).toUpper(icu::Locale::getRoot()));
}

bool Unicode::canonicallyEqual(std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    // ICU makes its instance once under its own, uninstrumented, atomics; a
    // static's guard makes the hand-over visible to the thread sanitizer too.
    static const icu::Normalizer2* const nfd = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* instance = icu::Normalizer2::getNFDInstance(status);
        return U_SUCCESS(status) ? instance : nullptr;
    }();
    if (!nfd)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    // Both sides are decomposed, so "é" as one code point equals "e" followed by a combining
    // accent. Both calls share one status, and a failure in either makes the answer false.
    icu::UnicodeString left = nfd->normalize(icuSupport::unicode(a), status);
    icu::UnicodeString right = nfd->normalize(icuSupport::unicode(b), status);
    return U_SUCCESS(status) && left == right;
}

bool Unicode::isValidUTF8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    // Catches a length that does not fit 32 bits: 2^32 + 5 would be cut to 5, and only the first
    // five bytes would be checked.
    if (static_cast<std::size_t>(length) != text.size())
        return false;
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

std::size_t Unicode::lineBreakLength(std::string_view text, std::size_t offset)
{
    // substr throws for an offset past the end; the minimum turns that case into an empty rest and
    // the answer 0.
    const auto rest = text.substr(std::min(offset, text.size()));
    // Must come before the single characters, or the pair would count as two line breaks.
    if (rest.starts_with("\r\n"))
        return 2;
    if (rest.starts_with('\n') || rest.starts_with('\r'))
        return 1;
    // The line and paragraph separators take three bytes each in UTF-8.
    if (rest.starts_with("\u2028") || rest.starts_with("\u2029"))
        return 3;
    return 0;
}

} // namespace ruvo::text
