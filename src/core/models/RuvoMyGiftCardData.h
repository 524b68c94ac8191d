/*
 * Reads the record of a bought gift card into plain optional members. The creation date stays text
 * and the two figures stay whole numbers, with no conversion or check made here. Any key may be
 * missing, so a screen needs a fallback for each value it shows.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A gift card bought with wallet currency.
struct RuvoMyGiftCardData {
    std::optional<std::string> pr_name;
    std::optional<std::string> pr_image;
    std::optional<std::string> ref_num;
    std::optional<std::string> created_at;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::int64_t> amount;
    std::optional<std::int64_t> tokens;
    std::optional<std::string> currency_label;
    // The key has no "_url" ending here, unlike the currency_icon_url of RuvoBalances and
    // RuvoOffers, so the mapping cannot be copied from those types.
    std::optional<std::string> currency_icon;

    static void fields(json::Fields<RuvoMyGiftCardData>& f)
    {
        f.optional("pr_name", &RuvoMyGiftCardData::pr_name);
        f.optional("pr_image", &RuvoMyGiftCardData::pr_image);
        f.optional("ref_num", &RuvoMyGiftCardData::ref_num);
        f.optional("created_at", &RuvoMyGiftCardData::created_at);
        f.optional("name", &RuvoMyGiftCardData::name);
        f.optional("email", &RuvoMyGiftCardData::email);
        f.optional("amount", &RuvoMyGiftCardData::amount);
        f.optional("tokens", &RuvoMyGiftCardData::tokens);
        f.optional("currency_label", &RuvoMyGiftCardData::currency_label);
        f.optional("currency_icon", &RuvoMyGiftCardData::currency_icon);
    }
};

} // namespace ruvo
