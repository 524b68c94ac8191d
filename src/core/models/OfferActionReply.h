#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The reply of the offer actions GET checkin and GET accept_tnc/{offer id}:
// whether the server did it, and a message for the user. A message that is
// not text is none: the reply still counts.
struct OfferActionReply {
    bool success = false;
    std::optional<std::string> message;

    static void fields(json::Fields<OfferActionReply>& f)
    {
        f.required("success", &OfferActionReply::success);
        f.skippable("message", &OfferActionReply::message);
    }
};

} // namespace ruvo
