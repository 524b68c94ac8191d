/*
 * Reduces an offer's streak figures to bounded day counts, and works out the day row's side
 * margins and the day a milestone falls on.
 */
#include "offers/CheckinDays.h"

#include "core/models/RuvoOffers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace ruvo {

namespace {

int clampedDays(std::optional<std::int64_t> figure)
{
    // Clamped in 64 bits before the cast, so a huge figure cannot wrap: 1000 gives 366, -3 gives
    // 0.
    return static_cast<int>(std::clamp<std::int64_t>(figure.value_or(0), 0, CheckinDays::kMostDays));
}

} // namespace

int CheckinDays::count(const RuvoOffers* offer)
{
    return offer ? clampedDays(offer->total_streak) : 0;
}

int CheckinDays::streak(const RuvoOffers& offer)
{
    return clampedDays(offer.streak);
}

graphics::EdgeInsets CheckinDays::insets(int days, double width)
{
    if (days > 5)
        return {};
    // Five days in a width of 375 take 5 × 60 + 4 × 10 = 340, which leaves 17.5 on each side.
    const double content = kDaySize.width * days + kDayGap * (days - 1);
    const double side = (width - content) / 2;
    return { 0, side, 0, side };
}

std::optional<int> CheckinDays::milestoneDay(const std::optional<std::string>& value)
{
    if (!value)
        return std::nullopt;
    int day = 0;
    const char* end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, day);
    // The whole text must be a number: "7" gives 7, while "7 days", "" and a figure too big for
    // int give nothing.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return day;
}

} // namespace ruvo
