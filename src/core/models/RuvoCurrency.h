#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A currency: of the wallet reply, and of an offer's currency list.
struct RuvoCurrency {
    std::optional<std::int64_t> id;
    std::optional<std::string> icon_url;
    std::optional<std::string> label;

    static void fields(json::Fields<RuvoCurrency>& f)
    {
        f.optional("id", &RuvoCurrency::id);
        f.optional("icon_url", &RuvoCurrency::icon_url);
        f.optional("label", &RuvoCurrency::label);
    }
};

} // namespace ruvo
