/*
 * Checks a URL text in two steps. scheme() tests characters, percent escapes and the scheme's own
 * syntax without touching shared state; canOpen then accepts http and https by their form, and
 * other schemes only if they are in the registered set. That set holds lowercased names and is
 * used under the mutex, so registering and asking may overlap.
 */
#include "platform/ui/URLOpenPolicy.h"

#include <algorithm>
#include <cctype>

namespace ruvo::ui {

namespace {

std::string lowercase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool isURLCharacter(unsigned char c)
{
    static constexpr std::string_view kExcluded = "\"<>\\^`{|}";
    return c > 0x20 && c < 0x7F && kExcluded.find(static_cast<char>(c)) == std::string_view::npos;
}

bool hasValidEscapes(std::string_view url)
{
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] != '%')
            continue;
        // Two hex digits must follow: in "a%4" the index is 1 and the size 3, so 3 >= 3 refuses it
        // before reading past the end.
        if (i + 2 >= url.size() || !std::isxdigit(static_cast<unsigned char>(url[i + 1])) || !std::isxdigit(static_cast<unsigned char>(url[i + 2])))
            return false;
    }
    return true;
}

} // namespace

void URLOpenPolicy::registerScheme(std::string scheme)
{
    std::lock_guard lock(m_mutex);
    m_schemes.insert(lowercase(scheme));
}

std::optional<std::string> URLOpenPolicy::scheme(std::string_view url)
{
    if (url.empty() || !std::all_of(url.begin(), url.end(), [](char c) { return isURLCharacter(static_cast<unsigned char>(c)); }) || !hasValidEscapes(url))
        return std::nullopt;
    auto colon = url.find(':');
    if (colon == 0 || colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(url[0])))
        return std::nullopt;
    auto name = url.substr(0, colon);
    auto valid = std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; });
    if (!valid)
        return std::nullopt;
    return lowercase(name);
}

bool URLOpenPolicy::canOpen(std::string_view url) const
{
    auto name = scheme(url);
    if (!name)
        return false;
    if (*name == "http" || *name == "https") {
        auto rest = url.substr(name->size() + 1);
        return rest.size() > 2 && rest.substr(0, 2) == "//" && std::string_view("/?#").find(rest[2]) == std::string_view::npos;
    }
    std::lock_guard lock(m_mutex);
    return m_schemes.count(*name) > 0;
}

} // namespace ruvo::ui
