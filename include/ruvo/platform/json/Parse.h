#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace ruvo::json {

// Copying, comparing or writing a parsed value recurses once per level of
// nesting, so a text nested deeper than this is refused before it is parsed:
// a hostile reply 200,000 levels deep would otherwise overflow the stack. No
// real reply comes near it.
constexpr int kMaxDepth = 512;

// The value of `text`, or nothing with why in `error`: "not JSON (error at
// byte N)" or "nested more than 512 levels deep". The error never quotes the
// text, which may carry tokens.
std::optional<nlohmann::json> parse(std::string_view text, std::string* error = nullptr);

} // namespace ruvo::json
