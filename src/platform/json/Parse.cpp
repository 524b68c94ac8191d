#include <ruvo/platform/json/Parse.h>

namespace ruvo::json {

namespace {

// Exact for JSON text; for text that is not JSON an answer either way is
// fine, since the parser refuses it next.
bool nestedDeeperThan(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

std::optional<nlohmann::json> parse(std::string_view text, std::string* error)
{
    if (nestedDeeperThan(text, kMaxDepth)) {
        if (error)
            *error = "nested more than " + std::to_string(kMaxDepth) + " levels deep";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& parseError) {
        if (error)
            *error = "not JSON (error at byte " + std::to_string(parseError.byte) + ")";
        return std::nullopt;
    } catch (const nlohmann::json::out_of_range&) {
        // A number such as 1e999 is well formed, but no double holds it.
        if (error)
            *error = "not JSON (a number out of range)";
        return std::nullopt;
    }
}

} // namespace ruvo::json
