/*
 * Decodes the answer to a withdrawal: a reply without success does not decode, while an absent
 * message just leaves its optional empty.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The reply of POST transfer_requests.
struct WalletRedeemModel {
    bool success = false;
    std::optional<std::string> message;

    static void fields(json::Fields<WalletRedeemModel>& f)
    {
        f.required("success", &WalletRedeemModel::success);
        f.optional("message", &WalletRedeemModel::message);
    }
};

} // namespace ruvo
