/*
 * Checks how initSDK() turns the token, the environment number, the two base domains and the
 * settings into the static token, environment and MAIN_URL. The fixture fills these with known old
 * values, so a call that leaves something alone can be told from one that writes it. Log captures
 * around the calls show what the host sees on the console, both the production address and the
 * complaint about a missing one.
 */
#include "support/ProcessState.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/settings/Settings.h>

#include <gtest/gtest.h>

using ruvo::Ruvo;

namespace {

constexpr const char* productionApi = "https://prod.example.test/api/";
constexpr const char* stagingApi = "https://stage.example.test/api/";

class RuvoStartUp : public testing::Test {
protected:
    void SetUp() override { reset(); }

    // Called by SetUp() and again for each row of the tables, so that no row sees the values of
    // the one before. Empty domains make the settings' addresses count.
    void reset()
    {
        ruvo::settings::Settings::shared().set("production_api_url", productionApi);
        ruvo::settings::Settings::shared().set("staging_api_url", stagingApi);
        Ruvo::RUVO_PARTNER_TOKEN.set("old-token");
        Ruvo::ENVIRONMENT.set("OLD");
        Ruvo::MAIN_URL.set("old/");
        m_ruvo.setBaseRuvoDomain("");
        m_ruvo.setBaseStageRuvoDomain("");
    }

    Ruvo& m_ruvo = Ruvo::sharedInstance();

private:
    // A fixture member, so it is constructed before SetUp() changes the process-wide values.
    ruvo::test::ProcessState m_processState;
};

} // namespace

TEST_F(RuvoStartUp, ChoosesTheBaseAddressPerEnvironmentAndDomain)
{
    struct Case {
        const char* what;
        const char* token;
        std::int64_t environment;
        const char* productionDomain;
        const char* stagingDomain;
        const char* expectedToken;
        const char* expectedEnvironment;
        const char* expectedUrl;
        bool printsUrl;
    };
    const Case cases[] = {
        { "empty token", "", 1, "", "", "old-token", "OLD", "old/", false },
        { "production, built-in", "t", 1, "", "stage.example.com", "t", "PRODUCTION", productionApi, true },
        { "staging, built-in", "t", 0, "api.example.com", "", "t", "STAGE", stagingApi, false },
        { "staging, address with scheme", "t", 0, "", "http://127.0.0.1:8642", "t", "STAGE",
            "http://127.0.0.1:8642/api/", false },
        { "production, bare host", "t", 1, "api.example.com", "", "t", "PRODUCTION", "https://api.example.com/api/",
            true },
        { "staging, bare host", "t", 0, "", "stage.example.com", "t", "STAGE", "https://stage.example.com/api/",
            false },
        { "trailing slash stays", "t", 1, "https://api.example.com/", "", "t", "PRODUCTION",
            "https://api.example.com//api/", true },
        { "no address at all", "t", 1, "my host", "", "t", "PRODUCTION", "https://my host/api/", true },
        { "other environment", "t", 2, "api.example.com", "stage.example.com", "t", "OLD", "old/", false },
    };
    for (const auto& c : cases) {
        reset();
        m_ruvo.setBaseRuvoDomain(c.productionDomain);
        m_ruvo.setBaseStageRuvoDomain(c.stagingDomain);
        ruvo::log::Capture console;
        m_ruvo.initSDK(c.token, c.environment);
        EXPECT_EQ(Ruvo::RUVO_PARTNER_TOKEN.get(), c.expectedToken) << c.what;
        EXPECT_EQ(Ruvo::ENVIRONMENT.get(), c.expectedEnvironment) << c.what;
        EXPECT_EQ(Ruvo::MAIN_URL.get(), c.expectedUrl) << c.what;
        auto expectedLines = c.printsUrl ? std::vector<std::string> { c.expectedUrl } : std::vector<std::string> {};
        // Compares the whole console output: a production start-up prints its address and nothing
        // else, and the staging rows print nothing.
        EXPECT_EQ(console.lines(), expectedLines) << c.what;
    }
}

TEST_F(RuvoStartUp, DomainSetAfterStartUpWaitsForTheNextStartUp)
{
    m_ruvo.initSDK("t", m_ruvo.staging());
    m_ruvo.setBaseStageRuvoDomain("https://later.example.com");
    // The setter alone does not touch MAIN_URL; the address is worked out again in the next
    // initSDK().
    EXPECT_EQ(Ruvo::MAIN_URL.get(), stagingApi);
    m_ruvo.initSDK("t", m_ruvo.staging());
    EXPECT_EQ(Ruvo::MAIN_URL.get(), "https://later.example.com/api/");
}

TEST_F(RuvoStartUp, ThemeFormStoresTheColoursEvenForAnEmptyToken)
{
    // The empty token stops the rest of the start-up but not the colours, so the old token stands
    // beside the new theme.
    m_ruvo.initSDK("", m_ruvo.production(), "#FF0000", "#880000");
    EXPECT_EQ(Ruvo::RUVO_COLOR_PRIMARY.get(), "#FF0000");
    EXPECT_EQ(Ruvo::RUVO_COLOR_PRIMARY_DARK.get(), "#880000");
    EXPECT_EQ(Ruvo::RUVO_PARTNER_TOKEN.get(), "old-token");

    m_ruvo.initSDK("new", m_ruvo.production(), "#00FF00", "#008800");
    EXPECT_EQ(Ruvo::RUVO_COLOR_PRIMARY.get(), "#00FF00");
    EXPECT_EQ(Ruvo::RUVO_PARTNER_TOKEN.get(), "new");
    EXPECT_EQ(Ruvo::MAIN_URL.get(), productionApi);
}

// Without an address every later request fails with a bare false; the
// start-up is where the host hears why, once.
TEST_F(RuvoStartUp, NoAddressForTheEnvironmentIsSaidOnce)
{
    struct Case {
        const char* what;
        std::int64_t environment;
        const char* setting; // emptied
        const char* line;
    };
    const Case cases[] = {
        { "production", 1, "production_api_url",
            R"(initSDK: no API address for production: neither setBaseRuvoDomain nor the setting "production_api_url" gives one)" },
        { "staging", 0, "staging_api_url",
            R"(initSDK: no API address for staging: neither setBaseStageRuvoDomain nor the setting "staging_api_url" gives one)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        ruvo::settings::Settings::shared().set(c.setting, "");
        ruvo::log::Capture console;
        m_ruvo.initSDK("t", c.environment);
        // The address is emptied and not left at "old/", so requests cannot go to an earlier
        // start-up's server.
        EXPECT_EQ(Ruvo::MAIN_URL.get(), "");
        // An exact match with one line, so a repeated or additional message fails the test.
        EXPECT_EQ(console.lines(), std::vector<std::string> { c.line });

        // The other environment's address, or a domain, is no reason to speak.
        console.clear();
        // 1 - environment swaps production (1) and staging (0), whose setting is still filled. The
        // later call has the emptied setting again, but by then a domain supplies the address.
        m_ruvo.initSDK("t", 1 - c.environment);
        m_ruvo.setBaseRuvoDomain("api.example.com");
        m_ruvo.setBaseStageRuvoDomain("stage.example.com");
        m_ruvo.initSDK("t", c.environment);
        EXPECT_EQ(console.count("no API address"), 0u);
    }
}
