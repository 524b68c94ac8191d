/*
 * Pairs a whole-number total with the prize_type it is counted in; either can be missing, so a
 * total may arrive without its type.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// Referral earnings in one currency.
struct RuvoReferralData {
    std::optional<std::string> prize_type;
    std::optional<std::int64_t> total_value;

    static void fields(json::Fields<RuvoReferralData>& f)
    {
        f.optional("prize_type", &RuvoReferralData::prize_type);
        f.optional("total_value", &RuvoReferralData::total_value);
    }
};

} // namespace ruvo
