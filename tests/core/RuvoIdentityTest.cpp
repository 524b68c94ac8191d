/*
 * Pins down how the identity calls treat a value: whether it is refused, kept in the static Ruvo
 * fields, written to the defaults store, or sent as an event, and how the completion is answered.
 * Tests drive the shared Ruvo object and then compare three places: those fields, the "ext_userid"
 * entry of the store, and the requests the sandbox recorded. Most of the behaviour is laid out in
 * tables whose rows share that state, so the loops reset what a row may have changed. An id
 * missing from memory is refilled from the store, which is why the store is set up and checked
 * with it.
 */
#include "RuvoFacadeTest.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <algorithm>

using namespace ruvo;
using ruvo::test::RuvoFacadeTest;

namespace {

// Empty when the entry is absent, which differs from an entry holding an empty text; tests below
// rely on both outcomes.
std::optional<std::string> storedUserId()
{
    return store::DefaultsStore::standard().string("ext_userid");
}

// Compares names exactly, case included, so a caller must spell the name as the request carries
// it.
bool hasHeader(const sandbox::RecordedRequest& request, std::string_view name)
{
    return std::ranges::any_of(request.headers, [&](const auto& field) { return field.first == name; });
}

} // namespace

// Every identity starts from a user "earlier" stored in an earlier launch and
// a segment "seg-0".
class Identity : public RuvoFacadeTest {
protected:
    void SetUp() override
    {
        RuvoFacadeTest::SetUp();
        // A call that must not write the store is recognised by "earlier" still being there
        // afterwards.
        store::DefaultsStore::standard().setString("ext_userid", "earlier");
        Ruvo::SEGMENT_ID.set("seg-0");
    }

    static Ruvo& ruvo() { return Ruvo::sharedInstance(); }
};

// The id lands in memory, in the store and in the event; the answer comes once, on the session's
// queue and not on the caller's thread.
TEST_F(Identity, SetUserReportsTheIdKeepsItAndAnswersOnceOnTheSessionQueue)
{
    auto outcome = complete([](Completion done) { ruvo().setUser("u1", done); });
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.success);
    EXPECT_TRUE(outcome.onSessionQueue);
    EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), "u1");
    EXPECT_EQ(storedUserId(), "u1");

    auto event = receivedEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->request.method, "POST");
    EXPECT_EQ(event->body, (nlohmann::json { { "key", "set_user" }, { "value", "u1" } }));
    EXPECT_EQ(event->appData["ext_user_id"], "u1");
    EXPECT_EQ(event->appData["event_name"], "set_user");
    EXPECT_EQ(event->appData["is_internal"], true);
    // The id of a set_user event travels in its app data and body, not in this header.
    EXPECT_FALSE(hasHeader(event->request, "X-EXT-UID"));
    EXPECT_EQ(event->request.header("X-User-Segment"), "seg-0");

    sandbox().clearRequests();
    EXPECT_TRUE(complete([](Completion done) { ruvo().setUser("u2", "s9", done); }).success);
    event = receivedEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->request.header("X-User-Segment"), "s9");
    // A segment passed along with the id replaces the current one for good, not just for this
    // request.
    EXPECT_EQ(Ruvo::SEGMENT_ID.get(), "s9");
}

