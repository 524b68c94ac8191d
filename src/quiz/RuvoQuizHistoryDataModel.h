#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <string>

namespace ruvo {

// One quiz of the quiz history; every key is required.
struct RuvoQuizHistoryDataModel {
    std::int64_t id = 0;
    bool isLive = false;
    // A server timestamp.
    std::string createdAt;
    std::string title;
    std::string startTime;
    std::string endTime;
    // What a tap on a live quiz shows.
    std::string message;

    static void fields(json::Fields<RuvoQuizHistoryDataModel>& f)
    {
        f.required("id", &RuvoQuizHistoryDataModel::id);
        f.required("is_live", &RuvoQuizHistoryDataModel::isLive);
        f.required("created_at", &RuvoQuizHistoryDataModel::createdAt);
        f.required("title", &RuvoQuizHistoryDataModel::title);
        f.required("start_time", &RuvoQuizHistoryDataModel::startTime);
        f.required("end_time", &RuvoQuizHistoryDataModel::endTime);
        f.required("message", &RuvoQuizHistoryDataModel::message);
    }
};

} // namespace ruvo
