/*
 * Runs the sandbox program as a child process and judges it from outside, by the address line it
 * prints, the replies it serves over HTTP and its exit codes. The first test builds its fetches
 * from the printed address, so the process has to stay alive until they are done; the second looks
 * at exit codes alone.
 */
#include "support/Fetch.h"

#include "support/Subprocess.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sstream>

using namespace ruvo;

TEST(SandboxExecutable, PrintsItsAddressAndServesTheSampleData)
{
    // Port 0 lets the system pick a free port, so the printed line is what tells the test where to
    // connect.
    test::Subprocess process({ RUVO_SANDBOX_EXECUTABLE, "--port", "0", "--data", RUVO_SANDBOX_DATA_DIR });
    ASSERT_TRUE(process.started());
    auto address = process.readLine(20);
    ASSERT_TRUE(address);
    EXPECT_TRUE(std::regex_match(*address, std::regex(R"(http://127\.0\.0\.1:[0-9]+)"))) << *address;

    auto wallet = test::fetch(test::requestFor(*address + "/api/v1/web_wallet")).result;
    ASSERT_FALSE(wallet.error) << wallet.error->text();
    EXPECT_EQ(wallet.response->statusCode(), 200);
    std::ifstream file(std::string(RUVO_SANDBOX_DATA_DIR) + "/api/v1/web_wallet.json");
    std::stringstream read;
    read << file.rdbuf();
    // With its own address in the sample's addresses.
    auto sample = read.str();
    for (auto at = sample.find("{{base}}"); at != std::string::npos; at = sample.find("{{base}}"))
        sample.replace(at, 8, *address);
    EXPECT_EQ(nlohmann::json::parse(*wallet.data), nlohmann::json::parse(sample));
    // The campaigns' dates too, from the moment it started.
    auto appInfo = test::fetch(test::requestFor(*address + "/api/v7/ruvo_app_info")).result;
    // The "{{" fallback makes a reply without a body fail here instead of passing as one without
    // placeholders.
    EXPECT_EQ(appInfo.data.value_or("{{").find("{{"), std::string::npos) << appInfo.data.value_or("");

    auto unknown = test::fetch(test::requestFor(*address + "/api/unknown")).result;
    EXPECT_EQ(unknown.response->statusCode(), 404);
    EXPECT_TRUE(nlohmann::json::parse(*unknown.data).is_object());

    process.terminate();
    EXPECT_EQ(process.wait(), 0);
}

TEST(SandboxExecutable, RefusesBadArguments)
{
    const std::vector<std::string> cases[] = {
        { RUVO_SANDBOX_EXECUTABLE },
        { RUVO_SANDBOX_EXECUTABLE, "--port", "0" },
        { RUVO_SANDBOX_EXECUTABLE, "--port", "70000", "--data", RUVO_SANDBOX_DATA_DIR },
        { RUVO_SANDBOX_EXECUTABLE, "--port", "0", "--data" },
        { RUVO_SANDBOX_EXECUTABLE, "--port", "0", "--data", RUVO_SANDBOX_DATA_DIR, "--verbose", "1" },
    };
    // The argument counts 1, 3, 5, 4 and 7 differ, so the count in a failure names its case.
    for (const auto& argv : cases)
        EXPECT_EQ(test::Subprocess::run(argv), 2) << argv.size();
    // These arguments are well formed, so the code is 1 for a start that failed and not 2 for
    // wrong usage.
    EXPECT_EQ(test::Subprocess::run({ RUVO_SANDBOX_EXECUTABLE, "--port", "0", "--data", "/nonexistent/ruvo" }), 1);
}
