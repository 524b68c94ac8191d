#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ruvo {

struct GiftCardData;

// What the gift-card list and detail show of a card and of the balance.
class GiftCardTexts {
public:
    GiftCardTexts() = delete;

    // "₹500", "Ruvo" standing in for a card without a value.
    static std::string value(const GiftCardData& card);
    // "1000 Coins", "Ruvo" standing in for a card without a currency label.
    static std::string requiredBalance(const GiftCardData& card);
    // The price checked against the balance; none counts as 0.
    static std::int64_t price(const GiftCardData& card);
    // The balance a text such as "1500 Coins" starts with: a whole decimal
    // number with an optional sign; anything else, or a number beyond 64
    // bits, counts as 0.
    static std::int64_t balance(std::string_view balanceText);
};

} // namespace ruvo
