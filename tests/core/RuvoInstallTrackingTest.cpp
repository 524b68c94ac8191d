/*
 * Checks how an install is tracked: the SDK builds a fingerprint from screen size, time zone,
 * system version and public address, hashes it with SHA-256, and sends the digest as an "install"
 * event, or sends a web link in its place. startReferralTracking then records the value as the
 * referral code and sets the "referral_sent" flag, which stops later tracking; getReferrerLink
 * sends the event and records neither. The fixture fixes the device facts and scripts the address
 * lookup, so the digest is known beforehand. Tests that track repeatedly must remove the flag in
 * between.
 */
#include "RuvoFacadeTest.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/crypto/Sha256.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>

using namespace ruvo;
using ruvo::test::RuvoFacadeTest;

namespace {

// SHA-256 of "390 844 Asia/Kolkata 17.2.1 203.0.113.7", worked out apart from the SDK.
constexpr const char* phoneDigest = "efef279dadfd9509784b71971cb0bab7c8800071468952c587ce5c75fd67dac0";
// The trailing line break is deliberate input: it is kept in publicIp but trimmed from the
// fingerprint, so phoneDigest covers the address without it.
constexpr const char* echoedAddress = "203.0.113.7\n";

bool referralSent()
{
    return store::DefaultsStore::standard().boolean("referral_sent");
}

std::string digestOf(const std::string& text)
{
    return crypto::Sha256::hex(crypto::asBytes(text));
}

} // namespace

// A phone of 390 × 844 points in Asia/Kolkata on 17.2.1, whose public
// address the echo service gives as 203.0.113.7, in a fresh installation.
class InstallTracking : public RuvoFacadeTest {
protected:
    void SetUp() override
    {
        RuvoFacadeTest::SetUp();
        device::Device::current().update([](device::DeviceFacts& facts) {
            facts.screenSize = { 390, 844 };
            facts.timeZoneIdentifier = "Asia/Kolkata";
            facts.osVersion = "17.2.1";
        });
        echo({ .status = 200, .body = echoedAddress, .headers = { { "Content-Type", "text/plain" } } });
    }

    void TearDown() override
    {
        // The settings object is shared by the whole process, so the shorter time-out one test
        // sets must be put back for the tests that follow.
        settings::Settings::shared().set("ip_lookup_timeout", 5);
        RuvoFacadeTest::TearDown();
    }

    // Gives the address lookup its reply; tests call it again after set-up when they need another
    // address, a failure or a delay.
    static void echo(sandbox::ScriptedReply reply) { sandbox().script("GET", "/ip", std::move(reply)); }

    static Ruvo& ruvo() { return Ruvo::sharedInstance(); }
};

// Follows one tracking in its order: the event is answered, the code is recorded, the host's
// completion runs, and the flag is set last. Once the flag is set, further calls do nothing and
// leave their completion uncalled.
TEST_F(InstallTracking, FingerprintIsReportedOnceThenRecorded)
{
    struct Inside {
        std::string referralCode;
        // Starts as true so that a completion that did not run fails the check for an unset flag.
        bool flagSet = true;
    };
    auto inside = std::make_shared<Inside>();
    auto outcome = completeWithText([&](TextCompletion onComplete) {
        ruvo().startReferralTracking([inside, onComplete](bool success, std::string value) {
            // Read inside the completion, because after it returns the flag is set and the order
            // could no longer be told.
            inside->referralCode = Ruvo::RUVO_REFERRAL_CODE.get();
            inside->flagSet = referralSent();
            onComplete(success, value);
        });
    });

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.text, phoneDigest);
    EXPECT_TRUE(outcome.onSessionQueue);
    EXPECT_EQ(inside->referralCode, phoneDigest) << "the code is recorded before the host hears of it";
    EXPECT_FALSE(inside->flagSet) << "the flag is set after the host heard of it";
    EXPECT_TRUE(referralSent());
    EXPECT_EQ(Ruvo::RUVO_REFERRAL_CODE.get(), phoneDigest);
    EXPECT_EQ(ruvo().publicIp.get(), echoedAddress) << "kept as received";

    auto event = receivedEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->body, (nlohmann::json { { "key", "install" }, { "value", phoneDigest } }));
    EXPECT_EQ(event->appData["event_name"], "install");
    EXPECT_EQ(event->appData["event_value"], phoneDigest);
    EXPECT_EQ(event->appData["is_internal"], true);

    sandbox().clearRequests();
    // Emptied so that the check at the end shows the two later calls record nothing, not even the
    // link they are given.
    Ruvo::RUVO_REFERRAL_CODE.set("");
    EXPECT_EQ(callsOfText([](TextCompletion onComplete) { ruvo().startReferralTracking(onComplete); }), 0);
    EXPECT_EQ(callsOfText([](TextCompletion onComplete) {
        ruvo().startReferralTracking(UserActivity { UserActivity::browsingWeb, "https://x.example/r" }, onComplete);
    }),
        0);
    EXPECT_TRUE(sandbox().requests().empty()) << "neither a lookup nor an event once tracked";
    EXPECT_EQ(Ruvo::RUVO_REFERRAL_CODE.get(), "");
}

