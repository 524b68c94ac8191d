/*
 * Checks the facade's configuration: its start values, its fixed version and environment numbers,
 * and setters that store text as given. The values are static or belong to the one shared
 * instance, so tests in the same process affect each other. The start values are therefore read in
 * a separate process, and the tests that call setters hold a ProcessState while they do so.
 */
#include "support/ProcessState.h"

#include <ruvo/Ruvo.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using ruvo::Ruvo;

namespace {

// Every mismatch of the configuration against its start values, one per line.
std::string startValueMismatches()
{
    // Collects text instead of using EXPECT macros, because this runs in the death test's child
    // process, whose failed expectations would not reach the parent. The text goes to stderr and
    // the exit code tells the result.
    std::string out;
    auto text = [&](const char* name, const ruvo::Guarded<std::string>& value, const std::string& expected) {
        if (value.get() != expected)
            out += std::string(name) + " is \"" + value.get() + "\"\n";
    };
    // Generic because the values have different types; a conversion to bool is what they share. An
    // optional that holds an empty string counts as present here, which is why it is kept apart
    // from the check for empty text.
    auto absent = [&](const char* name, const auto& value) {
        if (value.get())
            out += std::string(name) + " is present\n";
    };
    text("RUVO_PARTNER_TOKEN", Ruvo::RUVO_PARTNER_TOKEN, "");
    text("RUVO_EXTERNAL_USER_ID", Ruvo::RUVO_EXTERNAL_USER_ID, "");
    text("RUVO_USER_TOKEN", Ruvo::RUVO_USER_TOKEN, "");
    text("ENVIRONMENT", Ruvo::ENVIRONMENT, "");
    text("PACKAGE_NAME", Ruvo::PACKAGE_NAME, "");
    text("SEGMENT_ID", Ruvo::SEGMENT_ID, "");
    text("RUVO_COLOR_PRIMARY", Ruvo::RUVO_COLOR_PRIMARY, "");
    text("RUVO_COLOR_PRIMARY_DARK", Ruvo::RUVO_COLOR_PRIMARY_DARK, "");
    text("RUVO_REFERRAL_CODE", Ruvo::RUVO_REFERRAL_CODE, "");
    text("LABEL_TEXT", Ruvo::LABEL_TEXT, "Loading Offers...");
    text("CHECK_BACK_CLICK", Ruvo::CHECK_BACK_CLICK, "no");
    text("MAIN_URL", Ruvo::MAIN_URL, "");
    text("RUVO_CLIENT_BASE_URL", Ruvo::RUVO_CLIENT_BASE_URL, "");
    text("RUVO_CLIENT_BASE_STAGE_URL", Ruvo::RUVO_CLIENT_BASE_STAGE_URL, "");
    text("RUVO_CHECK_ROOT_VIEW", Ruvo::RUVO_CHECK_ROOT_VIEW, "");
    text("RUVO_NOTIFICATION_STATE", Ruvo::RUVO_NOTIFICATION_STATE, "");
    absent("RUVO_USER_NAME", Ruvo::RUVO_USER_NAME);
    absent("PAGE_TO_OPEN", Ruvo::PAGE_TO_OPEN);
    absent("scratchCardImage", Ruvo::scratchCardImage);
    absent("navigationController", Ruvo::navigationController);
    absent("acctnumber", Ruvo::acctnumber);
    absent("ifscNum", Ruvo::ifscNum);
    absent("acctname", Ruvo::acctname);
    absent("upiIdNum", Ruvo::upiIdNum);
    absent("scratchCardCount", Ruvo::scratchCardCount);

    // From here on the values belong to the instance and are not static, so they are read through
    // the shared object.
    auto& ruvo = Ruvo::sharedInstance();
    text("publicIp", ruvo.publicIp, "");
    absent("jsonData", ruvo.jsonData);
    absent("window", ruvo.window);
    absent("delegate", ruvo.delegate);
    if (ruvo.OFFERS_PAGE != "offers_page" || ruvo.TOURNAMENT_LIST_PAGE != "tournament_list_page")
        out += "page keys differ\n";
    return out;
}

} // namespace

