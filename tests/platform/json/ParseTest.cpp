/*
 * Checks json::parse on whole texts: the nesting limit, the failures it reports and the values it
 * accepts. The errors expected give a reason or a byte position and repeat none of the text, which
 * may hold a secret such as a token.
 */
#include <ruvo/platform/json/Parse.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

// For depth 3 this gives [[[]]], valid JSON nested exactly that deep.
std::string nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

} // namespace

TEST(JsonParse, RefusesTextNestedDeeperThanTheLimitBeforeParsingIt)
{
    struct Case {
        const char* what;
        std::string text;
        const char* error; // nullptr: parses
    };
    // The 600 braces are not valid JSON either, so getting the depth error shows that depth is
    // checked before syntax. In the string case, the escaped quote must not end the string, or the
    // brackets after it would count.
    const Case cases[] = {
        { "at the limit", nested(json::kMaxDepth), nullptr },
        { "one level deeper", nested(json::kMaxDepth + 1), "nested more than 512 levels deep" },
        { "200,000 levels", nested(200000), "nested more than 512 levels deep" },
        { "objects count as levels", std::string(600, '{') + std::string(600, '}'), "nested more than 512 levels deep" },
        { "brackets inside strings do not",
            R"({"a":")" + std::string(1000, '[') + R"(\"[[[","b":[]})", nullptr },
        { "not JSON", "{\"token\":\"secret", "not JSON (error at byte 17)" },
        { "empty", "", "not JSON (error at byte 1)" },
        // Thrown as another kind of error by the parser: it used to end the process.
        { "a number no double holds", R"({"referrer": 99999e999999999999})", "not JSON (a number out of range)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto value = json::parse(c.text, &error);
        if (c.error) {
            EXPECT_FALSE(value);
            EXPECT_EQ(error, c.error);
        } else {
            ASSERT_TRUE(value) << error;
            EXPECT_TRUE(error.empty());
        }
    }
}

TEST(JsonParse, TakesAnyValueAndTellsOnlyWhereItFailed)
{
    std::string error;
    EXPECT_EQ(json::parse("5", &error), nlohmann::json(5));
    EXPECT_EQ(json::parse(R"("text")", &error), nlohmann::json("text"));
    EXPECT_EQ(json::parse(" [1, {\"a\": null}] ", &error), nlohmann::json::parse(R"([1, {"a": null}])"));
    // Three successful parses have left the string empty.
    EXPECT_EQ(error, "");
    EXPECT_FALSE(json::parse(R"(["token-secret)", &error));
    // The text has 14 bytes, so its missing end is reported at byte 15.
    EXPECT_EQ(error, "not JSON (error at byte 15)");
}
