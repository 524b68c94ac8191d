/*
 * Checks the table that lets a host call Ruvo by message name, and the MessageValue type that
 * carries arguments and results. The expected names are rebuilt here from each entry's base name
 * and labels, so the table is held against the rule and not against a copy of itself. Other tests
 * go through perform() and compare its effect with the typed call, its results with the getters'
 * values and its refusals with an unchanged state. Ruvo is shared by the whole process, so tests
 * that change it hold a ProcessState while they run.
 */
#include "core/RuvoMessageTable.h"
#include "support/ProcessState.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/settings/Settings.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

using ruvo::MessageValue;
using ruvo::Ruvo;
using ruvo::RuvoMessageTable;

namespace {

// The naming rule: base name, then "With" and the first label capitalised
// ("With" left out when the label's first word is a preposition), then each
// further label; every label followed by a colon.
std::string messageName(const std::string& baseName, const std::vector<std::string>& labels)
{
    // Without labels there is no "With" and no colon, as in "getFrameworkVersion".
    if (labels.empty())
        return baseName;
    static const std::set<std::string> prepositions { "on", "with", "for", "to", "in", "at", "by", "from", "of",
        "into", "onto", "upon", "about", "after", "before", "under", "over", "through" };
    const auto& first = labels.front();
    // The first word ends at the first capital: "packageName" gives "package", which is no
    // preposition, so base "setPackage" becomes "setPackageWithPackageName:". A label "forUser"
    // would give "for", and "With" would be left out.
    std::string firstWord(first.begin(), std::find_if(first.begin(), first.end(), ::isupper));
    std::string name = baseName + (prepositions.contains(firstWord) ? "" : "With");
    // toupper is undefined for negative values, which a plain char can hold, hence the cast
    // through unsigned char.
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(first[0])));
    name += first.substr(1) + ":";
    for (std::size_t i = 1; i < labels.size(); ++i)
        name += labels[i] + ":";
    return name;
}

bool reachable(std::string_view name)
{
    return RuvoMessageTable::shared().find(name) != nullptr;
}

} // namespace

TEST(RuvoMessageTable, EveryNameFollowsTheRuleAndIsListedOnce)
{
    std::set<std::string> seen;
    for (const auto& entry : RuvoMessageTable::shared().entries()) {
        EXPECT_EQ(entry.name, messageName(entry.baseName, entry.labels));
        EXPECT_TRUE(seen.insert(entry.name).second) << entry.name << " is listed twice";
        // Compares addresses, so find() must return this very entry and not an equal one
        // elsewhere.
        EXPECT_EQ(RuvoMessageTable::shared().find(entry.name), &entry);
    }
}

TEST(RuvoMessageTable, SpelledOutNamesAreReachableAndInternalStepsAreNot)
{
    // Lookup takes the whole name as it is spelled here, "Segement" included, since hosts pass
    // these texts literally.
    for (const char* name : { "sharedRuvoInstance", "getFrameworkVersion", "initSDKWithPartnerToken:environment:",
             "initSDKWithPartnerToken:environment:themeColorPrimary:themeColorPrimaryDark:",
             "initializeSDKWithPartnerToken:environment:", "setThemeColorWithColorPrimary:colorPrimaryDark:",
             "setSegmentIdWithSegementId:", "setBaseRuvoDomainWithDomain:", "production", "staging" })
        EXPECT_TRUE(reachable(name)) << name;
    // "initSDK" and "initializeSDK" are only base names; they can be reached with their labels but
    // not alone.
    for (const char* name : { "selectWebPage", "fetchScratchNotification", "pushWebViewController", "initSDK",
             "initializeSDK", "setSegmentId:" })
        EXPECT_FALSE(reachable(name)) << name;
    // The full name of an entry with labels differs from its base name, so the lookups above could
    // miss an internal step that was listed with arguments.
    for (const auto& entry : RuvoMessageTable::shared().entries()) {
        EXPECT_NE(entry.baseName, "selectWebPage");
        EXPECT_NE(entry.baseName, "fetchScratchNotification");
        EXPECT_NE(entry.baseName, "pushWebViewController");
    }
}

TEST(RuvoMessageTable, StartUpByNameSetsWhatTheTypedCallSets)
{
    ruvo::test::ProcessState restored;
    auto& ruvo = Ruvo::sharedInstance();
    ruvo::settings::Settings::shared().set("staging_api_url", "https://stage.example.test/api/");
    ruvo.setBaseStageRuvoDomain("");

    ruvo.initSDK("typed-token", ruvo.staging());
    auto typedUrl = Ruvo::MAIN_URL.get();
    // Clears what the typed call set. Otherwise its values would still be there and the checks
    // would pass even if the named call did nothing.
    Ruvo::MAIN_URL.set("");
    Ruvo::ENVIRONMENT.set("");

    auto result = ruvo.perform("initSDKWithPartnerToken:environment:", { "named-token", ruvo.staging() });
    ASSERT_TRUE(result);
    // A call without a result gives a present but empty value, while a refused one gives no value
    // at all.
    EXPECT_TRUE(result->empty());
    EXPECT_EQ(Ruvo::MAIN_URL.get(), typedUrl);
    EXPECT_EQ(Ruvo::MAIN_URL.get(), "https://stage.example.test/api/");
    EXPECT_EQ(Ruvo::ENVIRONMENT.get(), "STAGE");
    // The two calls use different tokens, so this one can only come from the call by name.
    EXPECT_EQ(Ruvo::RUVO_PARTNER_TOKEN.get(), "named-token");
}

