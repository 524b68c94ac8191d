#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The reply of GET request_stamp?campaign_id={id}: a message and a text
// holding the link that asks friends for a stamp.
struct ShareLinkResponseObj {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::string> share_link;

    static void fields(json::Fields<ShareLinkResponseObj>& f)
    {
        f.required("success", &ShareLinkResponseObj::success);
        f.optional("message", &ShareLinkResponseObj::message);
        f.optional("share_link", &ShareLinkResponseObj::share_link);
    }
};

} // namespace ruvo
