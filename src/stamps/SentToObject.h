#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// Someone the user sent stamps to. Unread, but a mistyped member fails the
// stamps reply.
struct SentToObject {
    std::optional<std::string> logo;
    std::optional<std::string> name;
    std::optional<std::int64_t> shared;
    std::optional<std::vector<std::int64_t>> stamp_transfer_ids;

    static void fields(json::Fields<SentToObject>& f)
    {
        f.optional("logo", &SentToObject::logo);
        f.optional("name", &SentToObject::name);
        f.optional("shared", &SentToObject::shared);
        f.optional("stamp_transfer_ids", &SentToObject::stamp_transfer_ids);
    }
};

} // namespace ruvo
