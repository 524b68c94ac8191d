#pragma once

#include "platform/dispatch/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

// The countdown of a daily offer to a server timestamp
// ("2024-05-31T18:30:00.000+0000").
class OfferCountdown {
public:
    OfferCountdown() = delete;

    struct Remaining {
        // Days, hours, minutes and seconds from now to the target in the
        // device's calendar, "%02dd:%02dh:%02dm:%02ds"; more than 99 days
        // take three digits.
        std::string text;
        // Less than a second is left, or the target has passed: the countdown
        // is over (its text would be all zeros, or negative).
        bool ended = false;
    };

    // Nothing when the target does not parse.
    static std::optional<Remaining> until(std::string_view target, dispatch::TimePoint now);
};

} // namespace ruvo
