#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One card of the gift-card catalogue. Its position in the catalogue is its
// identity on the screens.
struct GiftCardData {
    std::optional<std::int64_t> id;
    // The face value as text: shown after "₹", sent as the purchase's price.
    std::optional<std::string> value;
    bool is_active = false;
    std::optional<std::string> created_at;
    std::optional<std::string> updated_at;
    std::optional<std::string> sku;
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> url;
    std::optional<std::string> image_url;
    std::optional<std::string> tnc_link;
    std::optional<std::string> tnc_content;
    std::optional<std::string> gc_source;
    std::optional<std::string> expiry;
    // The price in the wallet currency.
    std::optional<std::int64_t> currency_req;
    std::optional<std::string> currency_label;

    static void fields(json::Fields<GiftCardData>& f)
    {
        f.optional("id", &GiftCardData::id);
        f.optional("value", &GiftCardData::value);
        f.required("is_active", &GiftCardData::is_active);
        f.optional("created_at", &GiftCardData::created_at);
        f.optional("updated_at", &GiftCardData::updated_at);
        f.optional("sku", &GiftCardData::sku);
        f.optional("name", &GiftCardData::name);
        f.optional("description", &GiftCardData::description);
        f.optional("url", &GiftCardData::url);
        f.optional("image_url", &GiftCardData::image_url);
        f.optional("tnc_link", &GiftCardData::tnc_link);
        f.optional("tnc_content", &GiftCardData::tnc_content);
        f.optional("gc_source", &GiftCardData::gc_source);
        f.optional("expiry", &GiftCardData::expiry);
        f.optional("currency_req", &GiftCardData::currency_req);
        f.optional("currency_label", &GiftCardData::currency_label);
    }
};

} // namespace ruvo
