/*
 * Exercises the shared Ruvo facade after goOffline() and checks what its calls still do without a
 * network. The first test puts the completion forms through one table and expects a single false
 * before the call returns. The others check what is left afterwards: stored values, a recorded
 * install attempt and a login that succeeds offline. Results are read from the static Ruvo values
 * and the standard DefaultsStore, which the facade writes to.
 */
#include "RuvoFacadeTest.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/store/DefaultsStore.h>

using namespace ruvo;
using ruvo::test::RuvoFacadeTest;

class Offline : public RuvoFacadeTest {
protected:
    void SetUp() override
    {
        RuvoFacadeTest::SetUp();
        goOffline();
    }

    static Ruvo& ruvo() { return Ruvo::sharedInstance(); }
};

TEST_F(Offline, EveryCompletionAnswersFalseBeforeReturningAndNothingIsSent)
{
    using Call = std::function<void(TextCompletion)>;
    // Wraps a form whose completion takes just a bool so that it fits the table's TextCompletion:
    // the flag is passed on and the text is always empty. getReferrerLink and
    // startReferralTracking take a TextCompletion themselves and go in unwrapped.
    auto plain = [](std::function<void(Ruvo&, Completion)> call) -> Call {
        return [call](TextCompletion done) { call(ruvo(), [done](bool success) { done(success, ""); }); };
    };
    const std::pair<const char*, Call> forms[] = {
        { "sendEvent", plain([](Ruvo& r, Completion done) { r.sendEvent("k", "v", done); }) },
        { "sendEventWithJson", plain([](Ruvo& r, Completion done) { r.sendEventWithJson("k", { { "a", 1 } }, done); }) },
        { "setUser", plain([](Ruvo& r, Completion done) { r.setUser("u", done); }) },
        { "setUser segment", plain([](Ruvo& r, Completion done) { r.setUser("u", "s", done); }) },
        { "setUserToken", plain([](Ruvo& r, Completion done) { r.setUserToken("t", done); }) },
        { "setUserToken segment", plain([](Ruvo& r, Completion done) { r.setUserToken("t", "s", done); }) },
        { "setNewUser", plain([](Ruvo& r, Completion done) { r.setNewUser("u", done); }) },
        { "setNewUser segment", plain([](Ruvo& r, Completion done) { r.setNewUser("u", "s", done); }) },
        { "sendSetNewUserData", plain([](Ruvo& r, Completion done) {
             // perform() picks the method by its selector text, and the list gives the arguments
             // in selector order: the user id, then the completion.
             r.perform("sendSetNewUserDataWithExternalUserId:onComplete:", { "u", done });
         }) },
        { "setNewUserToken", plain([](Ruvo& r, Completion done) { r.setNewUserToken("t", done); }) },
        { "setNewUserToken segment", plain([](Ruvo& r, Completion done) { r.setNewUserToken("t", "s", done); }) },
        { "sendSetNewUserTokenData", plain([](Ruvo& r, Completion done) {
             r.perform("sendSetNewUserTokenDataWithUserToken:onComplete:", { "t", done });
         }) },
        { "setUserName", plain([](Ruvo& r, Completion done) { r.setUserName("Asha", done); }) },
        { "setDisplayName", plain([](Ruvo& r, Completion done) { r.setDisplayName("Ash", done); }) },
        { "setContactNumber", plain([](Ruvo& r, Completion done) { r.setContactNumber("98450", done); }) },
        { "loginUser", plain([](Ruvo& r, Completion done) { r.loginUser("u", "Asha", done); }) },
        { "addUserToSegment", plain([](Ruvo& r, Completion done) { r.addUserToSegment("Gold", "gold", done); }) },
        { "getReferrerLink", [](TextCompletion done) { ruvo().getReferrerLink(done); } },
        { "startReferralTracking", [](TextCompletion done) { ruvo().startReferralTracking(done); } },
        { "startReferralTracking web link", [](TextCompletion done) {
             ruvo().startReferralTracking(UserActivity { UserActivity::browsingWeb, "https://l.example/x" }, done);
         } },
    };
    for (const auto& [form, call] : forms) {
        SCOPED_TRACE(form);
        // A tracking attempt leaves this flag set, as the install tracking test shows. Without the
        // removal the web link row would start with the flag from the row above it.
        store::DefaultsStore::standard().remove("referral_sent");
        auto outcome = completeWithText(call);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.success);
        // The answer comes inside the call itself, not later from the session queue.
        EXPECT_TRUE(outcome.beforeReturn);
        EXPECT_TRUE(outcome.onCallingThread);
    }

    // The forms without a completion are silent.
    ruvo().sendEvent("k", "v");
    ruvo().sendEventWithJson("k", { 1, 2 });
    ruvo().setUser("u");
    ruvo().setUserToken("t", "s");
    ruvo().setNewUser("u", "s");
    ruvo().setNewUserToken("t");
    ruvo().setUserName("Asha");
    ruvo().setContactNumber("98450");
    ruvo().sendFcmTokenToServer("fcm-1");
    // The calls above offer no completion to wait for, so the queue is settled before the requests
    // are looked at.
    settleSessionQueue();
    // Covers the table as well as the silent calls, since nothing in this test clears the recorded
    // requests.
    EXPECT_TRUE(sandbox().requests().empty());
}

TEST_F(Offline, WhatWasStoredStaysStored)
{
    // The false answer concerns the sending; the values checked below are kept all the same.
    EXPECT_FALSE(complete([](Completion done) { ruvo().setUser("u-off", "s-off", done); }).success);
    EXPECT_FALSE(complete([](Completion done) { ruvo().setUserName("Asha", done); }).success);
    EXPECT_FALSE(complete([](Completion done) { ruvo().setUserToken("t-off", done); }).success);
    EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), "u-off");
    EXPECT_EQ(store::DefaultsStore::standard().string("ext_userid"), "u-off");
    EXPECT_EQ(Ruvo::SEGMENT_ID.get(), "s-off");
    EXPECT_EQ(Ruvo::RUVO_USER_NAME.get(), "Asha");
    EXPECT_EQ(Ruvo::RUVO_USER_TOKEN.get(), "t-off");
    EXPECT_FALSE(store::DefaultsStore::standard().string("Ruvo_Fcm_Token"));
}

TEST_F(Offline, InstallTrackingStillLooksUpTheAddressAndRecordsTheAttempt)
{
    // Has to exist before the call, or the lookup's log line would be missed.
    log::Capture console;
    auto outcome = completeWithText([](TextCompletion done) { ruvo().startReferralTracking(done); });
    EXPECT_TRUE(console.contains("public IP lookup failed"));
    EXPECT_EQ(outcome.text.size(), 64u);
    EXPECT_EQ(Ruvo::RUVO_REFERRAL_CODE.get(), outcome.text);
    EXPECT_TRUE(store::DefaultsStore::standard().boolean("referral_sent"));
}

TEST_F(Offline, TheLastLoginNeedsNoNetwork)
{
    // This pair equals the arguments of loginUser() below, which is why it answers true offline.
    // In the first test, which prepares no such pair, loginUser() answers false.
    store::DefaultsStore::standard().setString("Ruvo_User_Id", "u1");
    store::DefaultsStore::standard().setString("Ruvo_User_Name", "Asha");
    auto outcome = complete([](Completion done) { ruvo().loginUser("u1", "Asha", done); });
    EXPECT_TRUE(outcome.success);
    EXPECT_TRUE(outcome.beforeReturn);
    EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), "u1");
}
