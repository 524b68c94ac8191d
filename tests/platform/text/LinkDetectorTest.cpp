/*
 * Checks which parts of a text count as web links and where they lie. Each case lists the expected
 * links with their offset and length in bytes, and each link found is also cut out of the text
 * again to show that its range and its text agree.
 */
#include <ruvo/platform/text/LinkDetector.h>

#include <gtest/gtest.h>

using ruvo::text::LinkDetector;
using Link = LinkDetector::Link;

TEST(LinkDetector, FindsWebLinksWithTheirByteRanges)
{
    struct Case {
        std::string text;
        std::vector<Link> links;
    };
    // Closing punctuation is left out, but a bracket opened within the link belongs to it: "a_(b)"
    // keeps its ")" while the "]." after it goes. Quotes, angle brackets and Unicode spaces end a
    // link. In the last case the second link starts at 17 + 2 + 4 + 3 = 26, as the two spaces take
    // two and three bytes.
    const Case cases[] = {
        { "a https://x.example/p, b", { { "https://x.example/p", 2, 19 } } },
        { "(see www.example.com)", { { "www.example.com", 5, 15 } } },
        { "https://x.example/a_(b)", { { "https://x.example/a_(b)", 0, 23 } } },
        { "[https://x.example/a_(b)].", { { "https://x.example/a_(b)", 1, 23 } } },
        { "Go: HTTP://X.example/q?a=1&b=2!?", { { "HTTP://X.example/q?a=1&b=2", 4, 26 } } },
        { "no link here, nor in mailto:a@www.example or xhttps://x", {} },
        { "just www. and https:// alone", {} },
        // The range counts bytes: the emoji before the link takes four.
        { "\xf0\x9f\x8e\x81 https://x.example/r/AB12", { { "https://x.example/r/AB12", 5, 24 } } },
        { "https://x.example/caf\xc3\xa9/\xe0\xa4\xb9 next", { { "https://x.example/caf\xc3\xa9/\xe0\xa4\xb9", 0, 27 } } },
        { "<https://a.example>\"http://b.example\"'www.c.example'",
            { { "https://a.example", 1, 17 }, { "http://b.example", 20, 16 }, { "www.c.example", 38, 13 } } },
        { "https://a.example\xc2\xa0next\xe3\x80\x80https://b.example", { { "https://a.example", 0, 17 }, { "https://b.example", 26, 17 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto links = LinkDetector::links(c.text);
        EXPECT_EQ(links, c.links);
        for (const auto& link : links)
            EXPECT_EQ(c.text.substr(link.offset, link.length), link.text);
    }
}
