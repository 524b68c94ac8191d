#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The reply of GET get_share_link: on success, the ready share text with the
// link in `message`; on a refusal, the reason.
struct ShareLinkReply {
    bool success = false;
    std::optional<std::string> message;

    static void fields(json::Fields<ShareLinkReply>& f)
    {
        f.required("success", &ShareLinkReply::success);
        f.optional("message", &ShareLinkReply::message);
    }
};

} // namespace ruvo
