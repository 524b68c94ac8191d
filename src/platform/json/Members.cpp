/*
 * Looks up one member of a JSON value and yields it only when it has the type asked for. The
 * pointers handed out point into the caller's value, so they last only while it lives and is left
 * unchanged.
 */
#include <ruvo/platform/json/Members.h>

#include <ruvo/platform/json/Decoder.h>

#include <nlohmann/json.hpp>

namespace ruvo::json {

namespace {

const nlohmann::json* member(const nlohmann::json& value, const char* key)
{
    if (!value.is_object())
        return nullptr;
    auto it = value.find(key);
    return it == value.end() ? nullptr : &*it;
}

} // namespace

const std::string* stringMember(const nlohmann::json& value, const char* key)
{
    const auto* found = member(value, key);
    // get_ptr gives null when the value holds another type.
    return found ? found->get_ptr<const std::string*>() : nullptr;
}

const bool* booleanMember(const nlohmann::json& value, const char* key)
{
    const auto* found = member(value, key);
    return found ? found->get_ptr<const bool*>() : nullptr;
}

const nlohmann::json* objectMember(const nlohmann::json& value, const char* key)
{
    const auto* found = member(value, key);
    return found && found->is_object() ? found : nullptr;
}

std::optional<std::int64_t> integerMember(const nlohmann::json& value, const char* key)
{
    const auto* found = member(value, key);
    // A number by value, not a pointer: 250.0 gives 250, while 2.5 and "250" give nothing.
    return found ? Decoder::wholeNumber(*found) : std::nullopt;
}

} // namespace ruvo::json
