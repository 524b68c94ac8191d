/*
 * Checks what sendJSONRequest puts on the wire and what it reports back. Requests go to the
 * sandbox, which keeps the body, the headers and the readable app data, while HeaderBlockCapture
 * shows the header lines as they were written. The user id, segment and base address come from
 * Ruvo's statics and the defaults store, so each test sets those before it sends. The reply
 * arrives through awaitReply(), which also notes the queue and thread it came on.
 */
#include "RuvoRequestTest.h"

#include "core/RuvoNetworkCalls.h"
#include "support/Fetch.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/net/HeaderBlockCapture.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <algorithm>

using namespace ruvo;
using ruvo::test::RuvoRequestTest;

class SendJSONRequest : public RuvoRequestTest {
protected:
    Reply send(const std::string& address, const nlohmann::json& parameters, const std::string& method = "POST",
        const std::string& eventName = "", const std::string& eventValue = "")
    {
        return awaitReply([&](RuvoNetworkCalls::Reply reply) {
            RuvoNetworkCalls::sendJSONRequest(address, parameters, method, eventName, eventValue, std::move(reply));
        });
    }

    // Reads the base address on each call, because the tests change it while they run.
    static std::string event() { return Ruvo::MAIN_URL.get() + "v1/track_ruvo_event"; }
};

TEST_F(SendJSONRequest, PostCarriesThePrettyBodyAndTheHeadersWithoutTheUserId)
{
    Ruvo::RUVO_EXTERNAL_USER_ID.set("host-user-1");
    Ruvo::SEGMENT_ID.set("seg-9");
    // Has to exist before the request is sent, or its header block would not be recorded.
    net::HeaderBlockCapture capture;
    const nlohmann::json parameters { { "key", "level_up" }, { "value", "7" }, { "extra", { { "n", 1 }, { "ok", true } } } };
    auto reply = send(event(), parameters, "POST", "level_up", "7");
    EXPECT_TRUE(reply.success);

    auto received = sandbox().waitForRequest("POST", "/api/v1/track_ruvo_event", 5);
    ASSERT_TRUE(received);
    // Parsing compares the content whatever the layout; the next check looks at the raw text for
    // the indentation.
    EXPECT_EQ(nlohmann::json::parse(received->body), parameters);
    EXPECT_NE(received->body.find("\n  \"key\": \"level_up\""), std::string::npos) << "indented: " << received->body;
    ASSERT_TRUE(received->appData);
    auto appData = nlohmann::json::parse(*received->appData);
    EXPECT_EQ(appData["event_name"], "level_up");
    EXPECT_EQ(appData["event_value"], "7");
    EXPECT_EQ(appData["ext_user_id"], "host-user-1");

    auto block = capture.find("/api/v1/track_ruvo_event");
    ASSERT_TRUE(block);
    auto lines = net::HeaderBlockCapture::headerLines(*block);
    // Must stop the test on a mismatch, since lines[12] is read below.
    ASSERT_EQ(lines.size(), 16u) << *block;
    // The order of the lines is checked as well as their content. The app data line stands for
    // itself here, as its value is encrypted, and only its prefix is checked afterwards. A user id
    // is set, yet no line for it is expected: it travels inside the app data.
    const std::vector<std::string> expected {
        "Host: 127.0.0.1:" + std::to_string(sandbox().port()),
        "Content-Type: application/json",
        "Accept: application/json",
        std::string("X-Package-Name: ") + bundleIdentifier,
        std::string("X-GAID: ") + advertisingIdentifier,
        "X-User-Token: " + m_vendorIdentifier,
        std::string("X-Key: ") + partnerToken,
        std::string("X-SDK-Version-Code: ") + bundleVersion,
        std::string("X-SDK-Version-Name: ") + bundleShortVersion,
        "X-App-Version-Code: 0",
        "X-App-Version-Name: 1.0",
        "X-Android-Id: " + m_vendorIdentifier,
        lines[12],
        "environment: STAGE",
        "X-User-Segment: seg-9",
        "Content-Length: " + std::to_string(received->body.size()),
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(lines[12].starts_with("X-App-Data: ")) << lines[12];
}

TEST_F(SendJSONRequest, PutWithoutEventLeavesTheEventOutOfTheAppData)
{
    // Calls the function directly to leave the event arguments out, where send() would pass them
    // as empty texts.
    auto outcome = awaitReply([](RuvoNetworkCalls::Reply reply) {
        RuvoNetworkCalls::sendJSONRequest(Ruvo::MAIN_URL.get() + "v1/set_user_name", { { "user_name", "Asha" } }, "PUT",
            std::move(reply));
    });
    EXPECT_TRUE(outcome.success);
    auto received = sandbox().waitForRequest("PUT", "/api/v1/set_user_name", 5);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->body, "{\n  \"user_name\": \"Asha\"\n}");
    // If the header were missing, the empty object would make the is_internal check fail instead
    // of the parser throwing.
    auto appData = nlohmann::json::parse(received->appData.value_or("{}"));
    EXPECT_FALSE(appData.contains("event_name"));
    EXPECT_FALSE(appData.contains("event_value"));
    EXPECT_EQ(appData["is_internal"], false);
}

