/*
 * Compares and lowercases text one byte at a time, both through the same lower.
 */
#include <ruvo/platform/net/Ascii.h>

#include <algorithm>
#include <cctype>

namespace ruvo::net {

namespace {

char lower(char c)
{
    // tolower is undefined for most negative values, which a plain char above 127 can become.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

} // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // Texts of different lengths are unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return lower(x) == lower(y); });
}

std::string lowercased(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

} // namespace ruvo::net
