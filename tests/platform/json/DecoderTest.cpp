/*
 * Checks how Decoder turns JSON text into typed structs and what it reports when it cannot. Each
 * record type ties keys to member pointers in a static fields() function, as required or optional,
 * and decode() is given the type, the text and a string for the error. Reply has one required
 * member beside many optional ones and runs through a table of bodies; Strict makes its members
 * required, one of them inherited. An expected error starts with the path of the offending value,
 * such as leaves[1].children[1].n, or with "reply" when the text as a whole is at fault.
 */
#include <ruvo/platform/json/Decoder.h>

#include <gtest/gtest.h>

#include <functional>

using ruvo::json::Decoder;
using ruvo::json::Fields;

namespace {

// A record that contains a list of itself, so that nested lists and long error paths can be
// tested. With its members all optional, {} decodes to a Leaf with nothing set.
struct Leaf {
    std::optional<std::int64_t> n;
    std::optional<std::string> s;
    // Leaf is still incomplete here; std::vector allows that for its element type, where a
    // std::optional<Leaf> would not compile.
    std::optional<std::vector<Leaf>> children;

    static void fields(Fields<Leaf>& f)
    {
        f.optional("n", &Leaf::n);
        f.optional("s", &Leaf::s);
        f.optional("children", &Leaf::children);
    }
};

struct Reply {
    // A body without the key, or with null for it, fails to decode, so this default is not taken
    // for a verdict the reply gave.
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::int64_t> count;
    std::optional<bool> flag;
    std::optional<Leaf> leaf;
    std::optional<std::vector<Leaf>> leaves;
    std::optional<std::vector<std::int64_t>> ids;
    std::optional<std::vector<std::string>> names;
    // A null in the body leaves this empty, rather than holding a JSON null.
    std::optional<nlohmann::json> extra;

    static void fields(Fields<Reply>& f)
    {
        f.required("success", &Reply::success);
        f.optional("message", &Reply::message);
        f.optional("count", &Reply::count);
        f.optional("flag", &Reply::flag);
        f.optional("leaf", &Reply::leaf);
        f.optional("leaves", &Reply::leaves);
        f.optional("ids", &Reply::ids);
        f.optional("names", &Reply::names);
        f.optional("extra", &Reply::extra);
    }
};

// Every kind of member required, and one inherited.
struct Base {
    std::int64_t id = 0;
};
struct Strict : Base {
    std::string name;
    Leaf leaf;
    std::vector<std::int64_t> ids;
    nlohmann::json raw;

    static void fields(Fields<Strict>& f)
    {
        // The type of &Strict::id is std::int64_t Base::*, since the member is declared in Base.
        // This line therefore compiles only while required() accepts a pointer to a member of a
        // base class.
        f.required("id", &Strict::id);
        f.required("name", &Strict::name);
        f.required("leaf", &Strict::leaf);
        f.required("ids", &Strict::ids);
        // A JSON value could itself hold null, yet a required one refuses it: the last row of
        // RequiredMembersOfEveryKind depends on that.
        f.required("raw", &Strict::raw);
    }
};

struct Case {
    const char* body;
    // Empty when the reply decodes; otherwise the expected error's beginning.
    std::string error;
    // Looked at only for bodies that decode. Rows that expect an error leave it out, and so may a
    // row that needs no more than a successful decode.
    std::function<void(const Reply&)> check = nullptr;
};

} // namespace