// Covers the forms with and without a segment or completion, because they differ in what they
// store. Among the new-user rows, the one with a completion and no segment writes the id to the
// store, while the other two leave "earlier" there. Token rows leave the stored id alone and are
// reported as not internal.
TEST_F(Identity, EachFormStoresItsIdentityAndReportsItsEvent)
{
    struct Case {
        const char* form;
        std::function<void(Completion)> call;
        const char* event;
        bool internal;
        const char* externalUserId; // RUVO_EXTERNAL_USER_ID afterwards
        const char* userToken;      // RUVO_USER_TOKEN afterwards
        const char* segment;        // SEGMENT_ID and X-User-Segment
        const char* stored;         // "ext_userid" afterwards
    };
    const Case cases[] = {
        { "setUser", [](Completion) { ruvo().setUser("id 1"); }, "set_user", true, "id 1", "", "seg-0", "id 1" },
        { "setUser segment", [](Completion) { ruvo().setUser("id 2", "s2"); }, "set_user", true, "id 2", "", "s2",
            "id 2" },
        { "setUserToken", [](Completion done) { ruvo().setUserToken("tok 1", done); }, "set_token", false, "", "tok 1",
            "seg-0", "earlier" },
        { "setUserToken segment", [](Completion) { ruvo().setUserToken("tok 2", "s3"); }, "set_token", false, "",
            "tok 2", "s3", "earlier" },
        { "setNewUser", [](Completion) { ruvo().setNewUser("new 1"); }, "set_new_user", true, "new 1", "", "seg-0",
            "earlier" },
        { "setNewUser completion", [](Completion done) { ruvo().setNewUser("new 2", done); }, "set_new_user", true,
            "new 2", "", "seg-0", "new 2" },
        { "setNewUser segment", [](Completion done) { ruvo().setNewUser("new 3", "s4", done); }, "set_new_user", true,
            "new 3", "", "s4", "earlier" },
        { "setNewUserToken", [](Completion) { ruvo().setNewUserToken("ntok 1"); }, "set_new_token", false, "",
            "ntok 1", "seg-0", "earlier" },
        { "setNewUserToken segment", [](Completion done) { ruvo().setNewUserToken("ntok 2", "s5", done); },
            "set_new_token", false, "", "ntok 2", "s5", "earlier" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // The fields and the store outlive a row, so without this reset the "id 2" and "s2" of one
        // row would show up in the next one's checks.
        Ruvo::RUVO_EXTERNAL_USER_ID.set("");
        Ruvo::RUVO_USER_TOKEN.set("");
        Ruvo::SEGMENT_ID.set("seg-0");
        store::DefaultsStore::standard().setString("ext_userid", "earlier");
        sandbox().clearRequests();

        // Rows whose form takes no completion ignore this callback, so the check goes by the event
        // received and not by an answer.
        c.call([](bool) { });
        auto event = receivedEvent();
        ASSERT_TRUE(event);
        // A row fills either the id or the token and leaves the other empty, so the filled one is
        // the value the event must carry.
        const std::string identity = *c.externalUserId ? c.externalUserId : c.userToken;
        EXPECT_EQ(event->body, (nlohmann::json { { "key", c.event }, { "value", identity } }));
        EXPECT_EQ(event->appData["event_name"], c.event);
        EXPECT_EQ(event->appData["event_value"], identity);
        EXPECT_EQ(event->appData["is_internal"], c.internal);
        EXPECT_EQ(event->request.header("X-User-Segment"), c.segment);
        if (*c.userToken) {
            EXPECT_EQ(event->appData["ext_user_token"], c.userToken);
        }
        // The id refilled from the store when none was set.
        EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), *c.externalUserId ? c.externalUserId : "earlier");
        EXPECT_EQ(Ruvo::RUVO_USER_TOKEN.get(), c.userToken);
        EXPECT_EQ(Ruvo::SEGMENT_ID.get(), c.segment);
        EXPECT_EQ(storedUserId(), c.stored);
    }
}

