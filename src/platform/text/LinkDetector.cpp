#include <ruvo/platform/text/LinkDetector.h>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>

namespace ruvo::text {

namespace {

constexpr std::array<std::string_view, 3> kPrefixes { "https://", "http://", "www." };

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// A character that, just before a prefix, makes it part of a longer word or address.
bool continuesWord(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-_.@/").find(c) != std::string_view::npos;
}

// The length of the prefix that starts a link at `at`, or 0.
std::size_t prefixAt(std::string_view text, std::size_t at)
{
    if (at > 0 && continuesWord(text[at - 1]))
        return 0;
    for (auto prefix : kPrefixes) {
        if (startsWithIgnoringCase(text.substr(at), prefix))
            return prefix.size();
    }
    return 0;
}

// Where the link that starts at `at` runs out: at white space (Unicode's),
// a quote, an angle bracket, a byte that is no UTF-8, or the end.
std::size_t runEnd(std::string_view text, std::size_t at)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    auto end = static_cast<int32_t>(at);
    while (end < length) {
        int32_t next = end;
        UChar32 c;
        U8_NEXT(bytes, next, length, c);
        if (c < 0 || u_isUWhiteSpace(c) || c == '"' || c == '\'' || c == '<' || c == '>')
            break;
        end = next;
    }
    return static_cast<std::size_t>(end);
}

// Without the trailing punctuation and unbalanced closing brackets that
// belong to the sentence around the link.
std::string_view withoutSentencePunctuation(std::string_view link)
{
    while (!link.empty()) {
        const char last = link.back();
        const char opening = last == ')' ? '(' : last == ']' ? '[' : '\0';
        if (std::string_view(".,;:!?").find(last) != std::string_view::npos
            || (opening && std::count(link.begin(), link.end(), opening) < std::count(link.begin(), link.end(), last)))
            link.remove_suffix(1);
        else
            break;
    }
    return link;
}

} // namespace

std::vector<LinkDetector::Link> LinkDetector::links(std::string_view text)
{
    std::vector<Link> found;
    if (text.size() > INT32_MAX)
        return found;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto prefix = prefixAt(text, at);
        if (!prefix) {
            ++at;
            continue;
        }
        const auto end = runEnd(text, at);
        const auto link = withoutSentencePunctuation(text.substr(at, end - at));
        if (link.size() > prefix)
            found.push_back({ std::string(link), at, link.size() });
        at = std::max(end, at + 1);
    }
    return found;
}

} // namespace ruvo::text