// Other tests of this program change the configuration: the check runs in a
// process of its own, started afresh.
TEST(RuvoConfiguration, FreshProcessStartsWithTheInitialValues)
{
    // In this style the child runs the test program again from its start and executes just this
    // test. The default style may fork the current process, which would carry over whatever
    // earlier tests have set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto mismatches = startValueMismatches();
            std::fputs(mismatches.c_str(), stderr);
            std::exit(mismatches.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(RuvoConfiguration, VersionAndEnvironmentValues)
{
    auto& ruvo = Ruvo::sharedInstance();
    EXPECT_EQ(ruvo.getFrameworkVersion(), "1.3.16");
    // Checked against the number as well as the constant, so changing the constant and the method
    // together is still noticed.
    EXPECT_EQ(ruvo.production(), 1);
    EXPECT_EQ(ruvo.production(), Ruvo::RUVO_ENVIRONMENT_PRODUCTION);
    EXPECT_EQ(ruvo.staging(), 0);
    EXPECT_EQ(ruvo.staging(), Ruvo::RUVO_ENVIRONMENT_STAGING);
}

TEST(RuvoConfiguration, SettersStoreTheirArgumentUnchanged)
{
    // Created before the first setter, so that it sees the configuration as it was.
    ruvo::test::ProcessState restored;
    auto& ruvo = Ruvo::sharedInstance();
    // The arguments would show any tidying: outer spaces, a domain with a trailing slash, a span
    // count that is no number and a colour without "#".
    ruvo.setReferralCode(" ref 1 ");
    ruvo.setSegmentId("seg-9");
    ruvo.setPackage("com.example.host");
    ruvo.setBaseRuvoDomain("api.example.com");
    ruvo.setBaseStageRuvoDomain("stage.example.com/");
    ruvo.setUPI("me@upi");
    ruvo.setRewardGridSpanCount("three");
    ruvo.setThemeColor("#112233", "445566");

    EXPECT_EQ(ruvo.getReferralCode(), " ref 1 ");
    EXPECT_EQ(ruvo.getSegmentId(), "seg-9");
    EXPECT_EQ(Ruvo::SEGMENT_ID.get(), "seg-9");
    EXPECT_EQ(ruvo.getPackage(), "com.example.host");
    EXPECT_EQ(Ruvo::RUVO_CLIENT_BASE_URL.get(), "api.example.com");
    EXPECT_EQ(Ruvo::RUVO_CLIENT_BASE_STAGE_URL.get(), "stage.example.com/");
    EXPECT_EQ(Ruvo::upiIdNum.get(), "me@upi");
    EXPECT_EQ(Ruvo::scratchCardCount.get(), "three");
    EXPECT_EQ(Ruvo::RUVO_COLOR_PRIMARY.get(), "#112233");
    EXPECT_EQ(Ruvo::RUVO_COLOR_PRIMARY_DARK.get(), "445566");
}

TEST(RuvoConfiguration, EmptyBankDetailsArePresentAndEmpty)
{
    ruvo::test::ProcessState restored;
    Ruvo::sharedInstance().setBankDetails("", "", "");
    // An optional holding "" differs from an empty optional. Details set to empty text must be
    // present, unlike the start values, which are absent.
    EXPECT_EQ(Ruvo::acctnumber.get(), std::optional<std::string>(""));
    EXPECT_EQ(Ruvo::ifscNum.get(), std::optional<std::string>(""));
    EXPECT_EQ(Ruvo::acctname.get(), std::optional<std::string>(""));

    Ruvo::sharedInstance().setBankDetails("0011", "IFSC0", "A. Holder");
    EXPECT_EQ(Ruvo::acctnumber.get(), "0011");
    EXPECT_EQ(Ruvo::ifscNum.get(), "IFSC0");
    EXPECT_EQ(Ruvo::acctname.get(), "A. Holder");
}
