#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One currency balance, an element of the balance lists of the app-info and rewards replies.
struct RuvoBalances {
    std::optional<std::string> currency_label;
    std::optional<std::string> currency_icon_url;
    std::optional<std::int64_t> balance;

    static void fields(json::Fields<RuvoBalances>& f)
    {
        f.optional("currency_label", &RuvoBalances::currency_label);
        f.optional("currency_icon_url", &RuvoBalances::currency_icon_url);
        f.optional("balance", &RuvoBalances::balance);
    }
};

} // namespace ruvo
