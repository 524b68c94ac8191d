/*
 * Drives the login, segment and push token calls of the shared Ruvo instance against a sandbox
 * server. Each test scripts a reply where it needs one, makes the call, then compares three views
 * of it: the outcome the callback reported, the request the sandbox received and what the defaults
 * store holds afterwards. The store, the static settings on Ruvo and the sandbox's scripts and
 * request log outlive one pass of a loop, so the loops reset whatever would make a pass depend on
 * the one before. The login steps are the exception and build on each other.
 */
#include "RuvoFacadeTest.h"

#include "support/Fetch.h"
#include "support/MainLoop.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <algorithm>
#include <thread>

using namespace ruvo;
using ruvo::test::RuvoFacadeTest;

namespace {

store::DefaultsStore& defaults()
{
    return store::DefaultsStore::standard();
}

// The stored login as "id/name", a missing key as "-".
std::string storedLogin()
{
    // Only a missing key becomes "-". A key that holds an empty text stays empty, so "u2/" (empty
    // name stored) and "u2/-" (no name stored) can be told apart.
    return defaults().string("Ruvo_User_Id").value_or("-") + "/" + defaults().string("Ruvo_User_Name").value_or("-");
}

} // namespace

class Login : public RuvoFacadeTest {
protected:
    static Ruvo& ruvo() { return Ruvo::sharedInstance(); }

    // Goes through complete(), so a test gets the callback's side as an Outcome: how often it was
    // called, with what result, on which queue and whether before the call returned.
    static Outcome login(const std::string& id, const std::string& name)
    {
        return complete([&](Completion done) { ruvo().loginUser(id, name, done); });
    }
};

TEST_F(Login, ASuccessfulLoginIsNotSentAgain)
{
    // The order of the steps matters: `stored` is what a step must leave behind and also what the
    // next one starts from. "Asha R" is sent because the store still holds "u1/Asha" from the step
    // before.
    struct Step {
        const char* what;
        const char* id;
        const char* name;
        bool sent;
        const char* stored; // afterwards
    };
    const Step steps[] = {
        { "first login", "u1", "Asha", true, "u1/Asha" },
        { "same pair", "u1", "Asha", false, "u1/Asha" },
        { "same id, new name", "u1", "Asha R", true, "u1/Asha R" },
        { "no id", "", "Guest", true, "/Guest" },
        { "no name", "u2", "", true, "u2/" },
        { "the empty name again", "u2", "", false, "u2/" },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Without this, a step that must send nothing would find the login of an earlier step.
        sandbox().clearRequests();
        // Both statics start out wrong, so the checks below prove that the call set them, even
        // when it was answered from the store without a request.
        Ruvo::RUVO_EXTERNAL_USER_ID.set("other");
        Ruvo::RUVO_USER_NAME.set("Other");
        auto outcome = login(step.id, step.name);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_TRUE(outcome.success);
        // A sent login may be answered before the call returns on a loaded
        // machine: the queue it is answered on tells the two apart.
        if (!step.sent) {
            EXPECT_TRUE(outcome.beforeReturn) << "answered at once";
        }
        EXPECT_EQ(outcome.onSessionQueue, step.sent);
        EXPECT_EQ(storedLogin(), step.stored);
        EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), step.id);
        EXPECT_EQ(Ruvo::RUVO_USER_NAME.get(), step.name);
        // An expected request gets up to five seconds. Proving that none comes costs the whole
        // wait, so that one is kept short.
        auto request = received("POST", "/api/login_user", step.sent ? 5 : 0.2);
        ASSERT_EQ(request.has_value(), step.sent);
        if (request) {
            // The extra parentheses are needed because the preprocessor would split the macro's
            // arguments at the commas inside the braces.
            EXPECT_EQ(request->body, (nlohmann::json { { "ext_uid", step.id }, { "user_name", step.name } }));
            EXPECT_EQ(request->appData.value("event_name", ""), "ext_uid");
            EXPECT_EQ(request->appData.value("event_value", ""), step.id);
            // A missing key would read as null here, which does not equal false, so the field has
            // to be present.
            EXPECT_EQ(request->appData["is_internal"], false);
        }
    }
}

TEST_F(Login, StoredPairIsComparedCanonicallyAndRestoresTheStatics)
{
    // "José" stored precomposed, asked with a combining accent.
    defaults().setString("Ruvo_User_Id", "u7");
    // The stored name takes five bytes and the argument below six, so a comparison byte by byte
    // would see a new name and send a login.
    defaults().setString("Ruvo_User_Name", "Jos\xc3\xa9");
    auto outcome = login("u7", "Jose\xcc\x81");
    EXPECT_TRUE(outcome.success);
    EXPECT_TRUE(outcome.beforeReturn);
    EXPECT_TRUE(outcome.onCallingThread);
    EXPECT_EQ(Ruvo::RUVO_USER_NAME.get(), "Jos\xc3\xa9") << "the stored name, not the argument";
    EXPECT_EQ(countOf("POST", "/api/login_user"), 0u);
}

