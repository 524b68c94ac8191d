#include "support/SandboxTest.h"
#include "support/Subprocess.h"
#include "support/TempFolder.h"

#include <ruvo/platform/settings/Settings.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

    test::Subprocess startHost(const std::string& mode, std::vector<std::string> environment = {}) const
    {
        environment.push_back("RUVO_SETTINGS=" + (m_folder / "settings.json").string());
        return test::Subprocess({ RUVO_EXIT_HOST_EXECUTABLE, mode }, environment);
    }

    // The rest of the host's output, once it ended with `status` and
    // without a report within `limitSeconds`.
    static std::string cleanEnd(test::Subprocess& host, int status = 0, double limitSeconds = 60)
    {
        auto output = host.readToEnd(limitSeconds);
        EXPECT_TRUE(output.complete) << "still running after " << limitSeconds << " s: " << output.text;
        EXPECT_EQ(host.wait(), status) << output.text;
        EXPECT_EQ(output.text.find("Sanitizer"), std::string::npos) << output.text;
        EXPECT_EQ(output.text.find("runtime error"), std::string::npos) << output.text;
        return output.text;
    }

private:
    test::TempFolder m_folder;
};

// An environment entry: the variable as this process has it, with `option`
// added last, which wins.
std::string withOption(const std::string& variable, const std::string& option)
{
    const char* options = std::getenv(variable.c_str());
    return variable + "=" + (options ? std::string(options) + ":" : "") + option;
}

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

// A request set off once the process has begun to end is refused: one
// console line, nothing sent, its completion false at once on the calling
// thread, nothing read after it was destroyed; from a host global's
// destructor, once the SDK's threads have stopped; the same as the process's
// first request, when the URL session, first asked for then, starts no
// thread that would send it and run its completion while the host's globals
// are destroyed; and from the completion that runs while the process's end
// waits for it, which then finishes.
TEST_F(ProcessEnd, ARequestSetOffAsTheProcessEndsIsRefusedWithOneLine)
{
    const struct {
        const char* mode;
        bool sentBefore; // an event, before main returned
        const char* alsoSaid;
    } cases[] = {
        { "event-at-exit", true, nullptr },
        { "first-request-at-exit", false, nullptr },
        { "request-from-completion", true, "the completion finished" },
        // A singleton made after the SDK's first request is destroyed
        // before anything the SDK registered at exit.
        { "singleton-at-exit", true, nullptr },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mode);
        sandbox().clearRequests();
        auto host = startHost(each.mode);
        const auto output = cleanEnd(host);
        EXPECT_EQ(occurrences(output, "the process is ending"), 1u) << output;
        EXPECT_EQ(occurrences(output, "exit-host: app_closed not sent on the calling thread"), 1u) << output;
        EXPECT_EQ(output.find("still runs as the process ends"), std::string::npos) << output;
        if (each.alsoSaid) {
            EXPECT_EQ(occurrences(output, each.alsoSaid), 1u) << output;
        }
        if (each.sentBefore) {
            ASSERT_TRUE(sandbox().waitForRequest("POST", "/api/v1/track_ruvo_event", 5));
        }
        for (const auto& request : sandbox().requests())
            EXPECT_EQ(request.body.find("app_closed"), std::string::npos) << request.body;
    }
}

// A completion that never returns, for it waits for the main thread (a
// synchronous hop to the UI thread, or the host's logger whose lock the
// exiting thread holds), holds the process's end for a bounded moment, said
// on the console; the process then ends.
TEST_F(ProcessEnd, ACompletionThatNeverReturnsHoldsTheEndOnlyForAMoment)
{
    const struct {
        const char* mode;
        int status;
        const char* neverSaid;
    } cases[] = {
        { "completion-waits-for-main", 0, "the main thread's work ran" },
        { "exit-in-logger", 1, "the completion logged" },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mode);
        const auto begun = std::chrono::steady_clock::now();
        auto host = startHost(each.mode);
        const auto output = cleanEnd(host, each.status, 30);
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(15));
        EXPECT_EQ(occurrences(output, "URL session: a completion still runs as the process ends"), 1u) << output;
        EXPECT_EQ(output.find(each.neverSaid), std::string::npos) << output;
    }
}

// A child forked while the SDK works, whose exec fails and which calls exit()
// as such a child does, ends at once: it waits for none of its parent's
// threads, which it does not have, and takes no lock one of them held at the
// fork.
TEST_F(ProcessEnd, AForkedChildEndsAtOnce)
{
    // The sanitizers' own work as a forked child ends is left out: LeakSanitizer
    // finds the parent's threads in its books, cannot stop them, reports what
    // they held as leaked and may hang; ThreadSanitizer sleeps a second.
    auto host = startHost("fork-children",
        { withOption("ASAN_OPTIONS", "detect_leaks=0"), withOption("TSAN_OPTIONS", "atexit_sleep_ms=0") });
    const auto output = cleanEnd(host);
    const auto said = output.find("exit-host: children hung 0, slowest ended in ");
    ASSERT_NE(said, std::string::npos) << output;
    const auto milliseconds = std::stoi(output.substr(said + std::string_view("exit-host: children hung 0, slowest ended in ").size()));
    EXPECT_LT(milliseconds, 500) << output;
    EXPECT_EQ(output.find("still runs as the process ends"), std::string::npos) << output;
}

// The README's settle loop, run by a host global's destructor with requests
// on their way as main returns, ends at once: a request that will never
// complete is settled.
TEST_F(ProcessEnd, ASettleLoopAtTheEndEndsAtOnce)
{
    sandbox().script("POST", "/api/v1/track_ruvo_event", { .status = 200, .body = "{}", .heldUntil = "never" });
    const auto begun = std::chrono::steady_clock::now();
    auto host = startHost("settle-at-exit");
    const auto output = cleanEnd(host, 0, 30);
    sandbox().release("never");
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(5));
    EXPECT_EQ(occurrences(output, "exit-host: settled"), 1u) << output;
}

// A host thread that sends in a loop as the process ends is refused every
// time, in a few console lines rather than one a request.
TEST_F(ProcessEnd, AFloodOfRequestsAsTheProcessEndsIsSaidInAFewLines)
{
    auto host = startHost("flood-at-exit");
    const auto output = cleanEnd(host, 0, 30);
    EXPECT_EQ(occurrences(output, "not sent, nor named"), 1u) << output.substr(0, 4000);
    EXPECT_LE(occurrences(output, "URL session:"), 12u) << output.substr(0, 4000);
}
