/*
 * Reads an element of an offer's offer_prizes list: a range of "ref" values and a range of "win"
 * values under one label and badge. The bounds are stored as sent, with no ordering applied to
 * them or to the bands. Dates stay text and have to be parsed before any date arithmetic.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One prize band of a gamified referral offer.
struct RuvoOfferPrizes {
    std::optional<std::int64_t> id;
    std::optional<std::string> label;
    // Each bound is optional by itself, so a band may arrive with a min_ref and no max_ref; test
    // both before checking a number against the range.
    std::optional<std::int64_t> min_ref;
    std::optional<std::int64_t> max_ref;
    std::optional<std::int64_t> min_win;
    std::optional<std::int64_t> max_win;
    std::optional<std::int64_t> offer_id;
    std::optional<std::int64_t> tenant_id;
    std::optional<std::string> created_at;
    std::optional<std::string> updated_at;
    std::optional<std::string> badge_url;

    static void fields(json::Fields<RuvoOfferPrizes>& f)
    {
        f.optional("id", &RuvoOfferPrizes::id);
        f.optional("label", &RuvoOfferPrizes::label);
        f.optional("min_ref", &RuvoOfferPrizes::min_ref);
        f.optional("max_ref", &RuvoOfferPrizes::max_ref);
        f.optional("min_win", &RuvoOfferPrizes::min_win);
        f.optional("max_win", &RuvoOfferPrizes::max_win);
        f.optional("offer_id", &RuvoOfferPrizes::offer_id);
        f.optional("tenant_id", &RuvoOfferPrizes::tenant_id);
        f.optional("created_at", &RuvoOfferPrizes::created_at);
        f.optional("updated_at", &RuvoOfferPrizes::updated_at);
        f.optional("badge_url", &RuvoOfferPrizes::badge_url);
    }
};

} // namespace ruvo
