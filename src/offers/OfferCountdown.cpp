/*
 * Passes a target and the given moment to CountdownText in its day form, handing an unreadable
 * target on as nothing.
 */
#include "offers/OfferCountdown.h"

#include "core/CountdownText.h"

namespace ruvo {

std::optional<OfferCountdown::Remaining> OfferCountdown::until(std::string_view target, dispatch::TimePoint now)
{
    const auto left = CountdownText::until(target, now, CountdownText::Form::Days);
    if (!left)
        return std::nullopt;
    return Remaining { left->text, left->ended };
}

} // namespace ruvo
