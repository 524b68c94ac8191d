#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo::json {

// Members of outside JSON (a payload, a reply read as plain JSON) without
// throwing: null when `value` is no object, has no member `key`, or holds
// another JSON type there.
const std::string* stringMember(const nlohmann::json& value, const char* key);
const bool* booleanMember(const nlohmann::json& value, const char* key);
const nlohmann::json* objectMember(const nlohmann::json& value, const char* key);
// A whole number as the reply models read one (Decoder::wholeNumber): 50 and
// 50.0 alike; none for a fraction, a number out of range or another type.
std::optional<std::int64_t> integerMember(const nlohmann::json& value, const char* key);

} // namespace ruvo::json
