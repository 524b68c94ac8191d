#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The voucher a voucher card carries: what the voucher overlay shows and how
// it is redeemed. Decoded only, as the "voucher" of a user offer.
struct RuvoUserVoucher {
    std::optional<std::int64_t> id;
    std::optional<bool> is_expired;
    std::optional<std::string> card_title;
    std::optional<std::string> code;
    std::optional<std::string> title;
    std::optional<std::string> expiry_date;
    // HTML.
    std::optional<std::string> details;
    std::optional<std::string> expires_in;
    std::optional<std::string> button_text;
    // "webview" opens redemption_url in the SDK's web page; anything else asks the system.
    std::optional<std::string> open_with;
    std::optional<std::string> redemption_url;

    static void fields(json::Fields<RuvoUserVoucher>& f)
    {
        f.optional("id", &RuvoUserVoucher::id);
        f.optional("is_expired", &RuvoUserVoucher::is_expired);
        f.optional("card_title", &RuvoUserVoucher::card_title);
        f.optional("code", &RuvoUserVoucher::code);
        f.optional("title", &RuvoUserVoucher::title);
        f.optional("expiry_date", &RuvoUserVoucher::expiry_date);
        f.optional("details", &RuvoUserVoucher::details);
        f.optional("expires_in", &RuvoUserVoucher::expires_in);
        f.optional("button_text", &RuvoUserVoucher::button_text);
        f.optional("open_with", &RuvoUserVoucher::open_with);
        f.optional("redemption_url", &RuvoUserVoucher::redemption_url);
    }
};

} // namespace ruvo
