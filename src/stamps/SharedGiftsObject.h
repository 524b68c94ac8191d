#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// A stamp the user gave away. Unread, but a mistyped member fails the stamps
// reply.
struct SharedGiftsObject {
    std::optional<std::string> logo;
    std::optional<std::int64_t> id;
    std::optional<std::string> shared_on;
    std::optional<std::string> action;

    static void fields(json::Fields<SharedGiftsObject>& f)
    {
        f.optional("logo", &SharedGiftsObject::logo);
        f.optional("id", &SharedGiftsObject::id);
        f.optional("shared_on", &SharedGiftsObject::shared_on);
        f.optional("action", &SharedGiftsObject::action);
    }
};

} // namespace ruvo
