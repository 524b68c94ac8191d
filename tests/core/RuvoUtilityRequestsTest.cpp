/*
 * Checks the requests RuvoUtility builds, from the address and headers to the encrypted app data.
 * A test sets the static configuration, the store or the settings, builds a request, and then
 * either reads its headers directly or sends it to the local sandbox. What was sent is seen from
 * two sides: the header block as libcurl wrote it and the request as the sandbox received it. The
 * configuration is read while the request is being built, so it has to be in place before
 * makeRequest is called.
 */
#include "RuvoRequestTest.h"

#include "core/RuvoUtility.h"
#include "support/Fetch.h"
#include "support/Subprocess.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/HeaderBlockCapture.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <fstream>
#include <regex>
#include <sstream>

using namespace ruvo;
using ruvo::test::RuvoRequestTest;

namespace {

// Two digits for each byte, high half first, as openssl takes its key and IV: "A" (0x41) gives
// "41".
std::string hex(std::string_view text)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    // Unsigned matters here: byte 0xC3 is 195, and 195 >> 4 = 12 picks 'c'. As a negative char it
    // would index before the start of the digits.
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

} // namespace

class MakeRequest : public RuvoRequestTest { };

TEST_F(MakeRequest, GetHandsLibcurlExactlyTheStandardHeadersInOrder)
{
    // This token travels only inside the app data, as ext_user_token. The X-User-Token header
    // carries the vendor identifier instead.
    Ruvo::RUVO_USER_TOKEN.set("user-token-77");
    // Has to exist before the fetch whose header block it records.
    net::HeaderBlockCapture capture;
    auto request = RuvoUtility::makeRequest("GET", Ruvo::MAIN_URL.get() + "v1/web_wallet");
    EXPECT_EQ(request.timeoutInterval(), 60);
    EXPECT_EQ(request.cachePolicy(), net::URLRequest::CachePolicy::useProtocolCachePolicy);
    auto outcome = test::fetch(request);
    ASSERT_FALSE(outcome.result.error) << outcome.result.error->text();

    auto block = capture.find("/api/v1/web_wallet");
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->starts_with("GET /api/v1/web_wallet HTTP/1.1\r\n"));
    auto lines = net::HeaderBlockCapture::headerLines(*block);
    // The request's own 15 headers plus the Host line that libcurl adds.
    ASSERT_EQ(lines.size(), 16u) << *block;
    // The encrypted line holds the current time, so its text cannot be written down beforehand. It
    // is taken from the block, placed back in the expected list, and judged by its decrypted
    // content further down.
    const std::string appDataLine = lines[13];
    ASSERT_TRUE(appDataLine.starts_with("X-App-Data: ")) << appDataLine;
    const std::vector<std::string> expected {
        "Host: 127.0.0.1:" + std::to_string(sandbox().port()),
        "Content-Type: application/json",
        "Accept: application/json",
        std::string("X-Package-Name: ") + bundleIdentifier,
        std::string("X-GAID: ") + advertisingIdentifier,
        "X-User-Token: " + m_vendorIdentifier,
        std::string("X-Key: ") + partnerToken,
        "X-EXT-UID:",
        std::string("X-SDK-Version-Code: ") + bundleVersion,
        std::string("X-SDK-Version-Name: ") + bundleShortVersion,
        "X-App-Version-Code: 0",
        "X-App-Version-Name: 1.0",
        "X-Android-Id: " + m_vendorIdentifier,
        appDataLine,
        "environment: STAGE",
        "X-User-Segment:",
    };
    // Comparing whole lists pins the order and the spelling, and shows that an empty header is
    // still sent as its name and a colon.
    EXPECT_EQ(lines, expected);

    // The sandbox got it and decrypted the same app data.
    auto received = sandbox().waitForRequest("GET", "/api/v1/web_wallet", 5);
    ASSERT_TRUE(received);
    ASSERT_TRUE(received->appData);
    auto appData = nlohmann::json::parse(*received->appData);
    // "X-App-Data: " is 12 characters long, so the encrypted value starts at index 12.
    EXPECT_EQ(appData, decryptAppData(appDataLine.substr(12)));
    auto datetime = appData.value("datetime", "");
    // The time differs on each run, so only its shape is checked. It is then erased so that the
    // rest can be compared exactly.
    EXPECT_TRUE(std::regex_match(datetime, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << datetime;
    appData.erase("datetime");
    // Equality of the whole object also catches an extra or missing key. `manufacturer` and
    // `is_internal` are JSON booleans; the other values are text.
    const nlohmann::json expectedAppData {
        { "platform", "iOS" },
        { "device_id", m_vendorIdentifier },
        { "android_id", m_vendorIdentifier },
        { "gaid", advertisingIdentifier },
        { "model", "TestPhone" },
        { "manufacturer", true },
        { "ip", deviceAddress },
        { "package_name", bundleIdentifier },
        { "application_version", "0" },
        { "sdk_version", bundleShortVersion },
        { "ext_user_id", "" },
        { "ext_user_token", "user-token-77" },
        { "is_internal", false },
    };
    EXPECT_EQ(appData, expectedAppData);
}

TEST_F(MakeRequest, HeadersFollowTheConfiguration)
{
    Ruvo::PACKAGE_NAME.set("com.partner.app");
    Ruvo::SEGMENT_ID.set("seg-9");
    Ruvo::RUVO_EXTERNAL_USER_ID.set("host-user-1");
    auto request = RuvoUtility::makeRequest("POST", Ruvo::MAIN_URL.get() + "set_firebase_token");
    EXPECT_EQ(request.method(), "POST");
    EXPECT_EQ(request.value("X-Package-Name"), "com.partner.app");
    EXPECT_EQ(request.value("X-User-Segment"), "seg-9");
    EXPECT_EQ(request.value("X-EXT-UID"), "host-user-1");
    // The package name set by the host has to reach the encrypted copy as well as the plain
    // header.
    EXPECT_EQ(decryptAppData(request.value("X-App-Data"))["package_name"], "com.partner.app");

    // A host without its bundle facts sends empty values, never a missing header.
    device::Device::current().update([](device::DeviceFacts& facts) {
        facts.bundleIdentifier.reset();
        facts.bundleVersion.reset();
        facts.bundleShortVersion.reset();
    });
    // Both sources of the package name must be empty, the static and the bundle fact, or the
    // header would still have a value.
    Ruvo::PACKAGE_NAME.set("");
    forgetStartUp();
    // An address without a server still yields a request whose headers can be read. It is not sent
    // here.
    request = RuvoUtility::makeRequest("GET", "v1/web_wallet");
    for (const char* name : { "X-Package-Name", "X-SDK-Version-Code", "X-SDK-Version-Name", "X-Key", "environment" })
        EXPECT_EQ(request.value(name), "") << name;
    EXPECT_EQ(request.headers().size(), 15u);
}

TEST_F(MakeRequest, EmptyUserIdIsReloadedFromTheStoreAndKept)
{
    // `stored` without a value means the key is removed from the store, so an id left by an
    // earlier case cannot fill this one.
    struct Case {
        const char* what;
        const char* current;
        std::optional<std::string> stored;
        const char* sent;
    };
    const Case cases[] = {
        { "stored id fills the empty static", "", "stored-7", "stored-7" },
        { "nothing stored", "", std::nullopt, "" },
        { "the static wins over the store", "host-1", "stored-7", "host-1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case asks for the same path, so an older request left in the sandbox could be taken
        // for the new one.
        sandbox().clearRequests();
        Ruvo::RUVO_EXTERNAL_USER_ID.set(c.current);
        if (c.stored)
            store::DefaultsStore::standard().setString("ext_userid", *c.stored);
        else
            store::DefaultsStore::standard().remove("ext_userid");

        auto outcome = test::fetch(RuvoUtility::makeRequest("GET", Ruvo::MAIN_URL.get() + "offer_counts"));
        ASSERT_FALSE(outcome.result.error);
        auto received = sandbox().waitForRequest("GET", "/api/offer_counts", 5);
        ASSERT_TRUE(received);
        // One id has to appear in three places: the header, the app data, and the static, which
        // keeps what was loaded from the store.
        EXPECT_EQ(received->header("X-EXT-UID"), c.sent);
        ASSERT_TRUE(received->appData);
        EXPECT_EQ(nlohmann::json::parse(*received->appData)["ext_user_id"], c.sent);
        EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), c.sent);
    }
}