// With a referral code known, a new user's event value becomes a JSON text holding the identity
// and the code: id "u" and code "ref-9" give ext_uid and referral_code. Without a code the bare
// identity is sent, and setUser sends the bare id even when a code is known.
TEST_F(Identity, NewUserValueCarriesAKnownReferralCode)
{
    struct Case {
        const char* form;
        std::function<void(Completion)> call;
        const char* referralCode;
        nlohmann::json value; // a JSON object: the value's text parses to it; a string: the value itself
    };
    const Case cases[] = {
        { "token with code", [](Completion done) { ruvo().setNewUserToken("t", done); }, "ref-9",
            { { "user_token", "t" }, { "referral_code", "ref-9" } } },
        { "id with code", [](Completion) { ruvo().setNewUser("u", "s1"); }, "ref-9",
            { { "ext_uid", "u" }, { "referral_code", "ref-9" } } },
        { "token without code", [](Completion done) { ruvo().setNewUserToken("t", done); }, "", "t" },
        { "id without code", [](Completion done) { ruvo().setNewUser("u", done); }, "", "u" },
        { "returning user never", [](Completion done) { ruvo().setUser("u", done); }, "ref-9", "u" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // Set in each row, the empty code included, so that "ref-9" from an earlier row cannot
        // turn a plain value into JSON.
        Ruvo::RUVO_REFERRAL_CODE.set(c.referralCode);
        sandbox().clearRequests();
        c.call([](bool) { });
        auto event = receivedEvent();
        ASSERT_TRUE(event);
        // Even the JSON form arrives as a string inside the body, not as a nested object. The
        // assertion also guards the conversion to std::string below, which throws for another
        // type.
        ASSERT_TRUE(event->body["value"].is_string()) << event->request.body;
        const std::string text = event->body["value"];
        EXPECT_EQ(event->appData["event_value"], text);
        if (c.value.is_object()) {
            // Parsed before comparing, so the order of the keys in the text does not matter.
            EXPECT_EQ(nlohmann::json::parse(text), c.value) << text;
        } else {
            EXPECT_EQ(nlohmann::json(text), c.value);
        }
    }
}

// With an empty identity the segment, if one is passed, is still stored, but no event goes out and
// the completion is not called. A host that waits for the answer would wait forever, so a change
// here alters what hosts can rely on.
TEST_F(Identity, EmptyIdentityStoresOnlyTheSegmentAndNeverAnswers)
{
    struct Case {
        const char* form;
        std::function<void(Completion)> call;
        const char* segment;
    };
    // The segment column shows that a passed segment replaces "seg-0" even when it is empty, as in
    // the row with two empty texts. For addUserToSegment, a missing title or a missing key is
    // enough to stop the call.
    const Case cases[] = {
        { "setUser", [](Completion done) { ruvo().setUser("", done); }, "seg-0" },
        { "setUser plain", [](Completion) { ruvo().setUser(""); }, "seg-0" },
        { "setUser segment", [](Completion done) { ruvo().setUser("", "s9", done); }, "s9" },
        { "setUserToken segment", [](Completion done) { ruvo().setUserToken("", "", done); }, "" },
        { "setUserToken", [](Completion done) { ruvo().setUserToken("", done); }, "seg-0" },
        { "setNewUser", [](Completion done) { ruvo().setNewUser("", done); }, "seg-0" },
        { "setNewUser segment", [](Completion) { ruvo().setNewUser("", "s8"); }, "s8" },
        { "setNewUserToken segment", [](Completion done) { ruvo().setNewUserToken("", "s7", done); }, "s7" },
        { "setUserName", [](Completion done) { ruvo().setUserName("", done); }, "seg-0" },
        { "setDisplayName", [](Completion done) { ruvo().setDisplayName("", done); }, "seg-0" },
        { "setContactNumber", [](Completion done) { ruvo().setContactNumber("", done); }, "seg-0" },
        { "loginUser", [](Completion done) { ruvo().loginUser("", "", done); }, "seg-0" },
        { "addUserToSegment no key", [](Completion done) { ruvo().addUserToSegment("Gold", "", done); }, "seg-0" },
        { "addUserToSegment no title", [](Completion done) { ruvo().addUserToSegment("", "gold", done); }, "seg-0" },
        { "sendFcmTokenToServer", [](Completion) { ruvo().sendFcmTokenToServer(""); }, "seg-0" },
    };
    // Filled beforehand so that a call that stores its empty argument would show as a lost value.
    Ruvo::RUVO_EXTERNAL_USER_ID.set("kept-id");
    Ruvo::RUVO_USER_TOKEN.set("kept-token");
    Ruvo::RUVO_USER_NAME.set("Kept");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Ruvo::SEGMENT_ID.set("seg-0");
        EXPECT_EQ(callsOf(c.call), 0);
        EXPECT_EQ(Ruvo::SEGMENT_ID.get(), c.segment);
    }
    EXPECT_TRUE(sandbox().requests().empty());
    EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), "kept-id");
    EXPECT_EQ(Ruvo::RUVO_USER_TOKEN.get(), "kept-token");
    EXPECT_EQ(Ruvo::RUVO_USER_NAME.get(), "Kept");
    EXPECT_EQ(storedUserId(), "earlier");
    EXPECT_FALSE(store::DefaultsStore::standard().string("Ruvo_Fcm_Token"));
}

