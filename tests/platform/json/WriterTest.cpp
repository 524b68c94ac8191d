/*
 * Checks the text Writer produces in both forms, and that it returns nothing for values JSON
 * cannot express.
 */
#include <ruvo/platform/json/Writer.h>

#include <gtest/gtest.h>

#include <cmath>

using ruvo::json::Writer;

TEST(Writer, CompactAndPrettyForms)
{
    // The keys come out sorted, not in this order, because nlohmann::json keeps objects in a
    // sorted map.
    nlohmann::json body = { { "key", "install" }, { "value", { { "a", 1 } } }, { "list", { 1, 2 } } };
    EXPECT_EQ(Writer::compact(body), R"({"key":"install","list":[1,2],"value":{"a":1}})");
    EXPECT_EQ(Writer::pretty(body), "{\n  \"key\": \"install\",\n  \"list\": [\n    1,\n    2\n  ],\n  \"value\": {\n    \"a\": 1\n  }\n}");
    EXPECT_EQ(Writer::compact(nlohmann::json::object()), "{}");
}

TEST(Writer, ValuesJsonCannotHoldAreErrors)
{
    // A UTF-8 sequence cut short, a NaN, and an infinity inside a list.
    const nlohmann::json bad[] = {
        { { "text", std::string("caf\xc3") } },
        { { "n", std::nan("") } },
        { { "list", { 1.0, INFINITY } } },
    };
    for (const auto& value : bad) {
        std::string error;
        EXPECT_FALSE(Writer::pretty(value, &error));
        EXPECT_FALSE(error.empty());
        // The error argument may be left out.
        EXPECT_FALSE(Writer::compact(value));
    }
}
