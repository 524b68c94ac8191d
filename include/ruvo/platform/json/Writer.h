#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace ruvo::json {

// Writes JSON text. A value JSON cannot represent (a string that is not UTF-8,
// a number that is not finite) is an error, never written as something else.
class Writer {
public:
    // No white space at all.
    static std::optional<std::string> compact(const nlohmann::json& value, std::string* error = nullptr);
    // Indented by two spaces, one member or element per line: request bodies.
    static std::optional<std::string> pretty(const nlohmann::json& value, std::string* error = nullptr);

private:
    static std::optional<std::string> write(const nlohmann::json& value, int indent, std::string* error);
};

} // namespace ruvo::json
