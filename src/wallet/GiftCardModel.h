#pragma once

#include "wallet/GiftCardData.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of GET gift_cards: the catalogue, in the order the screens show it.
struct GiftCardModel {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::vector<GiftCardData>> gift_cards;

    // The card at `index`; null when there is none.
    const GiftCardData* cardAt(std::int64_t index) const
    {
        if (!gift_cards || index < 0 || static_cast<std::uint64_t>(index) >= gift_cards->size())
            return nullptr;
        return &(*gift_cards)[static_cast<std::size_t>(index)];
    }

    static void fields(json::Fields<GiftCardModel>& f)
    {
        f.required("success", &GiftCardModel::success);
        f.optional("message", &GiftCardModel::message);
        f.optional("gift_cards", &GiftCardModel::gift_cards);
    }
};

} // namespace ruvo
