#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <string>

namespace ruvo {

// The reply of the user-attribute updates; both members are required.
struct RuvoUserDataModel {
    bool success = false;
    std::string message;

    static void fields(json::Fields<RuvoUserDataModel>& f)
    {
        f.required("success", &RuvoUserDataModel::success);
        f.required("message", &RuvoUserDataModel::message);
    }
};

} // namespace ruvo