TEST_F(MakeRequest, AddressThatNamesNoServerFailsWithBadURLAndSendsNothing)
{
    net::HeaderBlockCapture capture;
    // Comes before the list, because its first address reads MAIN_URL and must see the value from
    // before start-up.
    forgetStartUp();
    // A path with no server, a space in the host, a host with a non-ASCII letter, and no text at
    // all.
    const std::string addresses[] = {
        Ruvo::MAIN_URL.get() + "v7/ruvo_app_info", // before start-up
        "https://bad domain/api/v7/ruvo_app_info",
        "https://bad\xC3\xA9.example/api/x",
        "",
    };
    for (const auto& address : addresses) {
        SCOPED_TRACE(address);
        auto outcome = test::fetch(RuvoUtility::makeRequest("GET", address));
        ASSERT_TRUE(outcome.result.error);
        EXPECT_EQ(outcome.result.error->code(), net::URLError::badURL);
        // The failure arrives on the session's queue although nothing was sent, so callers need no
        // special path for a bad address.
        EXPECT_TRUE(outcome.onSessionQueue);
    }
    EXPECT_TRUE(capture.blocks().empty());
    EXPECT_TRUE(sandbox().requests().empty());
}

TEST_F(MakeRequest, EncryptionSettingOfTheWrongLengthSendsAnEmptyAppData)
{
    auto& settings = settings::Settings::shared();
    const std::string key = settings.string("app_data_key");
    const std::string iv = settings.string("app_data_iv");
    // The cipher needs a key of 32 bytes and an IV of 16. Length counts bytes, not characters: the
    // last case swaps one character for a two-byte one, which makes 32 characters but 2 + 31 = 33
    // bytes.
    struct Case {
        const char* what;
        std::string key;
        std::string iv;
    };
    const Case cases[] = {
        { "31-byte key", key.substr(1), iv },
        { "33-byte key", key + "x", iv },
        { "15-byte IV", key, iv.substr(1) },
        { "17-byte IV", key, iv + "x" },
        { "no key", "", iv },
        { "32 characters but 33 bytes", "\xC3\xA9" + key.substr(1), iv },
    };
    net::HeaderBlockCapture capture;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sandbox().clearRequests();
        // Earlier blocks have the same path, so without this find() could return the block of a
        // previous case.
        capture.clear();
        settings.set("app_data_key", c.key);
        settings.set("app_data_iv", c.iv);
        auto outcome = test::fetch(RuvoUtility::makeRequest("GET", Ruvo::MAIN_URL.get() + "offer_counts"));
        EXPECT_FALSE(outcome.result.error);
        EXPECT_EQ(outcome.result.response->statusCode(), 200);
        auto block = capture.find("/api/offer_counts");
        ASSERT_TRUE(block);
        // The line breaks on both sides pin an empty value: the header is present with nothing
        // after its colon, and the request still goes out and succeeds.
        EXPECT_NE(block->find("\r\nX-App-Data:\r\n"), std::string::npos) << *block;
    }
    // The settings are shared beyond this test, so the values read at the start go back in.
    settings.set("app_data_key", key);
    settings.set("app_data_iv", iv);
}