// These two operations send an empty value where setNewUser and setNewUserToken would stop, and
// they do not set the id or token fields. saveUserIdLocally likewise takes an empty id, but writes
// the store and sends nothing.
TEST_F(Identity, SendOnlyFormsAndTheLocalSaveSkipTheEmptyCheck)
{
    // Reachable by message name only.
    for (const char* name : { "sendSetNewUserDataWithExternalUserId:onComplete:",
             "sendSetNewUserTokenDataWithUserToken:onComplete:" }) {
        SCOPED_TRACE(name);
        sandbox().clearRequests();
        auto outcome = complete([&](Completion done) { ASSERT_TRUE(ruvo().perform(name, { "", done })); });
        EXPECT_TRUE(outcome.success);
        auto event = receivedEvent();
        ASSERT_TRUE(event);
        EXPECT_EQ(event->body["value"], "");
    }
    EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), "earlier") << "refilled from the store, never set";
    EXPECT_EQ(Ruvo::RUVO_USER_TOKEN.get(), "");

    sandbox().clearRequests();
    // Cleared because the requests above refilled it with "earlier"; the check at the end then
    // shows that the local save leaves the field in memory untouched.
    Ruvo::RUVO_EXTERNAL_USER_ID.set("");
    ruvo().saveUserIdLocally("");
    // The entry exists and holds an empty text; an absent entry would not compare equal to "".
    EXPECT_EQ(storedUserId(), "");
    ruvo().saveUserIdLocally("saved-3");
    EXPECT_EQ(storedUserId(), "saved-3");
    EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), "");
    settleSessionQueue();
    EXPECT_TRUE(sandbox().requests().empty());
}

// Without start-up the event cannot go out, so the completion gets false, still on the session's
// queue. The id is kept in memory and in the store regardless, unlike a refused value, which is
// kept nowhere.
TEST_F(Identity, BeforeStartUpTheIdIsKeptAndTheAnswerIsFalse)
{
    forgetStartUp();
    auto outcome = complete([](Completion done) { ruvo().setUser("early", done); });
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(outcome.onSessionQueue);
    EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), "early");
    EXPECT_EQ(storedUserId(), "early");
    EXPECT_TRUE(sandbox().requests().empty());
}

