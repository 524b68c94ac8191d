#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvo {

// The texts of a tournament's scrolling win-text row.
struct RuvoWinText {
    bool success = false;
    std::optional<std::vector<std::string>> texts {};

    bool operator==(const RuvoWinText&) const = default;

    static void fields(json::Fields<RuvoWinText>& f)
    {
        f.required("success", &RuvoWinText::success);
        f.optional("texts", &RuvoWinText::texts);
    }
};

} // namespace ruvo
