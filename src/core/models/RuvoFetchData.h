/*
 * Gathers the results of different data requests in one reply type. None of the keys is required,
 * so a reply that holds the data of one request decodes and leaves the other members empty. A
 * getter therefore has to test its own member for presence, as a decoded reply alone does not show
 * that its data came.
 */
#pragma once

#include "core/models/RuvoFetchReferreData.h"
#include "core/models/RuvoLeaderboardData.h"
#include "core/models/RuvoOffersCount.h"
#include "core/models/RuvoScrachCardCount.h"
#include "core/models/RuvoSpecificWalletData.h"

#include <ruvo/platform/json/Decoder.h>

#include <optional>

namespace ruvo {

// The reply of the facade's data getters; each getter reads one member.
struct RuvoFetchData {
    std::optional<RuvoScrachCardCount> scratch_card_counts;
    std::optional<RuvoLeaderboardData> leaderboard;
    std::optional<RuvoSpecificWalletData> wallet;
    std::optional<RuvoFetchReferreData> referrer;
    std::optional<RuvoOffersCount> offer_counts;

    static void fields(json::Fields<RuvoFetchData>& f)
    {
        f.optional("scratch_card_counts", &RuvoFetchData::scratch_card_counts);
        f.optional("leaderboard", &RuvoFetchData::leaderboard);
        f.optional("wallet", &RuvoFetchData::wallet);
        f.optional("referrer", &RuvoFetchData::referrer);
        f.optional("offer_counts", &RuvoFetchData::offer_counts);
    }
};

} // namespace ruvo
