#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One prize day of a check-in offer.
struct RuvoOfferMilestones {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> offer_id;
    std::optional<std::int64_t> min_price;
    std::optional<std::string> based_on;
    // The day of the run the prize falls on (1 is the first), as decimal digits:
    // the server sends it as a string.
    std::optional<std::string> value;
    std::optional<std::int64_t> max_price;
    std::optional<std::string> created_at;
    std::optional<std::string> updated_at;
    std::optional<std::int64_t> tenant_id;

    static void fields(json::Fields<RuvoOfferMilestones>& f)
    {
        f.optional("id", &RuvoOfferMilestones::id);
        f.optional("offer_id", &RuvoOfferMilestones::offer_id);
        f.optional("min_price", &RuvoOfferMilestones::min_price);
        f.optional("based_on", &RuvoOfferMilestones::based_on);
        f.optional("value", &RuvoOfferMilestones::value);
        f.optional("max_price", &RuvoOfferMilestones::max_price);
        f.optional("created_at", &RuvoOfferMilestones::created_at);
        f.optional("updated_at", &RuvoOfferMilestones::updated_at);
        f.optional("tenant_id", &RuvoOfferMilestones::tenant_id);
    }
};

} // namespace ruvo