// The link is used when the activity is of the web browsing type and its address is not empty. It
// is then sent whole, query and fragment included, and no address lookup is made. Otherwise the
// activity is ignored and the fingerprint takes its place, at the cost of one lookup.
TEST_F(InstallTracking, WebLinkActivitySendsItsFullAddressOtherActivitiesTheFingerprint)
{
    const std::string link = "https://links.example.test/invite/path?code=AB12&src=sms#top";
    struct Case {
        UserActivity activity;
        std::string value;
        std::size_t lookups;
    };
    const Case cases[] = {
        { { UserActivity::browsingWeb, link }, link, 0 },
        { { UserActivity::browsingWeb, "" }, phoneDigest, 1 },
        { { "com.example.host.handoff", link }, phoneDigest, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.activity.activityType + " " + c.activity.webpageURL);
        // Without this the first row's flag would stop the next two, whose completions would not
        // come.
        store::DefaultsStore::standard().remove("referral_sent");
        sandbox().clearRequests();
        auto outcome = completeWithText(
            [&](TextCompletion onComplete) { ruvo().startReferralTracking(c.activity, onComplete); });
        EXPECT_TRUE(outcome.success);
        EXPECT_EQ(outcome.text, c.value);
        EXPECT_EQ(Ruvo::RUVO_REFERRAL_CODE.get(), c.value);
        EXPECT_TRUE(referralSent());
        auto event = receivedEvent();
        ASSERT_TRUE(event);
        EXPECT_EQ(event->body["value"], c.value);
        EXPECT_EQ(countOf("GET", "/ip"), c.lookups);
    }
}