// A value that cannot be sent, once stored, would fail every request built
// afterwards (a line break in a header), or make the store's writer throw
// (text that is not UTF-8): it is refused where the host hands it over.
TEST_F(Identity, ValuesThatCannotBeSentAreRefusedBeforeAnythingIsStored)
{
    const std::string lineBreak = "u\n1";
    // The byte 0xff occurs in no valid UTF-8 text.
    const std::string notUTF8 = "u\xff";
    // The length is passed because a plain C string would end at the NUL; with it the text is "s",
    // NUL, "x".
    const std::string nul("s\0x", 3);
    struct Case {
        const char* operation;
        std::function<void(Completion)> call;
        // False where the form takes no completion or is called without one; the refusal then
        // shows on the console alone.
        bool completes;
        std::string value; // what must not reach the console
    };
    // Bad segments are paired with a good id, such as "u1" with "seg\r2", to show that the good
    // half is not stored either. The row with an empty id and a bad segment is answered, although
    // an empty id with a good segment gets no answer: the values are checked first.
    const Case cases[] = {
        { "setUser", [&](Completion done) { ruvo().setUser(lineBreak, done); }, true, lineBreak },
        { "setUser", [&](Completion done) { ruvo().setUser(notUTF8, done); }, true, notUTF8 },
        { "setUser", [&](Completion done) { ruvo().setUser("u1", "seg\r2", done); }, true, "seg\r2" },
        { "setUser", [&](Completion done) { ruvo().setUser("", nul, done); }, true, nul },
        { "setUser", [&](Completion) { ruvo().setUser(lineBreak, "s1"); }, false, lineBreak },
        { "saveUserIdLocally", [&](Completion) { ruvo().saveUserIdLocally(lineBreak); }, false, lineBreak },
        { "saveUserIdLocally", [&](Completion) { ruvo().saveUserIdLocally(notUTF8); }, false, notUTF8 },
        { "setUserToken", [&](Completion done) { ruvo().setUserToken(notUTF8, done); }, true, notUTF8 },
        { "setUserToken", [&](Completion done) { ruvo().setUserToken("t1", "s\n", done); }, true, "s\n" },
        { "setNewUser", [&](Completion done) { ruvo().setNewUser(lineBreak, done); }, true, lineBreak },
        { "setNewUser", [&](Completion done) { ruvo().setNewUser(notUTF8, done); }, true, notUTF8 },
        { "setNewUser", [&](Completion) { ruvo().setNewUser(lineBreak); }, false, lineBreak },
        { "setNewUser", [&](Completion done) { ruvo().setNewUser("u1", nul, done); }, true, nul },
        { "setNewUserToken", [&](Completion done) { ruvo().setNewUserToken(notUTF8, "s1", done); }, true, notUTF8 },
        { "sendSetNewUserData",
            [&](Completion done) { ruvo().perform("sendSetNewUserDataWithExternalUserId:onComplete:", { notUTF8, done }); },
            true, notUTF8 },
        { "loginUser", [&](Completion done) { ruvo().loginUser(lineBreak, "Asha", done); }, true, lineBreak },
        { "loginUser", [&](Completion done) { ruvo().loginUser("u1", notUTF8, done); }, true, notUTF8 },
        { "setSegmentId", [&](Completion) { ruvo().setSegmentId("seg\n"); }, false, "seg\n" },
        { "setPackage", [&](Completion) { ruvo().setPackage("com.example\r\nX-Injected: 1"); }, false,
            "com.example\r\nX-Injected: 1" },
        { "initSDK", [&](Completion) { ruvo().initSDK("pt\n2", Ruvo::RUVO_ENVIRONMENT_PRODUCTION); }, false, "pt\n2" },
        { "setUserName", [&](Completion done) { ruvo().setUserName("Asha \xc3", done); }, true, "Asha \xc3" },
        { "setUserName", [&](Completion) { ruvo().setUserName(notUTF8); }, false, notUTF8 },
        { "setDisplayName", [&](Completion done) { ruvo().setDisplayName(notUTF8, done); }, true, notUTF8 },
        { "setDisplayName",
            [&](Completion done) { ruvo().perform("setDisplayNameWithUserName:onComplete:", { notUTF8, done }); }, true,
            notUTF8 },
        { "setContactNumber", [&](Completion done) { ruvo().setContactNumber(notUTF8, done); }, true, notUTF8 },
    };
    // Known values in the fields, so that the comparison at the end of each row shows a partial
    // write by a refused call.
    Ruvo::RUVO_EXTERNAL_USER_ID.set("kept-id");
    Ruvo::RUVO_USER_TOKEN.set("kept-token");
    Ruvo::PACKAGE_NAME.set("com.example.kept");
    Ruvo::RUVO_USER_NAME.set("Kept Name");
    for (const auto& c : cases) {
        // PrintToString escapes line breaks and bytes that cannot be printed, which keeps the
        // trace readable.
        SCOPED_TRACE(c.operation + (": " + testing::PrintToString(c.value)));
        // A new capture for each row, so the refusal logged by an earlier row with the same
        // operation name cannot satisfy this one.
        log::Capture console;
        if (c.completes) {
            auto outcome = complete(c.call);
            EXPECT_EQ(outcome.calls, 1);
            EXPECT_FALSE(outcome.success);
            // A refusal is answered inside the call itself, not later on the session's queue as
            // with a request or a missing start-up.
            EXPECT_TRUE(outcome.beforeReturn);
        } else {
            EXPECT_EQ(callsOf(c.call), 0);
        }
        EXPECT_TRUE(console.contains(std::string(c.operation) + ": refused"));
        for (const auto& line : console.lines())
            EXPECT_EQ(line.find(c.value), std::string::npos) << line;

        EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), "kept-id");
        EXPECT_EQ(Ruvo::RUVO_USER_TOKEN.get(), "kept-token");
        EXPECT_EQ(Ruvo::SEGMENT_ID.get(), "seg-0");
        EXPECT_EQ(Ruvo::PACKAGE_NAME.get(), "com.example.kept");
        EXPECT_EQ(Ruvo::RUVO_USER_NAME.get(), "Kept Name");
        // Guards the initSDK row: it passes a bad token together with the production environment,
        // and neither may take effect.
        EXPECT_EQ(Ruvo::RUVO_PARTNER_TOKEN.get(), partnerToken);
        EXPECT_EQ(Ruvo::ENVIRONMENT.get(), "STAGE");
        EXPECT_EQ(storedUserId(), "earlier");
        // Stays absent through the loginUser rows, so a refused login leaves no user id behind.
        EXPECT_FALSE(store::DefaultsStore::standard().string("Ruvo_User_Id"));
    }
    // Checked once after the loop; requests are not cleared between rows, so one sent by any row
    // would be found here.
    EXPECT_TRUE(sandbox().requests().empty());

    // A token goes into no header: a line break in it is sent.
    auto outcome = complete([](Completion done) { ruvo().setUserToken("tok\n2", done); });
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(Ruvo::RUVO_USER_TOKEN.get(), "tok\n2");
}

