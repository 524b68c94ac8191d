#include "offers/OfferCountdown.h"

#include "core/Countdown.h"
#include "core/ServerTime.h"

#include <cstdio>

namespace ruvo {

std::optional<OfferCountdown::Remaining> OfferCountdown::until(std::string_view target, dispatch::TimePoint now)
{
    const auto end = ServerTime::read(target);
    if (!end)
        return std::nullopt;
    const auto left = Countdown::until(*end, now);
    char text[96];
    std::snprintf(text, sizeof text, "%02lldd:%02lldh:%02lldm:%02llds", static_cast<long long>(left.days),
        static_cast<long long>(left.hours), static_cast<long long>(left.minutes), static_cast<long long>(left.seconds));
    return Remaining { text, left.ended };
}

} // namespace ruvo
