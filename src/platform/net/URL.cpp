/*
 * Splits URL text into its parts and converts between raw and percent-escaped text. Parsing
 * narrows one view step by step, checks each part against the characters its place permits, and
 * refuses the whole text if one fails. Scheme and host are stored in lower case, while path and
 * query stay escaped and are decoded when asked for. The encoders go the other way, for callers
 * that build URL text from raw strings.
 */
#include <ruvo/platform/net/URL.h>

#include <ruvo/platform/net/Ascii.h>

#include <algorithm>
#include <cctype>

namespace ruvo::net {

namespace {

// Takes an unsigned char because std::isalnum is undefined for the negative values a plain char
// can hold.
bool isUnreserved(unsigned char c)
{
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool isSubDelim(char c)
{
    return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}

bool isHex(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The caller must have checked c with isHex(): 'F' is lowered to 'f', and 'f' - 'a' + 10 gives 15.
int hexValue(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// Every character is one that `allowed` accepts or a complete percent escape.
bool holdsOnly(std::string_view text, bool (*allowed)(char))
{
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: for "%4", i + 2 is 2, the size, so it is
            // refused before text[2] is read.
            if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2]))
                return false;
            i += 2;
        } else if (!allowed(c)) {
            return false;
        }
    }
    return true;
}

bool isPathChar(char c)
{
    return isUnreserved(static_cast<unsigned char>(c)) || isSubDelim(c) || c == ':' || c == '@' || c == '/';
}

bool isQueryChar(char c)
{
    return isPathChar(c) || c == '?';
}

bool isUserInfoChar(char c)
{
    return isUnreserved(static_cast<unsigned char>(c)) || isSubDelim(c) || c == ':';
}

bool isRegNameChar(char c)
{
    return isUnreserved(static_cast<unsigned char>(c)) || isSubDelim(c);
}

bool isIPLiteralChar(char c)
{
    return isHex(c) || c == ':' || c == '.';
}

std::optional<size_t> schemeLength(std::string_view text)
{
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    for (size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == ':')
            return i;
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<URL> URL::parse(std::string_view text)
{
    if (text.empty())
        return std::nullopt;

    URL url;
    url.m_text = std::string(text);
    std::string_view rest = text;

    if (auto length = schemeLength(rest)) {
        url.m_scheme = lowercased(rest.substr(0, *length));
        rest.remove_prefix(*length + 1);
    }

    // The fragment is cut first, since it may hold '?' and '/'. It is checked, but kept only as
    // part of m_text.
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        if (!holdsOnly(rest.substr(hash + 1), isQueryChar))
            return std::nullopt;
        rest = rest.substr(0, hash);
    }
    if (auto question = rest.find('?'); question != std::string_view::npos) {
        auto query = rest.substr(question + 1);
        if (!holdsOnly(query, isQueryChar))
            return std::nullopt;
        url.m_query = std::string(query);
        rest = rest.substr(0, question);
    }

    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        auto slash = rest.find('/');
        auto authority = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);

        // Taking the last '@' leaves an earlier one in the user info, where the check refuses it.
        // The user info is then dropped and stored in no field but m_text.
        if (auto at = authority.rfind('@'); at != std::string_view::npos) {
            if (!holdsOnly(authority.substr(0, at), isUserInfoChar))
                return std::nullopt;
            authority.remove_prefix(at + 1);
        }
        std::string_view portText;
        // An IP literal holds colons itself, so the port is sought only after the ']':
        // "[::1]:8080" gives host "::1" and port 8080. A close of 1 means empty brackets.
        if (authority.starts_with('[')) {
            auto close = authority.find(']');
            if (close == std::string_view::npos || close == 1)
                return std::nullopt;
            auto literal = authority.substr(1, close - 1);
            if (!std::all_of(literal.begin(), literal.end(), isIPLiteralChar))
                return std::nullopt;
            url.m_host = lowercased(literal);
            auto after = authority.substr(close + 1);
            if (!after.empty() && !after.starts_with(':'))
                return std::nullopt;
            portText = after.empty() ? after : after.substr(1);
        } else {
            auto colon = authority.find(':');
            auto host = authority.substr(0, colon);
            if (!holdsOnly(host, isRegNameChar))
                return std::nullopt;
            url.m_host = lowercased(host);
            portText = colon == std::string_view::npos ? std::string_view() : authority.substr(colon + 1);
        }
        // An empty port, as in "host:", is accepted and leaves m_port unset. The limit of five
        // digits keeps std::stoi from overflowing: it sees 99999 at most, and the range check
        // follows.
        if (!portText.empty()) {
            if (portText.size() > 5 || !std::all_of(portText.begin(), portText.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                return std::nullopt;
            int port = std::stoi(std::string(portText));
            if (port > 65535)
                return std::nullopt;
            url.m_port = port;
        }
    }

    if (!holdsOnly(rest, isPathChar))
        return std::nullopt;
    url.m_path = std::string(rest);
    return url;
}

// Escapes '/' and the other delimiters too, so the text stays one component: "a/b" becomes
// "a%2Fb".
std::string URL::encodeComponent(std::string_view text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // A bare "." or ".." segment would move the request up the path.
    const bool dotSegment = text == "." || text == "..";
    std::string result;
    result.reserve(text.size());
    for (unsigned char c : text) {
        // '.' is unreserved and would pass as it is; with dotSegment set, ".." becomes "%2E%2E",
        // while "a.b" stays unchanged.
        if (isUnreserved(c) && !dotSegment) {
            result += static_cast<char>(c);
        } else {
            result += '%';
            result += digits[c >> 4];
            result += digits[c & 0xF];
        }
    }
    return result;
}

// Leaves '&', '=' and '+' alone, so it suits a whole query rather than a single value that may
// hold them: "a=b c" becomes "a=b%20c". A '%' is escaped as well, so "%20" becomes "%2520".
std::string URL::encodeQueryAllowed(std::string_view text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (isQueryChar(c)) {
            result += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            result += '%';
            result += digits[byte >> 4];
            result += digits[byte & 0xF];
        }
    }
    return result;
}

// A malformed escape is copied as it stands instead of failing: "%41%4" gives 4 * 16 + 1 = 65,
// 'A', and then "%4". A '+' stays a '+'.
std::string URL::decodeComponent(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
            result += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

// An escaped "%2F" comes out as '/', so the result no longer shows where the segments were
// divided.
std::string URL::path() const
{
    return decodeComponent(m_path);
}

std::vector<URL::QueryItem> URL::queryItems() const
{
    std::vector<QueryItem> items;
    if (!m_query || m_query->empty())
        return items;
    std::string_view query = *m_query;
    // Pieces are split before they are decoded, so an escaped "%26" or "%3D" stays inside its
    // item. "a=1&b&c=" gives a with "1", b without a value and c with an empty one; "a&&b" yields
    // an item with an empty name between the two.
    while (true) {
        auto amp = query.find('&');
        auto piece = query.substr(0, amp);
        auto equals = piece.find('=');
        QueryItem item { decodeComponent(piece.substr(0, equals)), std::nullopt };
        if (equals != std::string_view::npos)
            item.value = decodeComponent(piece.substr(equals + 1));
        items.push_back(std::move(item));
        if (amp == std::string_view::npos)
            break;
        query.remove_prefix(amp + 1);
    }
    return items;
}

} // namespace ruvo::net
