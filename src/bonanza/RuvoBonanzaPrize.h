#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>

namespace ruvo {

// One prize band of a bonanza contest: the ranks from from_rank to to_rank
// win from from_prize to to_prize.
struct RuvoBonanzaPrize {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> from_rank;
    std::optional<std::int64_t> to_rank;
    std::optional<std::int64_t> from_prize;
    std::optional<std::int64_t> to_prize;

    static void fields(json::Fields<RuvoBonanzaPrize>& f)
    {
        f.optional("id", &RuvoBonanzaPrize::id);
        f.optional("from_rank", &RuvoBonanzaPrize::from_rank);
        f.optional("to_rank", &RuvoBonanzaPrize::to_rank);
        f.optional("from_prize", &RuvoBonanzaPrize::from_prize);
        f.optional("to_prize", &RuvoBonanzaPrize::to_prize);
    }
};

} // namespace ruvo
