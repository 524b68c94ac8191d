/*
 * Checks the calls that set a user's name, display name and contact number, from the request they
 * send to the answer their completion gets. The first test reads the recorded PUT and the static
 * user name after each call. The second scripts server answers, then points MAIN_URL at a closed
 * port, and looks at the completion alone.
 */
#include "RuvoFacadeTest.h"

#include "support/Fetch.h"

#include <ruvo/Ruvo.h>

using namespace ruvo;
using ruvo::test::RuvoFacadeTest;

class Profile : public RuvoFacadeTest {
protected:
    static Ruvo& ruvo() { return Ruvo::sharedInstance(); }
};

TEST_F(Profile, EachAttributeIsPutAsItsOneMember)
{
    struct Case {
        const char* form;
        std::function<void(Completion)> call;
        const char* path;
        const char* key;
        const char* value;
        std::optional<std::string> userName; // RUVO_USER_NAME afterwards
    };
    // The rows depend on their order, because the user name carries over: the contact number row
    // expects "Ash", which the display name row before it has stored.
    const Case cases[] = {
        { "setUserName", [](Completion done) { ruvo().setUserName("Asha Rao", done); }, "/api/v1/set_user_name",
            "user_name", "Asha Rao", "Asha Rao" },
        { "setDisplayName replaces it", [](Completion) { ruvo().setDisplayName("Ash"); }, "/api/v1/set_display_name",
            "display_name", "Ash", "Ash" },
        { "setContactNumber leaves it", [](Completion done) { ruvo().setContactNumber(" +91 98450 00000 ", done); },
            "/api/v1/set_contact_number", "contact_number", " +91 98450 00000 ", "Ash" },
        { "blanks are a name", [](Completion) { ruvo().setUserName("  "); }, "/api/v1/set_user_name", "user_name",
            "  ", "  " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        sandbox().clearRequests();
        // Some rows ignore the completion and use the form without one, so the test waits for the
        // request through received() and not for a callback.
        c.call([](bool) { });
        auto request = received("PUT", c.path);
        // Must stop the test here, since the lines below dereference the request.
        ASSERT_TRUE(request);
        EXPECT_EQ(request->body, (nlohmann::json { { c.key, c.value } }));
        EXPECT_EQ(request->appData["event_name"], c.key);
        EXPECT_EQ(request->appData["event_value"], c.value);
        EXPECT_EQ(request->appData["is_internal"], false);
        EXPECT_EQ(Ruvo::RUVO_USER_NAME.get(), c.userName);
    }
}

TEST_F(Profile, CompletionNeedsSuccessAndMessageWhateverTheStatus)
{
    struct Case {
        const char* what;
        int status;
        const char* body;
        bool success;
    };
    // True needs "success" as a JSON boolean true and "message" as a string, which may be empty.
    // The status plays no part: 500 with an empty message passes, while 200 with a null message or
    // with "success" as the number 1 does not.
    const Case cases[] = {
        { "success with message", 200, R"({"success":true,"message":"User details updated"})", true },
        { "error status, empty message", 500, R"({"success":true,"message":""})", true },
        { "extra keys ignored", 200, R"({"success":true,"message":"ok","user":{"id":4}})", true },
        { "no message", 200, R"({"success":true})", false },
        { "null message", 200, R"({"success":true,"message":null})", false },
        { "refused", 200, R"({"success":false,"message":"Name taken"})", false },
        { "success as number", 200, R"({"success":1,"message":"ok"})", false },
        { "empty", 200, "", false },
        { "not JSON", 502, "Bad Gateway", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().script("PUT", "/api/v1/set_display_name", { .status = c.status, .body = c.body });
        auto outcome = complete([](Completion done) { ruvo().setDisplayName("Asha", done); });
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.success, c.success);
        EXPECT_TRUE(outcome.onSessionQueue);
    }

    // Nothing listens on this port, so no HTTP answer comes at all; the completion must still run
    // once, with false. This stays after the table, whose rows need the sandbox's address.
    Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/");
    auto outcome = complete([](Completion done) { ruvo().setContactNumber("98450", done); });
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
}
