#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>

namespace ruvo {

// One prize band of a quiz: the ranks fromRank to toRank win fromPrize to toPrize.
struct RuvoQuizPrizeDataModel {
    std::int64_t fromPrize = 0;
    std::int64_t toPrize = 0;
    std::int64_t fromRank = 0;
    std::int64_t toRank = 0;

    static void fields(json::Fields<RuvoQuizPrizeDataModel>& f)
    {
        f.required("from_prize", &RuvoQuizPrizeDataModel::fromPrize);
        f.required("to_prize", &RuvoQuizPrizeDataModel::toPrize);
        f.required("from_rank", &RuvoQuizPrizeDataModel::fromRank);
        f.required("to_rank", &RuvoQuizPrizeDataModel::toRank);
    }

    bool operator==(const RuvoQuizPrizeDataModel&) const = default;
};

} // namespace ruvo
