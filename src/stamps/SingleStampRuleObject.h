#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <optional>
#include <string>

namespace ruvo {

// The campaign's main rule, shown as plain text above the challenges.
struct SingleStampRuleObject {
    std::optional<std::string> what_to;
    std::optional<std::string> logo;
    std::optional<std::string> how_to;

    static void fields(json::Fields<SingleStampRuleObject>& f)
    {
        f.optional("what_to", &SingleStampRuleObject::what_to);
        f.optional("logo", &SingleStampRuleObject::logo);
        f.optional("how_to", &SingleStampRuleObject::how_to);
    }
};

} // namespace ruvo
