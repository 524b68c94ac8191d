#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace ruvo::json {

// Members of outside JSON (a payload, a reply read as plain JSON) without
// throwing: null when `value` is no object, has no member `key`, or holds
// another JSON type there.
const std::string* stringMember(const nlohmann::json& value, const char* key);
const bool* booleanMember(const nlohmann::json& value, const char* key);
const nlohmann::json* objectMember(const nlohmann::json& value, const char* key);

} // namespace ruvo::json