TEST_F(Login, AnIdStoredWithoutANameIsANewLogin)
{
    // Only the id is written. A missing name does not match, unlike an empty stored one: in the
    // steps above "u2/" is enough to answer the second login without a request.
    defaults().setString("Ruvo_User_Id", "u1");
    auto outcome = login("u1", "Asha");
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.success);
    EXPECT_TRUE(outcome.onSessionQueue);
    EXPECT_EQ(countOf("POST", "/api/login_user"), 1u);
    EXPECT_EQ(storedLogin(), "u1/Asha");
}

TEST_F(Login, OnlyAnObjectWithSuccessTrueLogsIn)
{
    struct Case {
        const char* what;
        int status;
        const char* body;
        bool success;
    };
    // The body alone decides, and only the boolean true counts. Status 500 with "success":true
    // logs in, while the text "true", the number 1 and an array around a good object do not.
    const Case cases[] = {
        { "success alone", 200, R"({"success":true})", true },
        { "error status", 500, R"({"success":true,"message":"x"})", true },
        { "refused", 200, R"({"success":false,"message":"Blocked"})", false },
        { "no success", 200, R"({"message":"ok"})", false },
        { "success as text", 200, R"({"success":"true"})", false },
        { "success as number", 200, R"({"success":1})", false },
        { "array", 200, R"([{"success":true}])", false },
        { "bare true", 200, "true", false },
        { "not JSON", 200, "OK", false },
        { "empty", 200, "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first two cases store u1/Asha. If that stayed, the "refused" case would be answered
        // from the store as a success and its scripted reply never used.
        defaults().remove("Ruvo_User_Id");
        defaults().remove("Ruvo_User_Name");
        sandbox().script("POST", "/api/login_user", { .status = c.status, .body = c.body });
        auto outcome = login("u1", "Asha");
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.success, c.success);
        // A failed login must leave both keys missing, not just one of them or an empty text.
        EXPECT_EQ(storedLogin(), c.success ? "u1/Asha" : "-/-");
    }
}

TEST_F(Login, ReplyStoresThePairTheRequestSent)
{
    // The reply is held back until release("login"), which gives the watcher time to change the
    // statics between request and reply.
    sandbox().script("POST", "/api/login_user", { .status = 200, .body = R"({"success":true})", .heldUntil = "login" });
    // This needs a thread of its own because login() below keeps the test's thread busy until the
    // reply is in. The watcher first waits for the request to arrive, so the request was already
    // built from u1/Asha when the statics change.
    auto watcher = std::thread([] {
        // While the request is under way, the host changes the user.
        sandbox().waitForRequest("POST", "/api/login_user", 5);
        Ruvo::RUVO_EXTERNAL_USER_ID.set("switched");
        Ruvo::RUVO_USER_NAME.set(std::nullopt);
        sandbox().release("login");
    });
    auto outcome = login("u1", "Asha");
    // Destroying a thread that is still joinable ends the process, so the join comes before
    // anything else.
    watcher.join();
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(storedLogin(), "u1/Asha");
}

class Segments : public RuvoFacadeTest { };

TEST_F(Segments, ARefusalInTheBodyIsNoSuccess)
{
    struct Case {
        const char* what;
        int status;
        const char* body;
        bool success;
    };
    // The default is the reverse of login's: once a reply is in, only the boolean false in
    // "success" is a failure. A 500 without that field, the text "false" and an empty body all
    // count as added.
    const Case cases[] = {
        { "added", 200, R"({"success":true,"message":"User added to segment"})", true },
        { "refused", 200, R"({"success":false,"message":"Unknown segment"})", false },
        { "refused with error status", 422, R"({"success":false})", false },
        { "error status without a verdict", 500, R"({"error":"boom"})", true },
        { "success as text", 200, R"({"success":"false"})", true },
        { "not JSON", 200, "done", true },
        { "empty", 200, "", true },
    };
    Ruvo::SEGMENT_ID.set("seg-0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().clearRequests();
        sandbox().script("POST", "/api/add_segment", { .status = c.status, .body = c.body });
        auto outcome = complete(
            [](Completion done) { Ruvo::sharedInstance().addUserToSegment("Gold members", "gold", done); });
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.success, c.success);
        EXPECT_TRUE(outcome.onSessionQueue);
        auto request = received("POST", "/api/add_segment");
        ASSERT_TRUE(request);
        EXPECT_EQ(request->body, (nlohmann::json { { "segment_title", "Gold members" }, { "segment_key", "gold" } }));
        EXPECT_FALSE(request->appData.contains("event_name"));
        EXPECT_EQ(request->appData["is_internal"], false);
    }
    // Adding the user to "gold" ten lines of settings away must not touch the segment the host
    // chose.
    EXPECT_EQ(Ruvo::SEGMENT_ID.get(), "seg-0");

    // Nothing listens on this port, so there is no reply at all, and that is a failure even though
    // an unreadable reply is not. It comes last because the changed address would lead every later
    // call away from the sandbox.
    Ruvo::MAIN_URL.set("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/api/");
    auto outcome = complete([](Completion done) { Ruvo::sharedInstance().addUserToSegment("Gold", "gold", done); });
    EXPECT_FALSE(outcome.success);
}