// An independent tool reads the header the way the rewards server does.
TEST_F(MakeRequest, OpensslDecryptsTheAppDataHeader)
{
    Ruvo::RUVO_EXTERNAL_USER_ID.set("user-\xE2\x82\xAC-1"); // non-ASCII text survives too
    auto header = RuvoUtility::makeRequest("GET", Ruvo::MAIN_URL.get() + "offer_counts").value("X-App-Data");
    test::TempFolder folder;
    // The temporary stream closes at the end of this statement, so the header is fully written
    // before openssl opens the file.
    std::ofstream(folder / "header.txt") << header;

    const auto& settings = settings::Settings::shared();
    // The raw key and IV are passed in hex, so openssl derives nothing from a password. -A tells
    // it that the base64 is one single line.
    int status = test::Subprocess::run({ "openssl", "enc", "-d", "-aes-256-cbc", "-K", hex(settings.string("app_data_key")),
        "-iv", hex(settings.string("app_data_iv")), "-base64", "-A", "-in", (folder / "header.txt").string(), "-out",
        (folder / "app-data.json").string() });
    ASSERT_EQ(status, 0);
    std::stringstream text;
    text << std::ifstream(folder / "app-data.json").rdbuf();
    auto appData = nlohmann::json::parse(text.str());
    EXPECT_EQ(appData["platform"], "iOS");
    EXPECT_EQ(appData["device_id"], m_vendorIdentifier);
    EXPECT_EQ(appData["ext_user_id"], "user-\xE2\x82\xAC-1");
    EXPECT_EQ(appData["is_internal"], false);
}

