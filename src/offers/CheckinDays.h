#pragma once

#include <ruvo/platform/graphics/Geometry.h>

#include <optional>
#include <string>

namespace ruvo {

struct RuvoOffers;

// The day row of a check-in offer, as both check-in cells lay it out: one
// 60-point square per day of the run, 10 points apart, centred while the run
// has at most five days.
class CheckinDays {
public:
    CheckinDays() = delete;

    static constexpr graphics::Size kDaySize { 60, 60 };
    static constexpr double kDayGap = 10;
    // A run longer than this shows this many days: a server figure cannot
    // make a cell build days without end.
    static constexpr int kMostDays = 366;

    // The days of the offer's run: its "total_streak", 0 for no offer, no
    // figure or a negative one.
    static int count(const RuvoOffers* offer);
    // The days' streak so far: its "streak" clamped in the same way.
    static int streak(const RuvoOffers& offer);
    // Up to five days the row is centred in `width` (a row wider than that
    // gets negative insets); from six on the insets are 0.
    static graphics::EdgeInsets insets(int days, double width);
    // The day number of a milestone: its "value" as whole decimal digits,
    // else nothing (the milestone is skipped).
    static std::optional<int> milestoneDay(const std::optional<std::string>& value);
};

} // namespace ruvo
