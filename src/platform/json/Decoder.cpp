/*
 * Turns JSON numbers into std::int64_t without rounding and keeps the first failure as a message
 * that says where it happened. readInteger reports through fail, directly or by way of mismatch,
 * and returns the false it gets back. Once a decoder has failed, later failures leave its message
 * alone.
 */
#include <ruvo/platform/json/Decoder.h>

#include <cmath>
#include <limits>

namespace ruvo::json {

bool Decoder::fail(std::string_view what)
{
    if (m_failed)
        return false;
    m_failed = true;
    std::string path;
    for (const auto& step : m_path) {
        // An empty key marks an index step: key items, index 2, key id gives items[2].id, with no
        // dot before a bracket.
        if (step.key.empty()) {
            path += '[' + std::to_string(step.index) + ']';
        } else {
            if (!path.empty())
                path += '.';
            path += step.key;
        }
    }
    m_error = (path.empty() ? std::string("reply") : path) + ": " + std::string(what);
    return false;
}

bool Decoder::mismatch(const char* expected, const nlohmann::json& found)
{
    return fail(std::string("expected ") + expected + ", found " + found.type_name());
}

// A decoder of its own takes the failure, so the caller learns only that there is no number, not
// why.
std::optional<std::int64_t> Decoder::wholeNumber(const nlohmann::json& value)
{
    Decoder decoder;
    std::int64_t number = 0;
    if (!decoder.readInteger(value, number))
        return std::nullopt;
    return number;
}

bool Decoder::readInteger(const nlohmann::json& value, std::int64_t& out)
{
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    switch (value.type()) {
    case nlohmann::json::value_t::number_integer:
        out = value.get<std::int64_t>();
        return true;
    case nlohmann::json::value_t::number_unsigned:
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
            return fail("integer out of the 64-bit range: " + value.dump());
        out = static_cast<std::int64_t>(value.get<std::uint64_t>());
        return true;
    case nlohmann::json::value_t::number_float: {
        // An integral float such as 250.0 is a whole number; 2^63 itself is
        // the first double out of range.
        double number = value.get<double>();
        // NaN differs from itself, so it is refused here too.
        if (std::trunc(number) != number)
            return fail("expected an integer, found the fraction " + value.dump());
        // Infinity passes the test above and stops here, since casting it would be undefined.
        // -2^63 fits.
        if (!(number >= -0x1p63 && number < 0x1p63))
            return fail("integer out of the 64-bit range: " + value.dump());
        out = static_cast<std::int64_t>(number);
        return true;
    }
    default:
        return mismatch("an integer", value);
    }
}

} // namespace ruvo::json
