// Addresses from replies, push payloads and deep links: parsing never fails
// hard, and what it accepts reads back the same.
#include <ruvo/platform/net/URL.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

using ruvo::net::URL;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (URL::decodeComponent(URL::encodeComponent(text)) != text)
        std::abort();
    if (const auto url = URL::parse(text)) {
        const auto again = URL::parse(url->absoluteString());
        if (!again || again->scheme() != url->scheme() || again->host() != url->host() || again->port() != url->port()
            || again->path() != url->path() || again->query() != url->query())
            std::abort();
        (void)url->queryItems();
    }
    (void)URL::parse(URL::encodeQueryAllowed(text));
    return 0;
}
