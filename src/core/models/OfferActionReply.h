#pragma once

#include "platform/json/Decoder.h"

#include <optional>
#include <string>

namespace ruvo {

// The reply of the offer actions GET checkin and GET accept_tnc/{offer id}:
// whether the server did it, and a message for the user.
struct OfferActionReply {
    bool success = false;
    std::optional<std::string> message;

    static void fields(json::Fields<OfferActionReply>& f)
    {
        f.required("success", &OfferActionReply::success);
        f.optional("message", &OfferActionReply::message);
    }
};

} // namespace ruvo
