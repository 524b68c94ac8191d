#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>

namespace ruvo {

// Counts of live offers and of offers the user took part in.
struct RuvoOffersCount {
    std::optional<std::int64_t> live_offers_count;
    std::optional<std::int64_t> participated_offers_count;

    static void fields(json::Fields<RuvoOffersCount>& f)
    {
        f.optional("live_offers_count", &RuvoOffersCount::live_offers_count);
        f.optional("participated_offers_count", &RuvoOffersCount::participated_offers_count);
    }
};

} // namespace ruvo
