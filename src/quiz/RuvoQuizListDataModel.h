#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <string>

namespace ruvo {

// One quiz of the quiz list; every key is required.
struct RuvoQuizListDataModel {
    std::int64_t id = 0;
    std::string name;
    std::string bannerUrl;
    // Server timestamps: the countdown's target while not live, and while live.
    std::string startsAt;
    std::string endsAt;
    bool isLive = false;
    std::int64_t prize = 0;
    // Kept, not shown.
    std::string currencyLabel;
    std::string currecyIcon;

    static void fields(json::Fields<RuvoQuizListDataModel>& f)
    {
        f.required("id", &RuvoQuizListDataModel::id);
        f.required("name", &RuvoQuizListDataModel::name);
        f.required("banner_url", &RuvoQuizListDataModel::bannerUrl);
        f.required("starts_at", &RuvoQuizListDataModel::startsAt);
        f.required("ends_at", &RuvoQuizListDataModel::endsAt);
        f.required("is_live", &RuvoQuizListDataModel::isLive);
        f.required("prize", &RuvoQuizListDataModel::prize);
        f.required("currency_label", &RuvoQuizListDataModel::currencyLabel);
        f.required("currency_icon", &RuvoQuizListDataModel::currecyIcon);
    }
};

} // namespace ruvo
