#pragma once

#include "core/models/RuvoAppInfoData.h"
#include "core/models/RuvoOfferTypeCode.h"

#include <ruvo/platform/json/Decoder.h>

#include <vector>
#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The reply of GET v7/ruvo_app_info: the user's offers and the server-side
// settings. A plain value: screens keep their own copy and hand copies on
// with an index into info.offers.
struct RuvoAppInfo {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::string> color_primary;
    // The server's key is mixed case.
    std::optional<std::string> color_primaryDark;
    RuvoAppInfoData info {};

    static void fields(json::Fields<RuvoAppInfo>& f)
    {
        f.required("success", &RuvoAppInfo::success);
        f.optional("message", &RuvoAppInfo::message);
        f.optional("color_primary", &RuvoAppInfo::color_primary);
        f.optional("color_primaryDark", &RuvoAppInfo::color_primaryDark);
        f.required("info", &RuvoAppInfo::info);
    }

    // The offer at `index` of info.offers; null when there is no such offer
    // (no list, a negative or too large index): server data never decides
    // whether a lookup is safe.
    const RuvoOffers* offerAt(std::int64_t index) const
    {
        if (!info.offers || index < 0 || index >= static_cast<std::int64_t>(info.offers->size()))
            return nullptr;
        return &(*info.offers)[static_cast<std::size_t>(index)];
    }

    // Drops every stamp campaign from info.offers, the others keeping their
    // order: the offers screens never show them.
    void dropStampCampaigns()
    {
        if (info.offers) {
            std::erase_if(*info.offers,
                [](const RuvoOffers& offer) { return offer.offer_type_code == RuvoOfferTypeCode::STAMP_CAMPAIGN; });
        }
    }
};

} // namespace ruvo
