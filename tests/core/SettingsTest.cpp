/*
 * Checks that SDK settings change only when the new values have the right types. Each test starts
 * from the same three settings, then loads a file or sets single keys, and compares the shared
 * store, the error text and the captured console lines with what is expected. A file is taken
 * whole or not at all: one wrong value leaves the old settings untouched, while a good file
 * replaces them all. Setting a single key keeps to the same types.
 */
#include "support/ProcessState.h"
#include "support/TempFolder.h"

#include <ruvo/Settings.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/settings/Settings.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>

using namespace ruvo;

namespace {

// The settings a host had before it loads another file.
const nlohmann::json before = {
    { "production_api_url", "https://prod.example.test/api/" },
    { "staging_api_url", "https://stage.example.test/api/" },
    { "ip_lookup_timeout", 5 },
};

class SettingsFile : public testing::Test {
protected:
    void SetUp() override { settings::Settings::shared().setValues(before); }

    // Uses the same file name each time, so a later call replaces the earlier text. The stream is
    // a temporary that closes at the end of its statement, so the file is complete before its path
    // is returned.
    std::string write(const std::string& text)
    {
        const auto path = (m_folder / "settings.json").string();
        std::ofstream(path) << text;
        return path;
    }

private:
    // Members are built before SetUp() runs, so this one exists before the shared settings are
    // overwritten.
    test::ProcessState m_processState;
    test::TempFolder m_folder;
};

} // namespace

TEST_F(SettingsFile, AFileWithAValueOfTheWrongTypeIsRefusedWholeAndSaysWhichKey)
{
    struct Case {
        const char* what;
        const char* text;
        std::vector<const char*> reasons; // each in the error and the console line
    };
    // Several cases put a good value beside the wrong one, such as a proper web_page_host next to
    // the number 8642, to show that the good one is not taken over either.
    const Case cases[] = {
        { "a number for an address", R"({"staging_api_url": 8642, "web_page_host": "web.example"})",
            { R"("staging_api_url" must be a string)" } },
        { "a list for an address", R"({"production_api_url": ["x"], "staging_api_url": "https://new.example/api/"})",
            { R"("production_api_url" must be a string)" } },
        { "a text for the time-out", R"({"ip_lookup_timeout": "five", "image_host": "https://cdn.example/"})",
            { R"("ip_lookup_timeout" must be a number of seconds)" } },
        { "null for a key", R"({"app_data_key": null})", { R"("app_data_key" must be a string)" } },
        { "a Boolean for a folder", R"({"store_folder": true})", { R"("store_folder" must be a string)" } },
        { "all three at once", R"({"staging_api_url": 8642, "production_api_url": ["x"], "ip_lookup_timeout": "five"})",
            { R"("staging_api_url" must be a string)", R"("production_api_url" must be a string)",
                R"("ip_lookup_timeout" must be a number of seconds)" } },
        { "a cut file", R"({"staging_api_url": "https://new.ex)", { "is not a JSON object" } },
        { "no object", R"(["staging_api_url"])", { "is not a JSON object" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = write(c.text);
        log::Capture console;
        std::string error;
        EXPECT_FALSE(ruvo::Settings::loadFile(path, &error));
        EXPECT_EQ(settings::Settings::shared().values(), before);
        // One line for each refused file, however many keys are wrong: the case "all three at
        // once" has to find its three reasons in this same line.
        ASSERT_EQ(console.lines().size(), 1u);
        const auto line = console.lines().front();
        EXPECT_NE(line.find(path), std::string::npos) << line;
        for (const auto* reason : c.reasons) {
            EXPECT_NE(error.find(reason), std::string::npos) << error;
            EXPECT_NE(line.find(reason), std::string::npos) << line;
        }
    }

    log::Capture console;
    std::string error;
    // Only settings.json is written; with ".missing" added the path names no file, so the load
    // fails at reading and not at parsing.
    EXPECT_FALSE(ruvo::Settings::loadFile(write("") + ".missing", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    EXPECT_EQ(console.count("cannot read"), 1u);
    EXPECT_EQ(settings::Settings::shared().values(), before);
}

// Whole numbers are numbers; keys the SDK does not read are kept, whatever
// their type.
TEST_F(SettingsFile, AFileOfTheRightTypesReplacesEverySetting)
{
    const nlohmann::json file = {
        { "staging_api_url", "https://new.example/api/" },
        { "ip_lookup_timeout", 2 },
        { "ca_file", "" },
        { "comment", { "for", "people" } },
    };
    log::Capture console;
    std::string error;
    EXPECT_TRUE(ruvo::Settings::loadFile(write(file.dump()), &error));
    EXPECT_EQ(error, "");
    // The file has no production_api_url, which was set before, so equality with the file proves
    // that old keys are dropped and not merged.
    EXPECT_EQ(settings::Settings::shared().values(), file);
    EXPECT_TRUE(console.lines().empty());
}

TEST_F(SettingsFile, SettingAValueOfTheWrongTypeKeepsTheOldOneAndSaysWhichKey)
{
    struct Case {
        const char* what;
        // A closure, because the calls pass values of different types, a number and a text, which
        // one plain column could not hold.
        std::function<void()> set;
        const char* reason;
    };
    const Case cases[] = {
        { "a number for an address", [] { ruvo::Settings::set("staging_api_url", 8642); },
            R"("staging_api_url" must be a string)" },
        { "a text for the time-out", [] { ruvo::Settings::set("ip_lookup_timeout", "five"); },
            R"("ip_lookup_timeout" must be a number of seconds)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log::Capture console;
        c.set();
        EXPECT_EQ(settings::Settings::shared().values(), before);
        EXPECT_EQ(console.lines().size(), 1u);
        EXPECT_EQ(console.count(c.reason), 1u);
    }

    // Begins after the refused calls, so the empty console at the end speaks for the three good
    // ones alone.
    log::Capture console;
    ruvo::Settings::set("ip_lookup_timeout", 0.5);
    ruvo::Settings::set("staging_api_url", "https://new.example/api/");
    ruvo::Settings::set("partner_note", 7);
    // The fallback 0 differs from the expected 0.5, so a key that was not stored cannot pass
    // unnoticed.
    EXPECT_EQ(settings::Settings::shared().number("ip_lookup_timeout", 0), 0.5);
    EXPECT_EQ(settings::Settings::shared().string("staging_api_url"), "https://new.example/api/");
    EXPECT_EQ(settings::Settings::shared().number("partner_note", 0), 7);
    EXPECT_TRUE(console.lines().empty());
}
