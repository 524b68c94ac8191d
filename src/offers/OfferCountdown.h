#pragma once

#include <ruvo/platform/dispatch/Clock.h>

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

// The countdown of a daily offer to a server timestamp
// ("2024-05-31T18:30:00.000+0000"), as its label shows it.
class OfferCountdown {
public:
    OfferCountdown() = delete;

    struct Remaining {
        // The days, hours, minutes and seconds of Countdown,
        // "%02dd:%02dh:%02dm:%02ds"; a longer day field takes its digits.
        std::string text;
        // Less than a second is left, or the target has passed: the countdown
        // is over (its text all zeros).
        bool ended = false;
    };

    // Nothing when the target does not read as a server timestamp.
    static std::optional<Remaining> until(std::string_view target, dispatch::TimePoint now);
};

} // namespace ruvo