TEST(RuvoMessageTable, ResultsComeBackAsValues)
{
    ruvo::test::ProcessState restored;
    auto& ruvo = Ruvo::sharedInstance();
    ASSERT_TRUE(ruvo.perform("setSegmentIdWithSegementId:", { "seg-7" }));
    auto segment = ruvo.perform("getSegmentId");
    ASSERT_TRUE(segment && segment->get<std::string>());
    EXPECT_EQ(*segment->get<std::string>(), "seg-7");

    auto version = ruvo.perform("getFrameworkVersion");
    ASSERT_TRUE(version && version->get<std::string>());
    // This literal has to change together with the framework's version.
    EXPECT_EQ(*version->get<std::string>(), "1.3.16");

    auto production = ruvo.perform("production");
    ASSERT_TRUE(production && production->get<std::int64_t>());
    EXPECT_EQ(*production->get<std::int64_t>(), 1);

    auto shared = ruvo.perform("sharedRuvoInstance");
    ASSERT_TRUE(shared && shared->get<ruvo::ObjectRef>());
    // The object comes back as a reference to the shared instance itself, which the equal address
    // proves.
    EXPECT_EQ(shared->get<ruvo::ObjectRef>()->as<Ruvo>().get(), &Ruvo::sharedInstance());
}

TEST(RuvoMessageTable, ArgumentsThatDoNotFitAreRefusedWithoutEffect)
{
    ruvo::test::ProcessState restored;
    auto& ruvo = Ruvo::sharedInstance();
    ruvo.setPackage("before");
    struct Case {
        const char* name;
        std::vector<MessageValue> arguments;
    };
    // In turn: too few arguments, too many, a number and a boolean where text belongs, the base
    // name alone, and the right name without its colon. None may be converted or guessed into a
    // match.
    const Case cases[] = {
        { "setPackageWithPackageName:", {} },
        { "setPackageWithPackageName:", { "a", "b" } },
        { "setPackageWithPackageName:", { 7 } },
        { "setPackageWithPackageName:", { true } },
        { "setPackage", { "after" } },
        { "setPackageWithPackageName", { "after" } },
    };
    for (const auto& c : cases) {
        // A new capture for each case, so exactly one line has to come from this refusal.
        ruvo::log::Capture console;
        EXPECT_FALSE(ruvo.perform(c.name, c.arguments)) << c.name;
        EXPECT_EQ(console.lines().size(), 1u) << c.name;
    }
    EXPECT_EQ(ruvo.getPackage(), "before");

    // The environment is a number, and the text "1" is not converted, although production() is 1.
    EXPECT_FALSE(ruvo.perform("initSDKWithPartnerToken:environment:", { "t", "1" }));
}

TEST(MessageValue, HoldsEachArgumentAsItsOwnKind)
{
    bool called = false;
    // The callable's parameters decide which completion kind it becomes: one bool here, five
    // parameters in the next line.
    MessageValue completion = [&](bool success) { called = success; };
    MessageValue leaderboard = [](bool, std::string, std::int64_t, std::string, std::string) { };
    // A string literal is a pointer and would convert to bool on its own, so it is worth checking
    // that it arrives as text. Likewise 1 must become an integer and true must stay a boolean.
    EXPECT_TRUE(MessageValue("text").get<std::string>());
    EXPECT_TRUE(MessageValue(1).get<std::int64_t>());
    EXPECT_TRUE(MessageValue(true).get<bool>());
    EXPECT_TRUE(MessageValue(nlohmann::json { { "a", 1 } }).get<nlohmann::json>());
    EXPECT_TRUE(MessageValue(std::make_shared<int>(3)).get<ruvo::ObjectRef>());
    EXPECT_TRUE(leaderboard.get<ruvo::LeaderboardCompletion>());
    ASSERT_TRUE(completion.get<ruvo::Completion>());
    (*completion.get<ruvo::Completion>())(true);
    EXPECT_TRUE(called);
    EXPECT_TRUE(MessageValue().empty());
    // An empty function and a null function pointer hold nothing callable, so they must count as
    // no value instead of as a completion that fails when it is called.
    EXPECT_TRUE(MessageValue(ruvo::Completion()).empty());
    EXPECT_TRUE(MessageValue(static_cast<void (*)(bool, std::int64_t)>(nullptr)).empty());
}
