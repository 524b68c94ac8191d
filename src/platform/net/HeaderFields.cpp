/*
 * Finds a header by a linear search that ignores case and detects text that would break a header
 * line.
 */
#include <ruvo/platform/net/HeaderFields.h>

#include <ruvo/platform/net/Ascii.h>

namespace ruvo::net {

std::string headerValue(const HeaderFields& fields, std::string_view name)
{
    for (const auto& [key, value] : fields) {
        if (equalsIgnoringCase(key, name))
            return value;
    }
    return {};
}

bool breaksHeaderLine(std::string_view text)
{
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace ruvo::net
