#pragma once

#include <ruvo/platform/text/Date.h>

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

// The rewards server's timestamps, "2024-05-31T18:30:00.000+0000": read the
// same whatever the device's locale and calendar (a Buddhist calendar would
// take the year 2024 for one of its own, a locale might expect other digits),
// the offset written in the text deciding the instant. Any thread.
class ServerTime {
public:
    ServerTime() = delete;

    static constexpr const char* kPattern = "yyyy-MM-dd'T'HH:mm:ss.SSSZZZZ";

    // Nothing when the text is not such a timestamp.
    static std::optional<text::Date> read(std::string_view timestamp);
    // The timestamp read, then written with `pattern` ("dd MMM yyyy") in the
    // time zone `zone` ("UTC", "IST"), in the device's locale and calendar;
    // "" when it does not read.
    static std::string display(std::string_view timestamp, std::string_view zone, std::string pattern);
};

} // namespace ruvo