// The parts are joined by single blanks. 390.9 × 844.99 gives "390 844" because fractions are cut
// and not rounded, and "17.0" becomes "17.0.0". With no address to fall back on, the text ends in
// the blank that precedes it, and that blank is part of what is hashed.
TEST_F(InstallTracking, FingerprintTextTrimsEachPartAndKeepsAnEmptyAddress)
{
    struct Case {
        const char* what;
        graphics::Size screen;
        const char* timeZone;
        const char* osVersion;
        sandbox::ScriptedReply echo;
        const char* previousAddress;
        std::string fingerprint;
    };
    const sandbox::ScriptedReply spacedEcho { .status = 200, .body = " \t198.51.100.20\r\n" };
    const Case cases[] = {
        { "fractions truncated", { 390.9, 844.99 }, "Asia/Kolkata", "17.2.1", { .body = echoedAddress }, "",
            "390 844 Asia/Kolkata 17.2.1 203.0.113.7" },
        { "patch always present", { 375, 667 }, "Europe/Berlin", "17.0", { .body = echoedAddress }, "",
            "375 667 Europe/Berlin 17.0.0 203.0.113.7" },
        { "blanks and line breaks trimmed", { 390, 844 }, " Asia/Kolkata\n", "17.2.1", spacedEcho, "",
            "390 844 Asia/Kolkata 17.2.1 198.51.100.20" },
        { "failed first lookup", { 390, 844 }, "Asia/Kolkata", "17.2.1", { .status = 404, .body = "{}" }, "",
            "390 844 Asia/Kolkata 17.2.1 " },
        { "failed lookup keeps the last address", { 390, 844 }, "Asia/Kolkata", "17.2.1",
            { .status = 503, .body = "busy" }, "192.0.2.44", "390 844 Asia/Kolkata 17.2.1 192.0.2.44" },
        { "reply not UTF-8", { 390, 844 }, "Asia/Kolkata", "17.2.1", { .body = "203.0.\xff\xfe" }, "",
            "390 844 Asia/Kolkata 17.2.1 " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        device::Device::current().update([&](device::DeviceFacts& facts) {
            facts.screenSize = c.screen;
            facts.timeZoneIdentifier = c.timeZone;
            facts.osVersion = c.osVersion;
        });
        echo(c.echo);
        ruvo().publicIp.set(c.previousAddress);
        log::Capture console;
        auto outcome = completeWithText([](TextCompletion onComplete) { ruvo().getReferrerLink(onComplete); });
        EXPECT_EQ(outcome.text, digestOf(c.fingerprint));
        EXPECT_EQ(outcome.text.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(outcome.text.size(), 64u);
        // The reply that is not UTF-8 names no failing status but counts as a failed lookup too;
        // its fingerprint is recognised by the trailing blank.
        EXPECT_EQ(console.contains("public IP lookup failed"), c.echo.status != 200 || c.fingerprint.ends_with(' '));
    }
    EXPECT_FALSE(referralSent()) << "getReferrerLink records nothing";
    EXPECT_EQ(Ruvo::RUVO_REFERRAL_CODE.get(), "");
    // Requests are not cleared between the rows, so the six calls add up to six events.
    EXPECT_EQ(countOf("POST", "/api/v1/track_ruvo_event"), std::size(cases)) << "an install event on every call";
}

TEST_F(InstallTracking, LookupEndsAtTheSettingsTimeOut)
{
    settings::Settings::shared().set("ip_lookup_timeout", 0.5);
    // The echo answers after the setting's time-out and before the default
    // one (5 s): the address read would change the digest.
    echo({ .status = 200, .body = "198.51.100.9", .delaySeconds = 4 });
    // The lookup gives up after half a second, so this address and not the echoed one must be in
    // the digest.
    ruvo().publicIp.set("192.0.2.44");
    log::Capture console;
    auto outcome = completeWithText([](TextCompletion onComplete) { ruvo().getReferrerLink(onComplete); });
    EXPECT_EQ(outcome.text, digestOf("390 844 Asia/Kolkata 17.2.1 192.0.2.44"));
    EXPECT_TRUE(console.contains("public IP lookup failed"));
}

// The replies come with status 200 and fail by their body: success is false, missing, or there is
// no body. The code and the flag are recorded all the same, so a failed report is not repeated by
// a later tracking.
TEST_F(InstallTracking, AnyFailedReportIsStillRecorded)
{
    struct Case {
        const char* what;
        int status;
        const char* body;
    };
    const Case cases[] = {
        { "refused", 200, R"({"success":false})" },
        { "undecodable", 200, R"({"message":"ok"})" },
        { "empty", 200, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store::DefaultsStore::standard().remove("referral_sent");
        Ruvo::RUVO_REFERRAL_CODE.set("");
        scriptEventReply(c.status, c.body);
        auto outcome = completeWithText([](TextCompletion onComplete) { ruvo().startReferralTracking(onComplete); });
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.success);
        EXPECT_TRUE(outcome.onSessionQueue);
        EXPECT_EQ(outcome.text, phoneDigest);
        EXPECT_EQ(Ruvo::RUVO_REFERRAL_CODE.get(), phoneDigest);
        EXPECT_TRUE(referralSent());
    }
}

// Before start-up the completion runs on the calling thread, inside the call, with the digest but
// without success. The code is recorded and the flag is not, which is what lets a later tracking
// send the event.
TEST_F(InstallTracking, BeforeStartUpNothingIsSentAndALaterTrackingStillReports)
{
    forgetStartUp();
    auto outcome = completeWithText([](TextCompletion onComplete) { ruvo().startReferralTracking(onComplete); });
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(outcome.beforeReturn);
    EXPECT_TRUE(outcome.onCallingThread);
    EXPECT_EQ(outcome.text, phoneDigest);
    EXPECT_EQ(Ruvo::RUVO_REFERRAL_CODE.get(), phoneDigest);
    EXPECT_FALSE(referralSent());
    // Counts events alone, since working out the fingerprint involves an address lookup.
    EXPECT_EQ(countOf("POST", "/api/v1/track_ruvo_event"), 0u);

    // The host's start-up with tracking: an empty token changes nothing and
    // still tracks; a real one reports the install.
    outcome = completeWithText([](TextCompletion onComplete) { ruvo().initSDK("", ruvo().staging(), onComplete); });
    EXPECT_FALSE(outcome.success);
    // Still unset after the empty token; had it been set, the initSDK call below would send no
    // event and not answer.
    EXPECT_FALSE(referralSent());
    outcome = completeWithText(
        [](TextCompletion onComplete) { ruvo().initSDK(partnerToken, ruvo().staging(), onComplete); });
    EXPECT_TRUE(outcome.success);
    EXPECT_TRUE(outcome.onSessionQueue);
    EXPECT_TRUE(referralSent());
    auto event = receivedEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->request.header("X-Key"), partnerToken);
    EXPECT_EQ(event->body["value"], phoneDigest);
}

// The activity given at start-up reaches the tracking: its link is reported, so no fingerprint and
// no lookup are needed, and the start-up itself is complete enough for the event to be sent.
TEST_F(InstallTracking, StartUpWithAnActivityTracksItsLink)
{
    forgetStartUp();
    const UserActivity activity { UserActivity::browsingWeb, "https://links.example.test/i/77" };
    auto outcome = completeWithText([&](TextCompletion onComplete) {
        ruvo().initSDK(activity, partnerToken, ruvo().staging(), onComplete);
    });
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.text, activity.webpageURL);
    EXPECT_EQ(Ruvo::ENVIRONMENT.get(), "STAGE");
    EXPECT_TRUE(referralSent());
    EXPECT_EQ(countOf("GET", "/ip"), 0u);
}
