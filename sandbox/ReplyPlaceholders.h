#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo::sandbox {

// What the sandbox writes into a reply in place of its placeholders, so that
// the samples hold neither a port nor a calendar date:
// - "{{base}}": the sandbox's own address;
// - "{{date:OFFSET:ZONE}}": a server timestamp ("2024-03-06T13:00:00.000+05:30")
//   of the moment the dates count from, moved by OFFSET: a sign, then days,
//   hours and minutes in that order, each optional ("+2d", "-1d6h", "+45m");
//   written in the zone ZONE, as the reply writes its offsets ("+05:30",
//   "+0530", "-08:00", "Z"). A sample's campaigns thus end within days of
//   whenever the sandbox runs, and each reply keeps its own form.
class ReplyPlaceholders {
public:
    ReplyPlaceholders(std::string base, std::chrono::system_clock::time_point datesFrom);

    // A date placeholder that does not read stays as written.
    std::string fill(std::string_view body) const;
    // Why the first date placeholder of `text` does not read; nothing when all do.
    static std::optional<std::string> fault(std::string_view text);

private:
    std::string m_base;
    std::chrono::system_clock::time_point m_datesFrom;
};

} // namespace ruvo::sandbox
