/*
 * Checks the route by which an operation is called through a message name and a list of loosely
 * typed arguments instead of a C++ method. The first test asks the message table for the names;
 * the others go through perform, which returns whether it accepted the name with those arguments.
 * An accepted call must have the same effects as its typed counterpart: the event, the headers,
 * the stored id and the completion. A refused one must leave no trace.
 */
#include "RuvoFacadeTest.h"

#include "core/RuvoMessageTable.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/store/DefaultsStore.h>

using namespace ruvo;
using ruvo::test::RuvoFacadeTest;

TEST(RuvoIdentityMessages, EveryOperationIsReachableByItsName)
{
    // The names carry one colon per argument, the completion included:
    // "setUserWithExternalUserId:segmentId:onComplete:" is performed below with three values.
    // Changing a spelling here breaks callers that use the name.
    for (const char* name : { "sendEventWithKey:value:", "sendEventWithKey:value:onComplete:",
             "sendEventWithJsonWithKey:value:", "sendEventWithJsonWithKey:value:onComplete:",
             "startReferralTrackingWithUserActivity:onComplete:", "startReferralTrackingOnComplete:",
             "getReferrerLinkOnComplete:", "initSDKWithPartnerToken:environment:onComplete:",
             "initSDKWithUserActivity:partnerToken:environment:onComplete:", "setUserWithExternalUserId:",
             "setUserWithExternalUserId:onComplete:", "setUserWithExternalUserId:segmentId:",
             "setUserWithExternalUserId:segmentId:onComplete:", "saveUserIdLocallyWithExternalUserId:",
             "setUserTokenWithUserToken:", "setUserTokenWithUserToken:onComplete:",
             "setUserTokenWithUserToken:segmentId:", "setUserTokenWithUserToken:segmentId:onComplete:",
             "setNewUserWithExternalUserId:", "setNewUserWithExternalUserId:onComplete:",
             "setNewUserWithExternalUserId:segmentId:", "setNewUserWithExternalUserId:segmentId:onComplete:",
             "sendSetNewUserDataWithExternalUserId:onComplete:", "setNewUserTokenWithUserToken:",
             "setNewUserTokenWithUserToken:onComplete:", "setNewUserTokenWithUserToken:segmentId:",
             "setNewUserTokenWithUserToken:segmentId:onComplete:", "sendSetNewUserTokenDataWithUserToken:onComplete:",
             "setUserNameWithUserName:", "setUserNameWithUserName:onComplete:", "setDisplayNameWithUserName:",
             "setDisplayNameWithUserName:onComplete:", "setContactNumberWithContactNumber:",
             "setContactNumberWithContactNumber:onComplete:", "loginUserWithExternalUserId:userName:onComplete:",
             "addUserToSegmentWithSegmentTitle:segmentKey:onComplete:", "sendFcmTokenToServerWithFcmToken:" })
        EXPECT_TRUE(RuvoMessageTable::shared().find(name)) << name;
}

class IdentityMessages : public RuvoFacadeTest {
protected:
    static Ruvo& ruvo() { return Ruvo::sharedInstance(); }
};

TEST_F(IdentityMessages, NamedCallsBehaveAsTheTypedOnes)
{
    auto outcome = complete([](Completion done) {
        // A failed ASSERT leaves just this lambda, not the test, so the outcome is still checked
        // afterwards.
        ASSERT_TRUE(ruvo().perform("setUserWithExternalUserId:segmentId:onComplete:", { "u5", "s5", done }));
    });
    EXPECT_TRUE(outcome.success);
    EXPECT_TRUE(outcome.onSessionQueue);
    auto event = receivedEvent();
    ASSERT_TRUE(event);
    // The outer parentheses keep the preprocessor from taking the commas inside the braces for
    // further macro arguments.
    EXPECT_EQ(event->body, (nlohmann::json { { "key", "set_user" }, { "value", "u5" } }));
    EXPECT_EQ(event->request.header("X-User-Segment"), "s5");
    EXPECT_EQ(store::DefaultsStore::standard().string("ext_userid"), "u5");

    // Drops the set_user request so that the next event read is the one for "cart".
    sandbox().clearRequests();
    ASSERT_TRUE(ruvo().perform("sendEventWithJsonWithKey:value:", { "cart", nlohmann::json { { "n", 2 } } }));
    event = receivedEvent();
    ASSERT_TRUE(event);
    // The JSON object is handed over as a value but travels as its compact text, inside a string.
    EXPECT_EQ(event->body["value"], R"({"n":2})");

    const UserActivity activity { UserActivity::browsingWeb, "https://links.example.test/i/5" };
    auto tracked = completeWithText([&](TextCompletion done) {
        ASSERT_TRUE(ruvo().perform("startReferralTrackingWithUserActivity:onComplete:", { activity, done }));
    });
    EXPECT_TRUE(tracked.success);
    EXPECT_EQ(tracked.text, activity.webpageURL);
}

// perform checks the kind of the arguments before it runs anything, and reports a mismatch by
// returning false.
TEST_F(IdentityMessages, ArgumentsOfAnotherKindAreRefused)
{
    // The text is valid JSON, yet this operation takes a JSON value and does not parse a string
    // into one.
    EXPECT_FALSE(ruvo().perform("sendEventWithJsonWithKey:value:", { "cart", "{\"n\":2}" }));
    EXPECT_FALSE(ruvo().perform("setUserWithExternalUserId:onComplete:", { "u", "not a callback" }));
    // The callback takes a bool alone, where this operation hands over a bool and a text.
    EXPECT_FALSE(ruvo().perform("startReferralTrackingOnComplete:", { [](bool) { } }));
    // Work already queued could still send a request, so the queue is drained before the list is
    // found empty.
    settleSessionQueue();
    EXPECT_TRUE(sandbox().requests().empty());
    EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), "");
}
