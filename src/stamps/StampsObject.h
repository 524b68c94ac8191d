#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One stamp of a campaign and how many of it the user holds.
struct StampsObject {
    std::optional<std::int64_t> id;
    std::optional<std::string> logo;
    // Unread: a stamp not held shows its logo, faded.
    std::optional<std::string> logo_disabled;
    std::optional<std::int64_t> count;

    static void fields(json::Fields<StampsObject>& f)
    {
        f.optional("id", &StampsObject::id);
        f.optional("logo", &StampsObject::logo);
        f.optional("logo_disabled", &StampsObject::logo_disabled);
        f.optional("count", &StampsObject::count);
    }
};

} // namespace ruvo
