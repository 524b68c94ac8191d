/*
 * Turns a card's optional fields into display texts and a price, and reads the number back out of
 * a balance text.
 */
#include "wallet/GiftCardTexts.h"

#include "wallet/GiftCardData.h"

#include <charconv>

namespace ruvo {

std::string GiftCardTexts::value(const GiftCardData& card)
{
    return "\u20B9" + card.value.value_or("Ruvo");
}

std::string GiftCardTexts::requiredBalance(const GiftCardData& card)
{
    return std::to_string(price(card)) + " " + card.currency_label.value_or("Ruvo");
}

std::int64_t GiftCardTexts::price(const GiftCardData& card)
{
    return card.currency_req.value_or(0);
}

std::int64_t GiftCardTexts::balance(std::string_view balanceText)
{
    auto number = balanceText.substr(0, balanceText.find(' '));
    // `from_chars` takes a minus but no plus, so "+1500 Coins" loses its sign first. "+-5" keeps
    // the plus and fails to parse, giving 0, as "15x" does through the end check.
    if (number.starts_with('+') && !number.starts_with("+-"))
        number.remove_prefix(1);
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    return error == std::errc() && end == number.data() + number.size() ? parsed : 0;
}

} // namespace ruvo