TEST_F(MakeRequest, QueryValuesAreEncodedOneByOneAndTheUserIsReloadedFromTheStore)
{
    Ruvo::RUVO_EXTERNAL_USER_ID.set("");
    store::DefaultsStore::standard().setString("ext_userid", "+91 98");
    // Encoding each value alone keeps the & in "A&B C" from starting a new item: it becomes %26,
    // the space %20, and the + of the stored number %2B. The contact number comes from the user
    // id, which is empty here and so is loaded from the store.
    const auto path = RuvoUtility::pathWithQuery("v1/web_games",
        { RuvoUtility::partnerItem(), { "game_id", "-3" }, { "user_name", "A&B C" }, RuvoUtility::contactNumberItem() });
    EXPECT_EQ(path,
        std::string("v1/web_games?partner=") + partnerToken + "&game_id=-3&user_name=A%26B%20C&contact_number=%2B91%2098");
    EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), "+91 98") << "kept, as makeRequest keeps it";

    auto outcome = test::fetch(RuvoUtility::makeRequest("GET", Ruvo::MAIN_URL.get() + path));
    ASSERT_FALSE(outcome.result.error);
    auto received = sandbox().waitForRequest("GET", "/api/v1/web_games", 5);
    ASSERT_TRUE(received);
    // The received target equals the built path, so sending does not encode a second time; %2B
    // would otherwise arrive as %252B.
    EXPECT_EQ(received->target, "/api/" + path) << "sent as built";
    EXPECT_EQ(received->header("X-EXT-UID"), "+91 98");

    // An empty value keeps its name and equals sign, while a path without items gets no question
    // mark.
    EXPECT_EQ(RuvoUtility::pathWithQuery("get_share_link", { { "offer_id", "0" }, { "user_name", "" } }),
        "get_share_link?offer_id=0&user_name=");
    EXPECT_EQ(RuvoUtility::pathWithQuery("get_bonanza", {}), "get_bonanza");
}

TEST_F(MakeRequest, AnAddressThatIsNoURLIsLoggedWithoutItsQuery)
{
    log::Capture console;
    // The space in the host makes the address unreadable, while its query holds the partner token
    // and a contact number.
    RuvoUtility::requestURL(std::string("https://bad domain/api/v1/web_games?partner=") + partnerToken + "&contact_number=U 7");
    EXPECT_TRUE(console.contains("request address is not a URL: https://bad domain/api/v1/web_games"));
    // The log may show the address up to the question mark. No line, including ones that are not
    // about this address, may hold the token or the query.
    for (const auto& line : console.lines()) {
        EXPECT_EQ(line.find(partnerToken), std::string::npos) << line;
        EXPECT_EQ(line.find("contact_number"), std::string::npos) << line;
    }
}
