/*
 * Checks the JSON settings text that a web view receives. It is built from the same configuration
 * as the request headers, so the main test compares it with a request made at the same moment. The
 * tests cover the state before start-up, the reload of an empty user id from the store, the choice
 * between a given and the current segment, and text that JSON cannot hold.
 */
#include "RuvoRequestTest.h"

#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/store/DefaultsStore.h>

using namespace ruvo;
using ruvo::test::RuvoRequestTest;

class WebSettings : public RuvoRequestTest {
protected:
    // Every result goes through here, so each test also checks that there are exactly 18 entries
    // and that all are strings.
    static nlohmann::json parsed(const std::string& text)
    {
        auto settings = nlohmann::json::parse(text);
        EXPECT_EQ(settings.size(), 18u) << text;
        for (const auto& [key, value] : settings.items())
            EXPECT_TRUE(value.is_string()) << key;
        return settings;
    }
};

TEST_F(WebSettings, EighteenStringsBeforeAndAfterStartUp)
{
    // The fixture has already started the SDK, so that is undone first. The entries are still
    // present then, with empty values.
    forgetStartUp();
    auto before = parsed(RuvoUtility::webSettingsJSON(""));
    EXPECT_EQ(before["api_key"], "");
    EXPECT_EQ(before["environment"], "");
    EXPECT_EQ(before["segment_id"], "");

    startUp();
    Ruvo::sharedInstance().setThemeColor("#112233", "#000011");
    Ruvo::RUVO_USER_TOKEN.set("tok-3");
    Ruvo::RUVO_EXTERNAL_USER_ID.set("host-user-1");
    auto request = RuvoUtility::makeRequest("GET", Ruvo::MAIN_URL.get() + "offer_counts");
    auto settings = parsed(RuvoUtility::webSettingsJSON("seg-4"));
    // Package name and gaid are taken from the request, which ties the two outputs together. The
    // app data is copied from the result itself, so that entry proves nothing here; it is
    // decrypted below.
    const nlohmann::json expected {
        { "Content-Type", "application/json" },
        { "Accept", "application/json" },
        { "package_name", request.value("X-Package-Name") },
        { "gaid", request.value("X-GAID") },
        { "user_token", m_vendorIdentifier },
        { "api_key", partnerToken },
        { "sdk_version_code", bundleVersion },
        { "sdk_version_name", bundleShortVersion },
        { "app_version_code", "0" },
        { "app_version_name", "1.0" },
        { "android_id", m_vendorIdentifier },
        { "app_data", settings["app_data"] },
        { "environment", "STAGE" },
        { "theme_color_primary", "#112233" },
        { "theme_color_primary_dark", "#000011" },
        { "segment_id", "seg-4" },
        { "ext_uid", "host-user-1" },
        { "ext_user_token", "tok-3" },
    };
    EXPECT_EQ(settings, expected);
    auto appData = decryptAppData(settings["app_data"].get<std::string>());
    EXPECT_EQ(appData["ext_user_id"], "host-user-1");
    EXPECT_FALSE(appData.contains("event_name"));
    EXPECT_EQ(appData["is_internal"], false);
}

TEST_F(WebSettings, EmptyUserIdIsReloadedFromTheStore)
{
    // Relies on the static user id being empty at this point, since a set id would win over the
    // stored one.
    store::DefaultsStore::standard().setString("ext_userid", "stored-7");
    EXPECT_EQ(parsed(RuvoUtility::webSettingsJSON(""))["ext_uid"], "stored-7");
    EXPECT_EQ(Ruvo::RUVO_EXTERNAL_USER_ID.get(), "stored-7");
}

TEST_F(WebSettings, FacadeFallsBackToTheCurrentSegment)
{
    auto& ruvo = Ruvo::sharedInstance();
    ruvo.setSegmentId("seg-current");
    EXPECT_EQ(parsed(ruvo.getHeadersDataForWebView("seg-given"))["segment_id"], "seg-given");
    EXPECT_EQ(parsed(ruvo.getHeadersDataForWebView(""))["segment_id"], "seg-current");

    // The same call made by its selector name must fall back in the same way. Both layers of the
    // reply are checked before the text is read.
    auto text = ruvo.perform("getHeadersDataForWebViewWithSegmentId:", { "" });
    ASSERT_TRUE(text);
    ASSERT_TRUE(text->get<std::string>());
    EXPECT_EQ(parsed(*text->get<std::string>())["segment_id"], "seg-current");
}

TEST_F(WebSettings, TextThatIsNotUtf8GivesNoSettings)
{
    // Byte 0xFF cannot occur in UTF-8, so no valid JSON can carry this segment. The caller gets
    // empty text instead of an exception.
    Ruvo::SEGMENT_ID.set("seg\xFF");
    EXPECT_EQ(Ruvo::sharedInstance().getHeadersDataForWebView(""), "");
}
