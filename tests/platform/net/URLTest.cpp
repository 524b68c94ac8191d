/*
 * Pins down how URL takes text apart and how text is made fit to go into one. Parsing is strict:
 * characters that need escaping are refused, not repaired, so callers encode first, either one
 * component with encodeComponent or a whole address with encodeQueryAllowed. The tests run tables
 * of input and expected result, and some feed the encoders' output back to the parser.
 */
#include <ruvo/platform/net/URL.h>

#include <gtest/gtest.h>

using ruvo::net::URL;
using Item = URL::QueryItem;

TEST(URL, ParsesComponents)
{
    struct Case {
        const char* text;
        std::string scheme;
        std::string host;
        std::optional<int> port;
        std::string path;
        // An empty query and no query differ: text that ends in a bare question mark gives an
        // empty string, text without one gives nullopt.
        std::optional<std::string> query;
    };
    const Case cases[] = {
        { "https://api.example.com:8443/v1/x?a=1#top", "https", "api.example.com", 8443, "/v1/x", "a=1" },
        { "HTTP://Example.COM", "http", "example.com", std::nullopt, "", std::nullopt },
        { "http://user:pw@host.example/p", "http", "host.example", std::nullopt, "/p", std::nullopt },
        { "http://[::1]:8642/api/", "http", "::1", 8642, "/api/", std::nullopt },
        { "http://127.0.0.1:8642/a%20b/c?", "http", "127.0.0.1", 8642, "/a b/c", "" },
        // Before start-up the base URL is empty: a relative reference with no host.
        { "v1/track_ruvo_event", "", "", std::nullopt, "v1/track_ruvo_event", std::nullopt },
        { "mailto:someone@example.com", "mailto", "", std::nullopt, "someone@example.com", std::nullopt },
        { "myapp://open/offers", "myapp", "open", std::nullopt, "/offers", std::nullopt },
        { "file:///etc/hosts", "file", "", std::nullopt, "/etc/hosts", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto url = URL::parse(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->absoluteString(), c.text);
        EXPECT_EQ(url->scheme(), c.scheme);
        EXPECT_EQ(url->host(), c.host);
        EXPECT_EQ(url->port(), c.port);
        EXPECT_EQ(url->path(), c.path);
        EXPECT_EQ(url->query(), c.query);
    }
}

TEST(URL, RejectsTextAURLCannotHold)
{
    // Among the less obvious ones: 99999 is above the highest port, 65535; %zz and %4 lack two hex
    // digits; a second # may not stand inside a fragment; brackets belong only around an IPv6
    // host; and bytes outside ASCII have to be escaped.
    const char* cases[] = {
        "",
        "http://a b.example/",
        "https://x.example/leaderboard_data/weekly top",
        "http://x.example/%zz",
        "http://x.example/%4",
        "http://x.example/caf\xc3\xa9",
        "http://x.example:99999/",
        "http://x.example:80a/",
        "http://x.example/<b>",
        "http://x.example/a\"b",
        "http://x.example/{id}",
        "http://x.example/a|b",
        "http://x.example/a\\b",
        "http://x.example/a^b",
        "http://x.example/a`b",
        "http://x.example/a#b#c",
        "http://[::1/",
        "http://x.example/[1]",
        "http://x.example/\n",
    };
    for (const char* text : cases)
        EXPECT_FALSE(URL::parse(text)) << text;
}

TEST(URL, QueryItemsInOrderWithOptionalValues)
{
    auto url = URL::parse("https://x.example/p?b=2&a=1&flag&empty=&a=3&enc=a%20b%26c&plus=a+b&eq=x=y");
    ASSERT_TRUE(url);
    // Items are split before they are decoded, so the %26 in enc becomes an ampersand within the
    // value and starts no new item. Only the first equals sign divides name from value. A plus
    // stays a plus and does not become a space. Repeated names are all kept.
    std::vector<Item> expected {
        { "b", "2" },
        { "a", "1" },
        { "flag", std::nullopt },
        { "empty", "" },
        { "a", "3" },
        { "enc", "a b&c" },
        { "plus", "a+b" },
        { "eq", "x=y" },
    };
    EXPECT_EQ(url->queryItems(), expected);
    EXPECT_TRUE(URL::parse("https://x.example/p")->queryItems().empty());
}

TEST(URL, EncodesOneComponent)
{
    // A component that is just one or two dots is escaped, because as a path segment it would mean
    // this folder or the one above. Three dots, or a dot within a name, have no such meaning and
    // stay.
    const std::pair<std::string, std::string> cases[] = {
        { "", "" },
        { "AZaz09-._~", "AZaz09-._~" },
        { "weekly top", "weekly%20top" },
        { "a/b?c#d%e&f=g+h", "a%2Fb%3Fc%23d%25e%26f%3Dg%2Bh" },
        { "caf\xc3\xa9", "caf%C3%A9" },
        { "tab\there", "tab%09here" },
        { ".", "%2E" },
        { "..", "%2E%2E" },
        { "...", "..." },
        { "a.b", "a.b" },
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(URL::encodeComponent(text), encoded) << text;
        EXPECT_EQ(URL::decodeComponent(encoded), text) << encoded;
    }
}

TEST(URL, EncodesAWholeAddressKeepingWhatAQueryMayHold)
{
    // Separators such as / ? & and = are kept, so the address keeps its structure. The percent
    // sign is always escaped: %41 becomes %2541, so text that is already encoded must not be
    // passed in again. A # becomes %23 and cannot start a fragment.
    const std::pair<std::string, std::string> cases[] = {
        { "https://x.example/-._~!$&'()*+,;=:@/?AZaz09?", "https://x.example/-._~!$&'()*+,;=:@/?AZaz09?" },
        { "https://x.example/r/AB 12?u=\xc3\xa4&n=50%", "https://x.example/r/AB%2012?u=%C3%A4&n=50%25" },
        { "a#b", "a%23b" },
        { "%41", "%2541" },
        { "[x]{y}|\\^`\"<>", "%5Bx%5D%7By%7D%7C%5C%5E%60%22%3C%3E" },
        { "tab\there\n", "tab%09here%0A" },
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(URL::encodeQueryAllowed(text), encoded) << text;
        EXPECT_TRUE(URL::parse(encoded)) << encoded;
    }
}

TEST(URL, EncodedComponentsRoundTripThroughAURL)
{
    const std::string segment = "my tag/#1?";
    const std::string value = "a&b=c+d %";
    auto url = URL::parse("https://x.example/leaderboard_data/" + URL::encodeComponent(segment) + "?q=" + URL::encodeComponent(value));
    ASSERT_TRUE(url);
    // The slash in the segment was escaped on the way in, but path returns it decoded, so it can
    // no longer be told from a separator.
    EXPECT_EQ(url->path(), "/leaderboard_data/" + segment);
    EXPECT_EQ(url->queryItems(), (std::vector<Item> { { "q", value } }));
}

TEST(URL, AWebAddressIsAbsoluteHttpOrHttpsWithAHost)
{
    const struct {
        const char* text;
        bool web;
    } cases[] = {
        { "https://quiz.example/q/7", true },
        { "HTTP://Example.COM", true },
        { "http://127.0.0.1:8642/", true },
        { "https:/no-host", false },
        { "javascript:alert(1)", false },
        { "file:///etc/hosts", false },
        { "myapp://ruvo_wallet", false },
        { "ruvo_wallet", false },
        { "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto url = URL::parse(c.text);
        // Empty text gives no URL at all, so the result is tested before it is used.
        EXPECT_EQ(url && url->isWebAddress(), c.web);
    }
}
