/*
 * Sends events through the shared Ruvo instance and checks both ends: what reached the sandbox
 * server and what the completion was told. Each table-driven test runs its rows in one loop, so
 * rows share the sandbox's request log and scripted replies. Tests that read a request clear the
 * log first, since receivedEvent() gives the first match. The fixture's complete() turns an
 * asynchronous call into an Outcome that can be checked in line.
 */
#include "RuvoFacadeTest.h"

#include "support/Fetch.h"

#include <ruvo/Ruvo.h>

#include <cmath>
#include <limits>

using namespace ruvo;
using ruvo::test::RuvoFacadeTest;

class Events : public RuvoFacadeTest {
protected:
    static Ruvo& ruvo() { return Ruvo::sharedInstance(); }
};

TEST_F(Events, KeyAndValueGoToTheBodyAndTheAppData)
{
    struct Case {
        const char* key;
        const char* value;
        bool withCompletion;
        bool internal;
    };
    // An empty key or value still goes into the body as "", but its app data entry must be missing
    // altogether. So { "level_up", "" } gives body value "" and no event_value.
    const Case cases[] = {
        { "level_up", "7", true, false },
        { "level_up", "", false, false },
        { "app_foreground", "", true, true },
        { "", "orphan value", false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        sandbox().clearRequests();
        if (c.withCompletion) {
            EXPECT_TRUE(complete([&](Completion done) { ruvo().sendEvent(c.key, c.value, done); }).success);
        } else {
            ruvo().sendEvent(c.key, c.value);
        }
        auto event = receivedEvent();
        ASSERT_TRUE(event);
        EXPECT_EQ(event->body, (nlohmann::json { { "key", c.key }, { "value", c.value } }));
        // value() falls back to "(absent)" when the entry is missing, so an entry sent as "" would
        // fail here.
        EXPECT_EQ(event->appData.value("event_name", "(absent)"), *c.key ? c.key : "(absent)");
        EXPECT_EQ(event->appData.value("event_value", "(absent)"), *c.value ? c.value : "(absent)");
        EXPECT_EQ(event->appData["is_internal"], c.internal);
    }
}

TEST_F(Events, JsonFormsSendTheCompactTextAsAString)
{
    struct Case {
        nlohmann::json value;
        const char* text;
    };
    // nlohmann::json keeps object keys sorted, which is why "note" comes before "total" in the
    // expected text although the row lists "total" first.
    const Case cases[] = {
        { { { "items", 3 } }, R"({"items":3})" },
        { nlohmann::json::array({ 1, "a b", true, nullptr, 2.5 }), R"([1,"a b",true,null,2.5])" },
        { { { "cart", { { "total", 120 }, { "note", "x\"y" } } } }, R"({"cart":{"note":"x\"y","total":120}})" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sandbox().clearRequests();
        EXPECT_TRUE(complete([&](Completion done) { ruvo().sendEventWithJson("purchase", c.value, done); }).success);
        auto event = receivedEvent();
        ASSERT_TRUE(event);
        // Checked before the comparison so that a value sent as nested JSON stops the test and
        // prints the raw body.
        ASSERT_TRUE(event->body["value"].is_string()) << event->request.body;
        EXPECT_EQ(event->body["value"], c.text);
        EXPECT_EQ(event->appData["event_value"], c.text);
    }
}

TEST_F(Events, AValueThatCannotBeWrittenAsJsonSendsNothing)
{
    // The lone byte \xe9 is not valid UTF-8, which makes nlohmann's default dump() throw. NaN and
    // infinity don't throw; dump() writes them as null, so a thrown exception alone can't be what
    // rejects them.
    const nlohmann::json values[] = {
        { { "name", "caf\xe9" } },
        { { "ratio", std::numeric_limits<double>::quiet_NaN() } },
        nlohmann::json::array({ 1, std::numeric_limits<double>::infinity() }),
    };
    for (const auto& value : values) {
        auto outcome = complete([&](Completion done) { ruvo().sendEventWithJson("bad", value, done); });
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.success);
        // Nothing goes to the network, so the failure has to arrive before sendEventWithJson
        // returns, unlike a server reply, which comes on the session's queue.
        EXPECT_TRUE(outcome.beforeReturn);
        ruvo().sendEventWithJson("bad", value);
    }
    // Without this wait, a request still on its way would be missed and the empty log would prove
    // nothing.
    settleSessionQueue();
    EXPECT_TRUE(sandbox().requests().empty());
}

TEST_F(Events, CompletionReportsTheReplysSuccessWhateverTheStatus)
{
    struct Case {
        const char* what;
        int status;
        const char* body;
        bool success;
    };
    // The verdict comes from the body alone: status 500 with "success":true counts as success. A
    // reward_won or popup_data of the wrong type fails the whole reply even when success is true.
    const Case cases[] = {
        { "success", 200, R"({"success":true})", true },
        { "reward fields unused", 200,
            R"({"success":true,"reward_won":true,"popup_data":{"title":"t","button_text":"b"}})", true },
        { "error status", 500, R"({"success":true})", true },
        { "refused", 200, R"({"success":false,"message":"no"})", false },
        { "no success", 200, R"({"message":"recorded"})", false },
        { "success as text", 200, R"({"success":"true"})", false },
        { "reward flag as text", 200, R"({"success":true,"reward_won":"yes"})", false },
        { "popup not an object", 200, R"({"success":true,"popup_data":[]})", false },
        { "not an object", 200, "[true]", false },
        { "not JSON", 200, "<html>ok</html>", false },
        { "empty", 200, "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scriptEventReply(c.status, c.body);
        auto outcome = complete([](Completion done) { ruvo().sendEvent("level_up", "1", done); });
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.success, c.success);
        EXPECT_TRUE(outcome.onSessionQueue);
    }

    // No reply at all.
    Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/");
    // With the connection refused, the completion must still come exactly once, with false, and on
    // the session's queue.
    auto outcome = complete([](Completion done) { ruvo().sendEvent("level_up", "1", done); });
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(outcome.onSessionQueue);
}
