/*
 * Maps one JSON object to optional members, so a challenge that lacks a key still decodes and its
 * reader has to check a member before using it.
 */
#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// One challenge: a way of earning stamps, with its daily tally. The texts
// are HTML.
struct StampRulesObject {
    std::optional<std::string> what_to;
    std::optional<std::string> logo;
    std::optional<std::string> how_to;
    // Independent of max_count: either can be present without the other, so a tally such as 1 of 3
    // needs both checked.
    std::optional<std::int64_t> earned_today;
    std::optional<std::int64_t> max_count;
    // Unread.
    std::optional<std::string> action;
    std::optional<std::string> button_text;

    static void fields(json::Fields<StampRulesObject>& f)
    {
        f.optional("what_to", &StampRulesObject::what_to);
        f.optional("logo", &StampRulesObject::logo);
        f.optional("how_to", &StampRulesObject::how_to);
        f.optional("earned_today", &StampRulesObject::earned_today);
        f.optional("max_count", &StampRulesObject::max_count);
        f.optional("action", &StampRulesObject::action);
        f.optional("button_text", &StampRulesObject::button_text);
    }
};

} // namespace ruvo