TEST_F(SendJSONRequest, OnlyTheSdksOwnEventNamesAreInternal)
{
    struct Case {
        const char* name;
        bool internal;
    };
    // The whole name has to match, including case and blanks: "Install" and "install " are the
    // host's own events.
    const Case cases[] = {
        { "install", true },
        { "set_user", true },
        { "set_new_user", true },
        { "offers_screen_closed", true },
        { "Install", false },
        { "install ", false },
        { "set_token", false },
        { "level_up", false },
        { "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the wait below could return the request of the case before, with the wrong
        // is_internal.
        sandbox().clearRequests();
        EXPECT_TRUE(send(event(), { { "key", c.name }, { "value", "x" } }, "POST", c.name, "x").success);
        auto received = sandbox().waitForRequest("POST", "/api/v1/track_ruvo_event", 5);
        ASSERT_TRUE(received);
        ASSERT_TRUE(received->appData);
        EXPECT_EQ(nlohmann::json::parse(*received->appData)["is_internal"], c.internal);
    }
}

TEST_F(SendJSONRequest, StoredUserIdReachesOnlyTheAppData)
{
    store::DefaultsStore::standard().setString("ext_userid", "stored-7");
    send(event(), { { "key", "k" } });
    auto received = sandbox().waitForRequest("POST", "/api/v1/track_ruvo_event", 5);
    ASSERT_TRUE(received);
    // makeRequest() does set this header, as the concurrency test relies on, so its absence is
    // particular to sendJSONRequest.
    EXPECT_FALSE(std::ranges::any_of(received->headers, [](const auto& field) { return field.first == "X-EXT-UID"; }));
    ASSERT_TRUE(received->appData);
    EXPECT_EQ(nlohmann::json::parse(*received->appData)["ext_user_id"], "stored-7");
    // The test never sets the static itself; sending fills it from the store.
    EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), "stored-7");
}

TEST_F(SendJSONRequest, ReplyIsCalledOnceOnTheSessionQueueWithTheOutcome)
{
    sandbox().script("POST", "/api/v1/failing", { .status = 500, .body = R"({"error":"boom"})" });
    sandbox().script("POST", "/api/v1/empty", { .status = 200, .body = "" });
    const std::string refused = "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/v1/track_ruvo_event";
    struct Case {
        const char* what;
        // A function, so that the address is worked out just before the send. The last case also
        // uses it to undo the start-up at that moment.
        std::function<std::string()> address;
        nlohmann::json parameters;
        bool success;
        const char* data;
        bool sent;
    };
    // Success means that an HTTP reply came, whatever its status, so the 500 succeeds and hands
    // over its body. The other failures give empty data: no connection, a body that cannot be
    // written as JSON because \xFF is not UTF-8, an address that is no URL, and no start-up.
    const Case cases[] = {
        { "500 with a body", [] { return Ruvo::MAIN_URL.get() + "v1/failing"; }, { { "a", 1 } }, true, R"({"error":"boom"})",
            true },
        { "empty body", [] { return Ruvo::MAIN_URL.get() + "v1/empty"; }, { { "a", 1 } }, true, "", true },
        { "refused connection", [&] { return refused; }, { { "a", 1 } }, false, "", false },
        { "parameters that are not UTF-8", [] { return event(); }, { { "key", "bad\xFF" } }, false, "", false },
        { "bad domain", [] { return std::string("https://bad domain/api/v1/track_ruvo_event"); }, { { "a", 1 } }, false,
            "", false },
        { "before start-up", [] { forgetStartUp(); return Ruvo::MAIN_URL.get() + "v1/track_ruvo_event"; }, { { "a", 1 } },
            false, "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().clearRequests();
        net::HeaderBlockCapture capture;
        auto reply = send(c.address(), c.parameters);
        EXPECT_EQ(reply.success, c.success);
        EXPECT_EQ(reply.data, c.data);
        // Holds for every case, so even a request that fails before it is sent must not call back
        // directly from sendJSONRequest.
        EXPECT_TRUE(reply.onSessionQueue);
        EXPECT_FALSE(reply.onCallingThread);
        EXPECT_EQ(!sandbox().requests().empty(), c.sent);
        if (!c.sent) {
            EXPECT_TRUE(capture.blocks().empty());
        }
        // Brings back the configuration that the "before start-up" case removes, so no case
        // depends on its place in the table.
        startUp();
    }
}
