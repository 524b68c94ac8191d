/*
 * Holds one decoded JSON object as a plain value, with fields() as the table that ties keys to
 * members. The optional members keep a key that was not sent apart from one sent with empty text,
 * so readers choose their own fallback.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The challenge offer of the daily-offer detail reply. Its members mean what
// RuvoOffers' members of the same names mean, but here is_live is required.
struct OffersData {
    std::optional<std::int64_t> id;
    bool is_live = false;
    std::optional<std::string> title;
    std::optional<std::string> image_url;
    std::optional<std::string> deeplink;
    std::optional<std::string> description;
    std::optional<std::string> details;
    std::optional<std::string> ends_at;
    std::optional<std::string> event_name;
    std::optional<std::string> starts_at;
    std::optional<std::string> button_text;
    std::optional<std::string> currency_icon_url;

    // A new member needs a line here as well, or it keeps its default whatever the reply holds.
    static void fields(json::Fields<OffersData>& f)
    {
        f.optional("id", &OffersData::id);
        // The false in the declaration is just the value before decoding; it does not stand in for
        // a missing key.
        f.required("is_live", &OffersData::is_live);
        f.optional("title", &OffersData::title);
        f.optional("image_url", &OffersData::image_url);
        f.optional("deeplink", &OffersData::deeplink);
        f.optional("description", &OffersData::description);
        f.optional("details", &OffersData::details);
        f.optional("ends_at", &OffersData::ends_at);
        f.optional("event_name", &OffersData::event_name);
        f.optional("starts_at", &OffersData::starts_at);
        f.optional("button_text", &OffersData::button_text);
        f.optional("currency_icon_url", &OffersData::currency_icon_url);
    }
};

} // namespace ruvo
