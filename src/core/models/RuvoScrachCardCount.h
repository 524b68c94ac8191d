/*
 * Reads the object under "scratch_card_counts" in RuvoFetchData, storing the counts as sent: with
 * 2 scratched and 3 unscratched but no total in the reply, total_sc_count stays empty and does not
 * become 5.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>

namespace ruvo {

// A user's scratch-card counts.
struct RuvoScrachCardCount {
    std::optional<std::int64_t> total_sc_count;
    std::optional<std::int64_t> scratched_sc_count;
    std::optional<std::int64_t> unscratched_sc_count;
    std::optional<std::int64_t> locked_sc_count;

    static void fields(json::Fields<RuvoScrachCardCount>& f)
    {
        f.optional("total_sc_count", &RuvoScrachCardCount::total_sc_count);
        f.optional("scratched_sc_count", &RuvoScrachCardCount::scratched_sc_count);
        f.optional("unscratched_sc_count", &RuvoScrachCardCount::unscratched_sc_count);
        f.optional("locked_sc_count", &RuvoScrachCardCount::locked_sc_count);
    }
};

} // namespace ruvo
