/*
 * Holds account details decoded from JSON, with keys named like the members. All fields are
 * optional, so a reply without some of them still decodes, and readers must check each before use.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The bank account or UPI id on file.
struct RuvoAccountDetails {
    std::optional<std::int64_t> id;
    std::optional<std::string> ac_type;
    std::optional<std::string> number;
    std::optional<std::string> ifsc;
    std::optional<std::string> name;
    std::optional<std::string> upi_id;

    // A new member needs its line here too, or the decoder will not fill it.
    static void fields(json::Fields<RuvoAccountDetails>& f)
    {
        f.optional("id", &RuvoAccountDetails::id);
        f.optional("ac_type", &RuvoAccountDetails::ac_type);
        f.optional("number", &RuvoAccountDetails::number);
        f.optional("ifsc", &RuvoAccountDetails::ifsc);
        f.optional("name", &RuvoAccountDetails::name);
        f.optional("upi_id", &RuvoAccountDetails::upi_id);
    }
};

} // namespace ruvo