// An id can already sit in the store without having passed the check at the host's call. Here it
// is read back while a request is built, found unfit for a header, and removed, and the request
// goes out without it.
TEST_F(Identity, AStoredIdThatCannotBeAHeaderIsDroppedWhenReadBack)
{
    // The store is consulted when no id is in memory, so the field must be empty for the read to
    // happen.
    Ruvo::RUVO_EXTERNAL_USER_ID.set("");
    store::DefaultsStore::standard().setString("ext_userid", "u\n1");
    log::Capture console;
    auto outcome = completeWithText([](TextCompletion done) {
        // The completion of getReferrerDetails gets a list of texts, so it is adapted to the text
        // helper and the list is dropped. The outcome's success is left unchecked, since the
        // request is what matters here.
        ruvo().getReferrerDetails([done](bool success, std::vector<std::string>) { done(success, ""); });
    });
    EXPECT_EQ(outcome.calls, 1);
    auto request = received("GET", "/api/referrer_details");
    ASSERT_TRUE(request) << "the request is sent, without the stored id";
    EXPECT_EQ(request->request.header("X-EXT-UID"), "");
    EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), "");
    // The entry itself is gone, so the next read does not meet the same id again.
    EXPECT_FALSE(storedUserId());
    EXPECT_TRUE(console.contains("dropped a stored user id"));
}