class PushToken : public RuvoFacadeTest {
protected:
    // Sends `token` and waits until whatever it started has been handled: a
    // token the store does not hold yet makes a request whose reply or
    // failure is logged; a held one sends nothing.
    static void send(const std::string& token)
    {
        // Has to be read before the call, which may change the store. An empty optional differs
        // from every string, so with nothing stored the token counts as one to send.
        const bool sends = stored() != token;
        // Capturing starts before the call so that a quick reply's log line is not missed.
        log::Capture console;
        Ruvo::sharedInstance().sendFcmTokenToServer(token);
        if (sends)
            test::pumpUntil([&] { return console.contains("push token"); }, 30);
        settleSessionQueue();
    }

    static std::optional<std::string> stored() { return defaults().string("Ruvo_Fcm_Token"); }
};

TEST_F(PushToken, ATokenIsKeptOnlyOnceTheServerTookIt)
{
    struct Case {
        const char* what;
        std::vector<const char*> tokens;
        std::size_t requests;
        std::optional<std::string> stored;
    };
    // Only the last token taken is remembered. In "A, B, A" the store holds B when A returns, so A
    // is sent again and three requests are made.
    const Case cases[] = {
        { "A, A", { "A", "A" }, 1, "A" },
        { "A, B, B", { "A", "B", "B" }, 2, "B" },
        { "A, B, A", { "A", "B", "A" }, 3, "A" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves A stored. The second would then skip its first A and count one
        // request instead of two.
        defaults().remove("Ruvo_Fcm_Token");
        sandbox().clearRequests();
        for (const char* token : c.tokens)
            send(token);
        EXPECT_EQ(countOf("POST", "/api/set_firebase_token"), c.requests);
        EXPECT_EQ(stored(), c.stored);
    }

    // The requests of the last case, "A, B, A", are still in the log. The first and the last of
    // them both carry A.
    auto request = received("POST", "/api/set_firebase_token");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->request.body, "{\n  \"firebase_token\": \"A\"\n}");
    EXPECT_EQ(request->request.header("X-Key"), partnerToken);
    EXPECT_EQ(request->appData["is_internal"], false);
}

TEST_F(PushToken, ATokenHandedOverAgainBeforeItsReplyIsNotSentTwice)
{
    sandbox().script("POST", "/api/set_firebase_token",
        { .status = 200, .body = R"({"success":false})", .heldUntil = "replies" });
    log::Capture console;
    // All four calls are made while the replies are held. The last A is still recognised after B,
    // so keeping just the latest unanswered token would not be enough: it would send three
    // requests.
    for (const char* token : { "A", "A", "B", "A" })
        Ruvo::sharedInstance().sendFcmTokenToServer(token);
    sandbox().release("replies");
    // Waits for both replies by counting lines, since a plain search would be content with the
    // first.
    ASSERT_TRUE(test::pumpUntil([&] {
        return std::ranges::count_if(console.lines(), [](const std::string& line) {
            return line.starts_with("push token reply");
        }) == 2;
    }, 10));
    settleSessionQueue();
    EXPECT_EQ(countOf("POST", "/api/set_firebase_token"), 2u) << "A and B once each";
    EXPECT_FALSE(stored());

    // Refused, so no longer under way: the next call sends it again.
    send("A");
    EXPECT_EQ(countOf("POST", "/api/set_firebase_token"), 3u);
}

TEST_F(PushToken, AFailedTokenIsSentAgain)
{
    // `fail` is a function so that the fault is set up inside the loop, after the reset, and not
    // while the table is built.
    struct Case {
        const char* what;
        std::function<void()> fail;
    };
    const Case cases[] = {
        { "refused", [] { sandbox().script("POST", "/api/set_firebase_token", { .status = 200, .body = R"({"success":false})" }); } },
        { "undecodable", [] { sandbox().script("POST", "/api/set_firebase_token", { .status = 500, .body = "oops" }); } },
        { "offline", [] { goOffline(); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        defaults().remove("Ruvo_Fcm_Token");
        sandbox().clearRequests();
        c.fail();
        send("A");
        EXPECT_FALSE(stored());

        // Both kinds of fault are undone whichever one the case used, so the second send meets a
        // reachable server without a script.
        net::NetworkReachability::setOverride(std::nullopt);
        sandbox().clearScripts();
        send("A");
        EXPECT_EQ(stored(), "A");
        // The offline attempt never reached the sandbox, so only the retry is counted. The
        // std::string makes this compare text and not two pointers.
        EXPECT_EQ(countOf("POST", "/api/set_firebase_token"), c.what == std::string("offline") ? 1u : 2u);
    }
}