TEST(Decoder, StrictRulesTable)
{
    // Numbers are judged by value, not spelling: 250.0 and 1e2 give 250 and 100, while 250.5 is a
    // fraction. The range ends exactly at the 64-bit limits, so 9223372036854775807 decodes and
    // 9223372036854775808, one more, does not. Byte positions count from 1, and text that stops
    // early is reported one past its end: the unfinished token body has 34 bytes and fails at byte
    // 35.
    const Case cases[] = {
        // Top level and required members.
        { R"({"success": true})", "", [](const Reply& r) {
             EXPECT_TRUE(r.success);
             // An optional in a condition tells whether it holds a value, not what the value is: a
             // flag decoded as false would still fail here.
             EXPECT_FALSE(r.message || r.count || r.flag || r.leaf || r.leaves || r.ids || r.names || r.extra);
         } },
        { R"({"success": false, "message": "m"})", "", [](const Reply& r) {
             EXPECT_FALSE(r.success);
             // Comparing the optional itself is enough, since an empty one is unequal to any value
             // and need not be tested first.
             EXPECT_EQ(r.message, "m");
         } },
        { R"([{"success": true}])", "reply: expected an object, found array" },
        { R"("success")", "reply: expected an object, found string" },
        { "not json", "reply is not JSON (error at byte 2)" },
        { R"({"success": true, "token": "secret)", "reply is not JSON (error at byte 35)" },
        { "", "reply is not JSON" },
        { R"({"success": true,})", "reply is not JSON" },
        { "{}", "success: required key is missing" },
        { R"({"success": null})", "success: required value is null" },
        { R"({"message": "no verdict"})", "success: required key is missing" },
        // Keys are exact; unknown keys are ignored wherever they stand.
        { R"({"Success": true})", "success: required key is missing" },
        { R"({"success": true, "Message": "x", "zzz": [1, {"a": null}], "leaf": {"N": "x", "other": 1}})", "",
            [](const Reply& r) {
                // "Message" and "N" differ from the declared keys only in case. Had "N" been
                // matched to n, its string value would have failed the decode.
                EXPECT_FALSE(r.message);
                ASSERT_TRUE(r.leaf);
                EXPECT_FALSE(r.leaf->n);
            } },
        // Optional: absent and null are the same.
        { R"({"success": true, "message": null, "count": null, "leaf": null, "leaves": null, "extra": null})", "",
            [](const Reply& r) { EXPECT_FALSE(r.message || r.count || r.leaf || r.leaves || r.extra); } },
        // Booleans only from true and false.
        { R"({"success": 1})", "success: expected a Boolean, found number" },
        { R"({"success": "true"})", "success: expected a Boolean, found string" },
        { R"({"success": true, "flag": 0})", "flag: expected a Boolean, found number" },
        { R"({"success": true, "flag": false})", "", [](const Reply& r) { EXPECT_EQ(r.flag, false); } },
        // 64-bit integers from integral numbers.
        { R"({"success": true, "count": 250.0})", "", [](const Reply& r) { EXPECT_EQ(r.count, 250); } },
        { R"({"success": true, "count": 1e2})", "", [](const Reply& r) { EXPECT_EQ(r.count, 100); } },
        { R"({"success": true, "count": -0.0})", "", [](const Reply& r) { EXPECT_EQ(r.count, 0); } },
        { R"({"success": true, "count": 9223372036854775807})", "",
            [](const Reply& r) { EXPECT_EQ(r.count, INT64_MAX); } },
        { R"({"success": true, "count": -9223372036854775808})", "",
            [](const Reply& r) { EXPECT_EQ(r.count, INT64_MIN); } },
        { R"({"success": true, "count": 9223372036854775808})", "count: integer out of the 64-bit range" },
        { R"({"success": true, "count": 9.3e18})", "count: integer out of the 64-bit range" },
        { R"({"success": true, "count": -1e19})", "count: integer out of the 64-bit range" },
        { R"({"success": true, "count": 250.5})", "count: expected an integer, found the fraction 250.5" },
        { R"({"success": true, "count": "250"})", "count: expected an integer, found string" },
        { R"({"success": true, "count": true})", "count: expected an integer, found boolean" },
        // Strings only from strings.
        { R"({"success": true, "message": 5})", "message: expected a string, found number" },
        { R"({"success": true, "message": false})", "message: expected a string, found boolean" },
        { R"({"success": true, "message": ["m"]})", "message: expected a string, found array" },
        // Records from objects; an empty object is a record with nothing in it.
        { R"({"success": true, "leaf": {}})", "", [](const Reply& r) {
             // Inside a lambda, ASSERT_TRUE returns from the lambda alone. That is enough to keep
             // the next line from dereferencing an empty optional.
             ASSERT_TRUE(r.leaf);
             EXPECT_FALSE(r.leaf->n || r.leaf->s || r.leaf->children);
         } },
        { R"({"success": true, "leaf": []})", "leaf: expected an object, found array" },
        { R"({"success": true, "leaf": {"n": "1"}})", "leaf.n: expected an integer, found string" },
        // Lists element by element, order kept; one bad element fails all.
        { R"({"success": true, "leaves": []})", "", [](const Reply& r) {
             // An empty array gives a list that is present and empty, unlike an absent key or
             // null, which gives no list.
             ASSERT_TRUE(r.leaves);
             EXPECT_TRUE(r.leaves->empty());
         } },
        { R"({"success": true, "leaves": [{}, {"n": 2, "children": [{"s": "x"}]}]})", "", [](const Reply& r) {
             ASSERT_EQ(r.leaves->size(), 2u);
             // The first element is {}, so finding 2 at index 1 shows that an empty record keeps
             // its place in the list.
             EXPECT_EQ((*r.leaves)[1].n, 2);
             EXPECT_EQ((*(*r.leaves)[1].children)[0].s, "x");
         } },
        { R"({"success": true, "leaves": {}})", "leaves: expected an array, found object" },
        { R"({"success": true, "leaves": [null]})", "leaves[0]: required value is null" },
        { R"({"success": true, "leaves": ["x"]})", "leaves[0]: expected an object, found string" },
        { R"({"success": true, "leaves": [{}, {"children": [{"n": 1}, {"n": 1.5}]}]})",
            "leaves[1].children[1].n: expected an integer, found the fraction 1.5" },
        { R"({"success": true, "ids": [1, 2.0, 3], "names": ["a", "b"]})", "", [](const Reply& r) {
             EXPECT_EQ(*r.ids, (std::vector<std::int64_t> { 1, 2, 3 }));
             EXPECT_EQ(*r.names, (std::vector<std::string> { "a", "b" }));
         } },
        { R"({"success": true, "ids": [1, "2"]})", "ids[1]: expected an integer, found string" },
        { R"({"success": true, "names": ["a", null]})", "names[1]: required value is null" },
        // Raw JSON is kept as it came.
        { R"({"success": true, "extra": {"a": [1, "x", null], "b": 2.5}})", "", [](const Reply& r) {
             ASSERT_TRUE(r.extra);
             // Compared as parsed values, so the null inside the array has to survive, although a
             // null for the whole member would mean absent.
             EXPECT_EQ(*r.extra, nlohmann::json::parse(R"({"a": [1, "x", null], "b": 2.5})"));
         } },
        { R"({"success": true, "extra": false})", "", [](const Reply& r) { EXPECT_EQ(r.extra, false); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        std::string error;
        auto reply = Decoder::decode<Reply>(c.body, &error);
        if (c.error.empty()) {
            // Ends the whole test at the first body that should decode and does not, because the
            // check below dereferences the reply. The trace names the body.
            ASSERT_TRUE(reply) << error;
            if (c.check)
                c.check(*reply);
        } else {
            EXPECT_FALSE(reply);
            // Compares only as many characters as the row gives. "reply is not JSON" thus matches
            // whatever byte position follows it, while a row that spells out the position checks
            // that too. A shorter actual error is still a mismatch.
            EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
        }
    }
}

TEST(Decoder, RequiredMembersOfEveryKind)
{
    // The first row is complete; each later row leaves out one member or makes it null and keeps
    // the others valid, so the error can name only that member. Empty leaf and ids satisfy
    // "required": the key must be there with a value of the right type, not with content.
    const std::pair<const char*, const char*> cases[] = {
        { R"({"id": 7, "name": "n", "leaf": {}, "ids": [], "raw": [1]})", "" },
        { R"({"name": "n", "leaf": {}, "ids": [], "raw": 0})", "id: required key is missing" },
        { R"({"id": 7, "name": null, "leaf": {}, "ids": [], "raw": 0})", "name: required value is null" },
        { R"({"id": 7, "name": "n", "ids": [], "raw": 0})", "leaf: required key is missing" },
        { R"({"id": 7, "name": "n", "leaf": {}, "ids": null, "raw": 0})", "ids: required value is null" },
        { R"({"id": 7, "name": "n", "leaf": {}, "ids": []})", "raw: required key is missing" },
        { R"({"id": 7, "name": "n", "leaf": {}, "ids": [], "raw": null})", "raw: required value is null" },
    };
    for (const auto& [body, expected] : cases) {
        SCOPED_TRACE(body);
        std::string error;
        auto strict = Decoder::decode<Strict>(body, &error);
        // The full message is compared here, not its beginning, and a successful decode must leave
        // the error empty.
        EXPECT_EQ(error, expected);
        // True for an empty expected string, so a value must come back exactly when no error is
        // expected.
        EXPECT_EQ(strict.has_value(), *expected == '\0');
        if (strict) {
            EXPECT_EQ(strict->id, 7);
            EXPECT_EQ(strict->raw, nlohmann::json::array({ 1 }));
        }
    }
}
