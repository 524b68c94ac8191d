#pragma once

#include "bonanza/RuvoBonanzaScoreHistory.h"

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The reply of GET bonanza_history/{contest id}?page=N: the user's total and
// scoring events in the contest. The page members are carried, never followed.
struct RuvoBonanzaHistoryData {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::string> reward_type;
    std::optional<std::int64_t> total_score;
    std::optional<std::int64_t> total_pages;
    std::optional<std::int64_t> current_page;
    std::optional<std::vector<RuvoBonanzaScoreHistory>> history;

    static void fields(json::Fields<RuvoBonanzaHistoryData>& f)
    {
        f.required("success", &RuvoBonanzaHistoryData::success);
        f.optional("message", &RuvoBonanzaHistoryData::message);
        f.optional("reward_type", &RuvoBonanzaHistoryData::reward_type);
        f.optional("total_score", &RuvoBonanzaHistoryData::total_score);
        f.optional("total_pages", &RuvoBonanzaHistoryData::total_pages);
        f.optional("current_page", &RuvoBonanzaHistoryData::current_page);
        f.optional("history", &RuvoBonanzaHistoryData::history);
    }
};

} // namespace ruvo
