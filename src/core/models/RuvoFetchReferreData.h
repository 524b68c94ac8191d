/*
 * Reads the object under "referrer" in RuvoFetchData; as no key is required, an empty object gives
 * a referrer that is present but has no name, ext_uid or extra_data.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The user who referred the current user.
struct RuvoFetchReferreData {
    std::optional<std::string> name;
    std::optional<std::string> ext_uid;
    std::optional<std::string> extra_data;

    static void fields(json::Fields<RuvoFetchReferreData>& f)
    {
        f.optional("name", &RuvoFetchReferreData::name);
        f.optional("ext_uid", &RuvoFetchReferreData::ext_uid);
        f.optional("extra_data", &RuvoFetchReferreData::extra_data);
    }
};

} // namespace ruvo
