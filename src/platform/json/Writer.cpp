/*
 * Serializes a JSON value on one line or indented by two spaces, giving either the whole text or
 * nothing and a reason. Both forms go through write, which checks the numbers before it dumps. The
 * error pointer may be null.
 */
#include <ruvo/platform/json/Writer.h>

#include <nlohmann/json.hpp>

#include <cmath>

namespace ruvo::json {

namespace {

bool allNumbersFinite(const nlohmann::json& value)
{
    if (value.is_number_float())
        return std::isfinite(value.get<double>());
    // The loop visits an object's values as it does an array's elements, down to every depth; an
    // empty one passes.
    if (value.is_structured()) {
        for (const auto& element : value) {
            if (!allNumbersFinite(element))
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> Writer::compact(const nlohmann::json& value, std::string* error)
{
    return write(value, -1, error);
}

std::optional<std::string> Writer::pretty(const nlohmann::json& value, std::string* error)
{
    return write(value, 2, error);
}

std::optional<std::string> Writer::write(const nlohmann::json& value, int indent, std::string* error)
{
    // The library would write NaN and infinities as null.
    if (!allNumbersFinite(value)) {
        if (error)
            *error = "JSON cannot hold a number that is not finite";
        return std::nullopt;
    }
    // dump throws type_error for a string that is not valid UTF-8.
    try {
        return value.dump(indent);
    } catch (const nlohmann::json::type_error& typeError) {
        if (error)
            *error = typeError.what();
        return std::nullopt;
    }
}

} // namespace ruvo::json
