#include "support/SandboxTest.h"
#include "support/Subprocess.h"
#include "support/TempFolder.h"

#include <ruvo/platform/settings/Settings.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

using namespace ruvo;

namespace {

std::size_t occurrences(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A host process (tests/hosts/ExitHost.cpp) against this test's sandbox,
// with a store of its own. Its output holds any sanitizer report, and a
// sanitizer ends it with a status other than 0.
class ProcessEnd : public test::SandboxTest {
protected:
    void SetUp() override
    {
        test::SandboxTest::SetUp();
        const auto& settings = settings::Settings::shared();
        std::ofstream(m_folder / "settings.json") << nlohmann::json {
            { "app_data_key", settings.string("app_data_key") },
            { "app_data_iv", settings.string("app_data_iv") },
            { "staging_api_url", sandbox().apiURL() },
            { "ip_echo_url", url("/ip") },
            { "image_host", url("/images/") },
            { "store_folder", m_folder.path().string() },
        };
    }

    test::Subprocess startHost(const std::string& mode) const
    {
        return test::Subprocess({ RUVO_EXIT_HOST_EXECUTABLE, mode }, { "RUVO_SETTINGS=" + (m_folder / "settings.json").string() });
    }

    // The rest of the host's output, once it ended with status 0 and
    // without a report.
    static std::string cleanEnd(test::Subprocess& host)
    {
        auto output = host.readToEnd(60);
        EXPECT_TRUE(output.complete);
        EXPECT_EQ(host.wait(), 0) << output.text;
        EXPECT_EQ(output.text.find("Sanitizer"), std::string::npos) << output.text;
        EXPECT_EQ(output.text.find("runtime error"), std::string::npos) << output.text;
        return output.text;
    }

private:
    test::TempFolder m_folder;
};

std::string sampleReply(const std::string& file)
{
    std::ifstream in(std::string(RUVO_SANDBOX_DATA_DIR) + "/" + file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The host returns from main with the offers page open and two requests on
// their way, the page's and one of its own, whose replies land while the
// process ends: no SDK thread runs then, neither the SDK's code, to read what
// is destroyed already (OpenSSL's state, when the page's completion asked for
// the wallet), nor the host's.
TEST_F(ProcessEnd, RepliesLandingAfterMainReturnedRunNothing)
{
    sandbox().script("GET", "/api/v7/ruvo_app_info",
        { .status = 200, .body = sampleReply("api/v7/ruvo_app_info.json"), .heldUntil = "ending" });
    sandbox().script("GET", "/api/offer_counts",
        { .status = 200, .body = sampleReply("api/offer_counts.json"), .heldUntil = "ending" });
    auto host = startHost("reply-after-exit");
    std::optional<std::string> line;
    while ((line = host.readLine(60)) && *line != "ending") { }
    ASSERT_TRUE(line) << "the host never ended";
    sandbox().release("ending");
    const auto output = cleanEnd(host);
    EXPECT_EQ(output.find("the host's completion ran"), std::string::npos) << output;
}

// A host global's destructor sends an event once the SDK's threads have
// stopped: it is refused with one console line, nothing read after it was
// destroyed, nothing sent.
TEST_F(ProcessEnd, AnEventSentAsTheProcessEndsIsRefusedWithOneLine)
{
    auto host = startHost("event-at-exit");
    const auto output = cleanEnd(host);
    EXPECT_EQ(occurrences(output, "the process is ending"), 1u) << output;
    ASSERT_TRUE(sandbox().waitForRequest("POST", "/api/v1/track_ruvo_event", 5));
    for (const auto& request : sandbox().requests())
        EXPECT_EQ(request.body.find("app_closed"), std::string::npos) << request.body;
}
