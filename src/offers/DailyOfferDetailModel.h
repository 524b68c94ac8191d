#pragma once

#include "offers/OffersData.h"

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The reply of GET challange_details/{offer id}. The screen acts on success
// and message only, but the offer must be well formed for the reply to count.
struct DailyOfferDetailModel {
    bool success = false;
    std::optional<std::string> message;
    OffersData offer {};

    static void fields(json::Fields<DailyOfferDetailModel>& f)
    {
        f.required("success", &DailyOfferDetailModel::success);
        f.optional("message", &DailyOfferDetailModel::message);
        f.required("offer", &DailyOfferDetailModel::offer);
    }
};

} // namespace ruvo
