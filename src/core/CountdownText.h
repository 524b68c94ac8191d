#pragma once

#include <ruvo/platform/dispatch/Clock.h>

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

// A countdown to a server timestamp ("2024-05-31T18:30:00.000+0000") as the
// screens' labels show it.
class CountdownText {
public:
    CountdownText() = delete;

    enum class Form {
        // "%02dd:%02dh:%02dm:%02ds", the days in the device's calendar.
        Days,
        // "%02dh:%02dm:%02ds", the hours not folded into days ("51h:04m:05s").
        Hours,
    };

    struct Remaining {
        // A longer field takes more digits ("120h:00m:00s").
        std::string text;
        // Less than a second is left, or the target has passed: the text is
        // all zeros, never negative.
        bool ended = false;
    };

    // Nothing when the target does not read as a server timestamp.
    static std::optional<Remaining> until(std::string_view target, dispatch::TimePoint now, Form form);
};

} // namespace ruvo
