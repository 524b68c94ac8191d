/*
 * Runs the request builders with marked secrets in place and checks that none of them reaches the
 * console. Good and bad requests are made while the log is captured, the values they send are
 * collected on the way, and at the end each captured line is searched for all of them. The
 * failures are provoked on purpose, since searching an empty console would prove nothing.
 */
#include "RuvoRequestTest.h"

#include "core/RuvoNetworkCalls.h"
#include "core/RuvoUtility.h"
#include "support/Fetch.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>

using namespace ruvo;
using ruvo::test::RuvoRequestTest;

class SecretsOffTheConsole : public RuvoRequestTest { };

// Every path of the request builders that writes a console line, and the
// ones that write none, with secrets in every value they send.
TEST_F(SecretsOffTheConsole, NoHeaderValueTokenOrAppDataIsLogged)
{
    // Starts before the first secret is stored, so lines written during the set-up count as well.
    log::Capture console;
    Ruvo::RUVO_USER_TOKEN.set("secret-user-token");
    Ruvo::sharedInstance().initSDK("secret-partner-token", Ruvo::RUVO_ENVIRONMENT_PRODUCTION);
    store::DefaultsStore::standard().setString("ext_userid", "secret-user-id");

    std::vector<std::string> sent;
    auto request = RuvoUtility::makeRequest("GET", Ruvo::MAIN_URL.get() + "offer_counts");
    for (const auto& field : request.headers())
        sent.push_back(field.second);
    test::fetch(request);
    test::fetch(RuvoUtility::makeRequest("GET", "https://bad domain/api/offer_counts"));
    // The byte 0xFF is never valid UTF-8, so the JSON library refuses to serialise the second body
    // in its default mode.
    for (const nlohmann::json& parameters : { nlohmann::json { { "key", "k" } }, nlohmann::json { { "key", "bad\xFF" } } }) {
        awaitReply([&](RuvoNetworkCalls::Reply reply) {
            RuvoNetworkCalls::sendJSONRequest(Ruvo::MAIN_URL.get() + "v1/track_ruvo_event", parameters, "POST", "install",
                "secret-event-value", std::move(reply));
        });
    }
    auto webSettings = Ruvo::sharedInstance().getHeadersDataForWebView("");
    sent.push_back(webSettings);
    // Also taken out of the JSON around it, as it could be logged on its own.
    sent.push_back(nlohmann::json::parse(webSettings)["app_data"]);
    Ruvo::SEGMENT_ID.set("seg\xFF");
    Ruvo::sharedInstance().getHeadersDataForWebView("");

    const auto& settings = settings::Settings::shared();
    std::vector<std::string> secrets { "secret-", settings.string("app_data_key"), settings.string("app_data_iv"),
        m_vendorIdentifier, advertisingIdentifier };
    for (const auto& value : sent) {
        // Short values could turn up in ordinary log text by chance, and an empty one would be
        // found in every line.
        if (value.size() > 8)
            secrets.push_back(value);
    }
    EXPECT_FALSE(console.lines().empty()) << "the failures above write lines";
    for (const auto& line : console.lines()) {
        for (const auto& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << "\"" << secret << "\" reached the console: " << line;
    }
}
