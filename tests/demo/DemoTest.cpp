/*
 * Runs the demo program as a child process and checks what it prints: configuration values, getter
 * results, and the view tree of each screen its walk reaches. Most tests ask runDemo for the
 * output of one set of arguments, which is cached, and then search that text for a title and for
 * views after it. Searches usually start where the previous title was found, so they check the
 * order of the walk as well as its content. Tests that need a server with one altered reply start
 * a sandbox server in this process and point their own child at it. Others run the demo with a
 * layout check, with pictures, or on a translated copy of the sample data.
 */
#include "support/Fetch.h"
#include "support/Subprocess.h"
#include "support/TempFolder.h"

#include "sandbox/SandboxServer.h"

#include <ruvo/platform/graphics/Image.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using ruvo::test::Subprocess;

namespace {

// Handed to the demo through its environment. The tests search the output for this exact text, so
// it has to be one that nothing else would print.
constexpr const char* secretToken = "partner-token-7f3a9c";
// Far more than a walk of every screen takes, under the sanitizers on a busy
// machine: past it the demo is taken to hang.
constexpr double kWalkLimitSeconds = 300;

// The demo's output: the sandbox line and the "NAME value" lines of the configuration.
struct DemoOutput {
    std::string all;
    std::map<std::string, std::string> values;
    // Stays -1 until the child has been waited for, so a result that was never filled in cannot
    // pass for a successful exit.
    int status = -1;
};

std::vector<std::string> linesOf(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream text(output);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// Starts the demo, reads its output up to the time limit, picks out the "NAME value" lines and
// only then takes the exit status. Its own expectation counts against the test that caused the
// run; tests that later get the cached result do not repeat it.
DemoOutput runDemoOnce(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv { RUVO_DEMO_EXECUTABLE };
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // Both settings go in as "NAME=value" environment entries, not as arguments, so they are not
    // part of the key that runDemo caches by.
    Subprocess demo(argv,
        { std::string("RUVO_PARTNER_TOKEN=") + secretToken,
            "RUVO_SETTINGS=" + std::string(RUVO_SOURCE_DIR) + "/settings.example.json" });
    auto read = demo.readToEnd(kWalkLimitSeconds);
    DemoOutput output;
    output.all = std::move(read.text);
    EXPECT_TRUE(read.complete) << "still walking after " << kWalkLimitSeconds << " s:\n" << output.all;
    for (const auto& line : linesOf(output.all)) {
        std::smatch match;
        // The name is the longest leading run of letters, underscores and spaces that still leaves
        // a space and a value. "setUser true" splits into "setUser" and "true"; "getShareData
        // offerId (true, ..." keeps both words as the name, since the value starts at the bracket.
        // If a name is printed twice, the last value stays.
        if (std::regex_match(line, match, std::regex(R"(([A-Za-z_ ]*[A-Za-z_]) +(.*))")))
            output.values[match[1]] = match[2];
    }
    output.status = demo.wait();
    return output;
}

// Whether line `i` is a screen's title: the demo prints the title, then the
// screen's top view at the margin and its views indented below it.
bool titlesAScreen(const std::vector<std::string>& lines, std::size_t i)
{
    // The bounds are checked before the line is read, so an index past the end simply counts as
    // not at the margin.
    auto atMargin = [&](std::size_t at) { return at < lines.size() && !lines[at].empty() && !lines[at].starts_with(" "); };
    return atMargin(i) && atMargin(i + 1) && i + 2 < lines.size() && lines[i + 2].starts_with("  ");
}

// The titles of the screens the demo printed, in order.
std::vector<std::string> screenTitles(const std::string& output)
{
    const auto lines = linesOf(output);
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (titlesAScreen(lines, i))
            titles.push_back(lines[i]);
    }
    return titles;
}

// The demo walks every screen each time: a process running several of these
// tests runs it once per set of arguments.
const DemoOutput& runDemo(const std::vector<std::string>& arguments)
{
    // References to a std::map's elements stay valid when others are inserted, so a test may hold
    // the results of two runs at once.
    static std::map<std::vector<std::string>, DemoOutput> runs;
    auto run = runs.find(arguments);
    // The run is stored under its arguments before it is returned. Arguments that name a fresh
    // temporary folder are a new key and cost another full walk.
    if (run == runs.end())
        run = runs.emplace(arguments, runDemoOnce(arguments)).first;
    return run->second;
}

} // namespace

TEST(Demo, StartsTheSdkOnTheSandboxAndNeverPrintsTheToken)
{
    // Taken as a copy, because reading values[...] inserts an empty entry for a name that is
    // missing, which the const result of runDemo does not allow.
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    std::smatch address;
    // The sandbox's port is not known beforehand, so the address is taken from the line that
    // announces it. The assertion has to stop the test, as the captured address is used right
    // below.
    ASSERT_TRUE(std::regex_search(output.all, address, std::regex(R"(on (http://127\.0\.0\.1:[0-9]+)\n)")))
        << output.all;
    EXPECT_EQ(output.values["MAIN_URL"], address[1].str() + "/api/");
    EXPECT_EQ(output.values["ENVIRONMENT"], "STAGE");
    // The demo may say that a token is set, but the token itself must appear nowhere in the
    // output, which the next expectation checks over the whole text.
    EXPECT_EQ(output.values["RUVO_PARTNER_TOKEN"], "(set)");
    EXPECT_EQ(output.all.find(secretToken), std::string::npos);
    for (const char* step : { "setUser", "setUserName", "sendEvent" })
        EXPECT_EQ(output.values[step], "true") << step << "\n" << output.all;
}

TEST(Demo, PrintsWhatEachDataGetterCalledBackWith)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    // The expected values are the printed form of the callback's arguments: success first, then
    // the data, with strings in quotes. Adjacent raw strings are joined, so the getShareData entry
    // is one line. Changing the sample data means changing these.
    const std::map<std::string, std::string> expected {
        { "verifyReferralCode", R"((true, "AB12CD"))" },
        { "getShareData",
            R"((true, ["https://web.ruvo.example/r/AB12CD", "Earn 50 coins for every friend who joins", )"
            R"("Join me and get 25 coins: https://web.ruvo.example/r/AB12CD"]))" },
        { "getReferralCount", "(true, 4)" },
        { "getScratchCardCount", "(true, [7, 3, 2, 2])" },
        { "getWalletBalance", "(true, [250, 400, 150])" },
        { "getReferrerDetails", R"((true, ["Asha Verma", "user-1042", "joined 2024-02-11"]))" },
        { "getOffersCount", "(true, [5, 2])" },
    };
    for (const auto& [getter, line] : expected)
        EXPECT_EQ(output.values[getter], line) << getter;
    // A name with a space in it: the line pattern allows spaces inside names, so this is a
    // separate entry from the plain getShareData.
    EXPECT_EQ(output.values["getShareData offerId"], output.values["getShareData"]);
    // The leaderboard texts are JSON inside the printed string.
    EXPECT_TRUE(output.values["getPreviousLeaderboardWinners"].starts_with(R"((true, "", 128, "[{\")"))
        << output.values["getPreviousLeaderboardWinners"];
    EXPECT_TRUE(output.values["getLeaderboardParticipants"].starts_with(R"((true, "", 128, "[{},{\")"))
        << output.values["getLeaderboardParticipants"];
}

TEST(Demo, DrivesAnotherServerWithoutASandbox)
{
    // A loopback port nobody serves: the demo's requests stay on this machine and fail.
    const std::string server = "http://127.0.0.1:" + std::to_string(ruvo::test::closedPort());
    // The port differs from run to run, so these arguments are normally a run of their own. The
    // demo is expected to exit with 0 even though its requests fail.
    auto output = runDemo({ "--base-url", server });
    EXPECT_EQ(output.status, 0) << output.all;
    // Searches the whole output, so with --base-url no line of any kind may mention a sandbox.
    EXPECT_EQ(output.all.find("sandbox"), std::string::npos) << output.all;
    EXPECT_EQ(output.values["MAIN_URL"], server + "/api/");
    EXPECT_EQ(output.all.find(secretToken), std::string::npos);
    for (const char* step : { "setUser", "setUserName", "sendEvent" })
        EXPECT_EQ(output.values[step], "false") << step << "\n" << output.all;
    // Nothing answers: every getter still calls back, with its failure result.
    EXPECT_EQ(output.values["getOffersCount"], "(false, [0])");
    // A failed getter keeps the shape of its result: the leaderboard still gives five values, with
    // the message second, a zero count and two empty texts.
    EXPECT_EQ(output.values["getLeaderboardParticipants"], R"((false, "Error fetching data", 0, "", ""))");
    EXPECT_EQ(output.all.find("(no callback)"), std::string::npos) << output.all;
}

TEST(Demo, PrintsTheOffersPageOfTheSampleData)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    const auto page = output.all.find("Offers page");
    ASSERT_NE(page, std::string::npos) << output.all;
    // This runs from the title to the end of the output, later screens included. The stamp card
    // below must therefore be absent from all of it, not just from the offers page.
    const auto screen = output.all.substr(page);
    for (const char* shown : { R"(userName "Hello Demo User")", R"(checkinTitle "Daily check-in")",
             R"(quizTitle "Friday quiz")", R"(playBtn "PLAY")", R"(balance "250")", "RuvoQuizLeaderboardImgCell" })
        EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
    EXPECT_EQ(screen.find("Coffee stamp card"), std::string::npos) << "stamp campaigns stay off the list";
    // The sandbox serves the pictures the sample replies name.
    for (const char* picture : { "levelImg", "rewardIcon", "checkInImg", "currencyImg", "quizMainImg" })
        EXPECT_TRUE(std::regex_search(screen, std::regex(std::string(picture) + " image\n"))) << picture << "\n" << screen;
    // "[^\n]*" cannot cross a line end, so "hidden" has to stand on the loader's own line.
    EXPECT_TRUE(std::regex_search(screen, std::regex("loaderLbl[^\n]* hidden\n"))) << "the loader is gone";
}

TEST(Demo, WalksFromTheOffersPageThroughACheckInToADailyOffer)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    // Each screen printed in the order the user reaches it, and what it shows.
    const std::pair<const char*, const char*> steps[] = {
        { "Offers page after the check-in", R"(checkinBtn "CHECKED IN")" },
        { "Check-in detail", "[RuvoOffersDetailVC]" },
        { "Back on the offers page", "" },
        { "Daily offer", "[RuvoDailyOffersDetailVC]" },
    };
    // The newline in the search sets this title apart from "Offers page after the check-in", which
    // begins with the same words.
    std::size_t from = output.all.find("Offers page\n");
    ASSERT_NE(from, std::string::npos) << output.all;
    for (const auto& [title, shown] : steps) {
        const auto at = output.all.find(std::string(title) + "\n", from);
        ASSERT_NE(at, std::string::npos) << title << "\n" << output.all;
        EXPECT_NE(output.all.find(shown, at), std::string::npos) << title << ": " << shown << "\n" << output.all;
        // Each search starts at the title found before, so a screen printed too early is not found
        // and the test fails.
        from = at;
    }
    // Only the shape is checked, as in "3d:04h:09m:07s", because the remaining time depends on
    // when the demo runs.
    EXPECT_TRUE(std::regex_search(output.all.substr(from), std::regex(R"(offerDate "Ends in: \d+d:\d\dh:\d\dm:\d\ds")")))
        << "the countdown runs\n" << output.all.substr(from);
}

TEST(Demo, WalksTheRewardsPageFromTheLockedCardToItsVoucherAndAReward)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    // Each step in the order the user reaches it, and what it shows.
    const std::pair<const char*, const char*> steps[] = {
        { "Rewards page", R"(referralCode "ASHA1042")" },
        { "Rewards: the unlock quiz", "RuvoQuizQuestionVC" },
        { "Rewards scratch panel", R"(unRefNum "Ref number: #RV-6101")" },
        { "Rewards voucher", R"(voucherCode "BOOK-9K2M")" },
        { "Rewards reward panel", R"(rewardPoints "50 Coins")" },
        { "Rewards share", "Scratch cards and win rewards with me" },
    };
    // The rewards part of the walk comes after the daily offer, so the search starts there.
    std::size_t from = output.all.find("Daily offer\n");
    ASSERT_NE(from, std::string::npos) << output.all;
    for (const auto& [title, shown] : steps) {
        // Titles are searched without a newline here, unlike in the offers walk above, so more
        // text may follow a title on its line.
        const auto at = output.all.find(title, from);
        ASSERT_NE(at, std::string::npos) << title << "\n" << output.all.substr(from);
        EXPECT_NE(output.all.find(shown, at), std::string::npos) << title << ": " << shown << "\n" << output.all.substr(at);
        from = at;
    }
    const auto page = output.all.substr(output.all.find("Rewards page\n"));
    EXPECT_NE(page.find(R"(userName "Hello Demo User")"), std::string::npos) << page;
    // The default reward picture comes from the demo's own sandbox.
    const auto grid = page.substr(0, page.find("Rewards: the unlock quiz"));
    EXPECT_NE(grid.find("pointsimg image\n"), std::string::npos) << grid;
    EXPECT_EQ(grid.find("pointsimg no image"), std::string::npos) << grid;
    const auto reward = output.all.substr(output.all.find("Rewards reward panel\n"));
    EXPECT_TRUE(std::regex_search(reward, std::regex("rewardImg[^\n]* image\n"))) << "the coin arrived\n" << reward;
}

TEST(Demo, PrintsTheStampsPageAndTheRequestsShareSheet)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    // The newline on both sides makes "Stamps" match as a whole line only; "Stamps expire" and
    // other texts with the word are passed over.
    const auto page = output.all.find("\nStamps\n");
    ASSERT_NE(page, std::string::npos) << output.all;
    const auto screen = output.all.substr(page);
    for (const char* shown : { R"(topTitle "Challanges")", R"(maxCount "Daily: 1/3")", R"(maxCount "Daily: 0/0")",
             R"(showCount "12")", R"(toptitle "Collect all four stamps")", "Stamps expire" })
        EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
    const auto sheet = screen.find("Stamp request share sheet");
    ASSERT_NE(sheet, std::string::npos) << screen;
    // Searched from the sheet's own position, so the link has to come with the share sheet or
    // after it, not on the stamps page before.
    EXPECT_NE(screen.find("https://web.ruvo.example/stamps/request/42?ref=demo-user-1", sheet), std::string::npos)
        << screen.substr(sheet);
}

TEST(Demo, WalksTheReferralScreensOfTheSampleData)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    // Each screen in the order the walk reaches it, and what it shows.
    const std::pair<const char*, const char*> steps[] = {
        { "Custom invite and earn", R"(refNum "CODE42")" },
        { "Custom invite share", "Scratch cards and win rewards with me" },
        { "Referral leagues", R"(descLbl "For referral 1 to 4")" },
        { "Referral history", R"(referralCode "ASHA42")" },
        { "Invite details", R"(shareCode " CODE42")" },
        { "Invite details share", "Scratch cards and win rewards with me" },
        { "Invite and earn", R"(prize "₹50 to ₹200")" },
        { "Invite and earn, offer 57", R"(titleLbl "Sign up")" },
    };
    std::size_t from = output.all.find("Daily offer\n");
    ASSERT_NE(from, std::string::npos) << output.all;
    for (const auto& [title, shown] : steps) {
        // A share sheet is printed as its title, a colon and the shared text on one line, while a
        // screen's title ends its line. The ending also tells "Invite details" from "Invite
        // details share", and "Invite and earn" from the one for offer 57.
        const auto at = output.all.find(std::string(title) + (std::string(title).ends_with("share") ? ": " : "\n"), from);
        ASSERT_NE(at, std::string::npos) << title << "\n" << output.all;
        EXPECT_NE(output.all.find(shown, at), std::string::npos) << title << ": " << shown << "\n" << output.all.substr(at);
        from = at;
    }
    const auto custom = output.all.substr(output.all.find("Custom invite and earn\n"));
    EXPECT_TRUE(std::regex_search(custom, std::regex("bannerImg[^\n]* image\n"))) << "the banner arrived\n" << custom;
    // Its title in the primary colour the app info gave, as the other screens' headers.
    EXPECT_TRUE(std::regex_search(custom, std::regex(R"(referEarn "[^"]*" color=#5A3FD9\n)"))) << custom;
}

TEST(Demo, PlaysTheSampleQuizToItsResult)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    // Everything checked below comes after this title, so texts of earlier screens cannot satisfy
    // the expectations.
    const auto question = output.all.find("Quiz question\n");
    ASSERT_NE(question, std::string::npos) << output.all;
    const auto played = output.all.substr(question);
    for (const char* shown : { R"(questionCount "Question 1/3")", R"(questionTxt "Which planet is known as the Red Planet?")",
             R"(serialnum "A")", R"(answer "Venus")", R"(timerTxt "00:05:00")" })
        EXPECT_NE(played.find(shown), std::string::npos) << shown << "\n" << played;
    // One line sums up the three questions as they were shown, so a question that was skipped or
    // repeated changes it.
    EXPECT_NE(played.find("Quiz answered with the first option: Question 1/3, Question 2/3, Question 3/3\n"),
        std::string::npos) << played;
    const auto result = played.find("Quiz result\n");
    ASSERT_NE(result, std::string::npos) << played;
    // Only question 2's first option is right.
    for (const char* shown : { R"(score "Quiz Score 1000")", R"(titleTxt "Congrats on completing the Quiz!")" })
        EXPECT_NE(played.find(shown, result), std::string::npos) << shown << "\n" << played;
}

TEST(Demo, PrintsTheWalletItsTransactionsTheCashRedemptionAndTheGiftCards)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    // The texts in each list may come in any order, but the titles must follow one another. The
    // rupee literals are split after the sign and join again, so the first reads "₹500" with its
    // quotes.
    const std::pair<const char*, std::vector<const char*>> steps[] = {
        { "Wallet page", { "[RuvoWalletVC]", R"(balance "250 Coins")", "\"\u20B9" "500\"",
                             R"(referralTitle "Total Coins Earned from Referrals")" } },
        { "Transactions", { "[WalletTransactionVC]", R"(balance "250 Coins")", R"("+ 250 Coins")",
                              R"(dateLbl "05 March 2024, 3:07 PM")" } },
        { "Redemption", { "[WalletRedeemVC]", R"("50100012345678")", R"("HDFC0001234")",
                            "\"\u20B9" "500 will be transferred into above mentioned bank account\"" } },
        { "Gift cards", { "[GiftCardVC]", R"(balance "250 Coins")", R"(name "Book store voucher")",
                            R"(currencyBal "200")" } },
        { "Gift card pop-up", { R"(requiredBalance "200 Coins")", "\"\u20B9" "100\"" } },
        { "Gift card detail", { "[GiftCardDetailVC]", R"(validity "Valid for 6 months")", "GiftCardConditionCell" } },
    };
    std::size_t from = 0;
    for (const auto& [title, shown] : steps) {
        const auto at = output.all.find(std::string(title) + "\n", from);
        ASSERT_NE(at, std::string::npos) << title << "\n" << output.all;
        for (const char* text : shown)
            EXPECT_NE(output.all.find(text, at), std::string::npos) << title << ": " << text << "\n" << output.all;
        // Moves one character past the title just found, so a repeated title would have to be
        // printed again to match.
        from = at + 1;
    }
}

TEST(Demo, PrintsTheGamesHistoryAndATournament)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    const auto history = output.all.find("Games history\n");
    ASSERT_NE(history, std::string::npos) << output.all;
    const auto overlay = output.all.find("Games history leaderboard\n", history);
    ASSERT_NE(overlay, std::string::npos) << output.all;
    // Ends where the leaderboard overlay begins, so the check for missing thumbnails covers the
    // history list and nothing after it.
    const auto list = output.all.substr(history, overlay - history);
    for (const char* shown : { R"(gameTitle "Fruit Slash Sprint")", R"(gameTitle "Block Stack Blitz")",
             R"(gameTitle "Fruit Slash Weekly")", R"(yourRank "#3")", R"(tokens "150")", "LiveTitleCell",
             "CompletedTitleCell" })
        EXPECT_NE(list.find(shown), std::string::npos) << shown << "\n" << list;
    EXPECT_EQ(list.find("no image"), std::string::npos) << "the thumbnails arrived\n" << list;
    const auto board = output.all.substr(overlay);
    // The user's own entry first, then the server's rows.
    for (const char* shown : { R"(player "Asha")", R"(player "Rohan")", R"(prize "2000 Coins")", "shareButton" })
        EXPECT_NE(board.find(shown), std::string::npos) << shown << "\n" << board;
    // Positions are compared to check the order of the rows. Both names were found above, so
    // neither position is npos here.
    EXPECT_LT(board.find(R"(player "Asha")"), board.find(R"(player "Rohan")")) << board;

    // The games list after its reply, then after a tick of its countdowns.
    const auto games = output.all.find("Games list\n", overlay);
    const auto ticked = output.all.find("Games list after a tick\n", overlay);
    // Both positions have to exist before one is subtracted from the other to cut out the first
    // printing of the list.
    ASSERT_TRUE(games != std::string::npos && ticked != std::string::npos) << output.all;
    const auto listed = output.all.substr(games, ticked - games);
    // Opened from the offers page's game offer, whose title its header shows.
    for (const char* shown : { R"(gamesPageTitle "  Tap Tap Cricket tournament")", R"(quizTitle "FRUIT SLASH SPRINT")",
             R"(quizTitle "BLOCK STACK BLITZ")", R"(playBtn "PLAY")" })
        EXPECT_NE(listed.find(shown), std::string::npos) << shown << "\n" << listed;
    // Ends before the tournament detail, so the countdown has to be one of the games list's own
    // after its tick.
    const auto afterTick = output.all.substr(ticked, output.all.find("Tournament detail\n", ticked) - ticked);
    EXPECT_TRUE(std::regex_search(afterTick, std::regex(R"(quizTime "Ends in: [0-9]+h:[0-9]{2}m:[0-9]{2}s")"))) << afterTick;

    const auto detail = output.all.find("Tournament detail\n", overlay);
    ASSERT_NE(detail, std::string::npos) << output.all;
    // The three positions below are counted from the start of this text, not from the start of the
    // output, so they can only be used to cut pieces out of it.
    const auto tournament = output.all.substr(detail);
    const auto boardAt = tournament.find("Tournament leaderboard\n");
    const auto historyAt = tournament.find("Tournament history\n");
    const auto playedAt = tournament.find("Tournament game\n");
    ASSERT_TRUE(boardAt != std::string::npos && historyAt != std::string::npos && playedAt != std::string::npos) << tournament;
    const auto card = tournament.substr(0, boardAt);
    const auto popUp = tournament.substr(boardAt, historyAt - boardAt);
    // npos is the largest value a position can have, so this also fails when the user's own row is
    // missing from the pop-up.
    EXPECT_LT(popUp.find(R"(player "Asha")"), popUp.find(R"(player "Rohan")")) << popUp;
    EXPECT_NE(tournament.find(R"(gameTitle "Fruit Slash Sprint")", historyAt), std::string::npos) << tournament;
    // Opened from the games list's first card, which names it.
    for (const char* shown : { R"(tournamentTitle "  Fruit Slash Sprint")", R"(tokens "5000")",
             R"(numberOfPlayersJoined "128/500")", R"(yourRank "#3")",
             R"(chancesLeft "2 Chance(s) Left")", R"(rank "Rank: 2 to 3")", "Play fair." })
        EXPECT_NE(card.find(shown), std::string::npos) << shown << "\n" << card;
    const auto banner = card.find("gameBannerImage");
    ASSERT_NE(banner, std::string::npos) << card;
    // Cuts out just the banner's line. A picture missing from another view of the card is not held
    // against the banner.
    const auto bannerLine = card.substr(banner, card.find('\n', banner) - banner);
    EXPECT_EQ(bannerLine.find("no image"), std::string::npos) << "the banner arrived: " << bannerLine;
    EXPECT_NE(tournament.find("WebView [RuvoGameWebViewVC] bg=#FFFFFF loading", playedAt), std::string::npos) << tournament;
}

// The sample's campaigns end, or start, within days of whenever the demo runs,
// on every screen that counts down to them.
TEST(Demo, NoCountdownRunsBeyondAWeek)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    const struct {
        const char* pattern;
        // How many of the captured unit make a day. The limit is seven times this: 7 where the
        // first number is days, and 168 where it is hours, so "Ends in: 26h:" passes and "Ends in:
        // 200h:" does not.
        int perDay;
    } countdowns[] = {
        { R"((?:Ends|Start) in: (\d+)d:)", 1 }, // the daily offer
        { R"((?:Ends|Start) in: (\d+)h:)", 24 }, // the quiz and games lists
        { R"(quizTime "(\d+):\d\d:\d\d")", 24 }, // the quiz home
        { R"(timerValue "(\d+):\d\d:\d\d:\d\d")", 1 }, // the bonanza leaderboard
    };
    for (const auto& countdown : countdowns) {
        SCOPED_TRACE(countdown.pattern);
        const std::regex pattern(countdown.pattern);
        int shown = 0;
        for (std::sregex_iterator it(output.all.begin(), output.all.end(), pattern), end; it != end; ++it, ++shown)
            EXPECT_LE(std::stoi((*it)[1].str()), 7 * countdown.perDay) << (*it)[0].str();
        // Without this a pattern that matches nothing would pass, as the loop above would have
        // nothing to check. A changed countdown format has to be followed in the table.
        EXPECT_GT(shown, 0) << output.all;
    }
}

TEST(Demo, WritesAPictureOfEachScreenItPrints)
{
    ruvo::test::TempFolder shots;
    // The test makes only the temporary folder; "pictures" inside it is left to the demo. If the
    // demo does not create it, the directory iterator below throws and the test fails.
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR, "--shots", (shots / "pictures").string() });
    EXPECT_EQ(output.status, 0) << output.all;
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(shots / "pictures"))
        written.push_back(entry.path().filename().string());
    // A directory is listed in no particular order. Sorting the names gives the numeric order
    // because the numbers are padded to two digits.
    std::sort(written.begin(), written.end());
    ASSERT_GE(written.size(), 40u);
    // Numbered in the order printed and named after the printed title.
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(written[i]);
        // Index 0 gives "01-", index 8 gives "09-" and index 9 gives "10-".
        const auto prefix = (i < 9 ? "0" : "") + std::to_string(i + 1) + "-";
        ASSERT_TRUE(written[i].starts_with(prefix) && written[i].ends_with(".png"));
        // Drops three characters of number and four of ".png": "01-Offers page.png" has 18, so 11
        // are taken from position 3, which is "Offers page". This counts on two-digit numbers, so
        // up to 99 pictures.
        const auto title = written[i].substr(3, written[i].size() - 7);
        EXPECT_NE(output.all.find("\n" + title + "\n"), std::string::npos);
        std::ifstream file(shots / "pictures" / written[i], std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The whole window at twice its size.
        auto picture = ruvo::graphics::Image::decode(bytes);
        ASSERT_TRUE(picture);
        // 780 by 1688 pixels is a window of 390 by 844 at two pixels per point. A different
        // default window or scale has to be followed here.
        EXPECT_EQ(picture->pixelWidth(), 780);
        EXPECT_EQ(picture->pixelHeight(), 1688);
    }
    EXPECT_EQ(written.front(), "01-Offers page.png");
}

// Over every screen the demo walks, on the sample data at the default window:
// no text cut or over another, nothing past the window's edges, rows as tall
// as their content.
TEST(Demo, EveryScreenItPrintsFitsItsTexts)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR, "--check-layout" });
    EXPECT_EQ(output.status, 0) << output.all;
    // A run that printed no screen would also report no fault, so the walk must be seen to have
    // begun.
    ASSERT_NE(output.all.find("\nOffers page\n"), std::string::npos) << output.all;
    // Each fault under the title of the screen it was found on.
    std::string faults;
    std::string screen;
    const auto lines = linesOf(output.all);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The prefix is 14 characters long, and what follows it is kept. A fault line is tested
        // first, so it is never taken for a title, and it goes to the latest title seen: under
        // "Quiz list" it becomes "Quiz list: ...".
        if (lines[i].starts_with("Layout fault: "))
            faults += screen + ": " + lines[i].substr(14) + "\n";
        else if (titlesAScreen(lines, i))
            screen = lines[i];
    }
    // The faults are collected and reported together, so one failure shows the state of all the
    // screens instead of the first bad one.
    EXPECT_TRUE(faults.empty()) << faults;
}

// A fault fails the walk: the README's demo command is how CI holds the
// screens to their layout. A character no installed font draws (a private-use
// one, in the wallet's currency name) is such a fault.
TEST(Demo, ALayoutFaultEndsTheCheckedWalkWithAFailure)
{
    const auto settingsFile = std::string(RUVO_SOURCE_DIR) + "/settings.example.json";
    const auto settings = nlohmann::json::parse(std::ifstream(settingsFile));
    // The server gets its key and initialization vector from the same settings file the demo is
    // given. The two have to agree, so neither may be changed alone.
    ruvo::sandbox::SandboxServer server({ .dataFolder = RUVO_SANDBOX_DATA_DIR,
        .appDataKey = settings.at("app_data_key").get<std::string>(),
        .appDataIv = settings.at("app_data_iv").get<std::string>() });
    std::string error;
    ASSERT_TRUE(server.start(&error)) << error;
    // In a raw string the backslashes reach the reply unchanged, and the JSON reader joins the two
    // surrogates into one character, U+10FFFD. C++ would not accept them as escapes in an ordinary
    // literal.
    server.script("GET", "/api/v1/web_wallet",
        { 200, R"({"success":true,"wallet_data":[{"balance":250,"reward_type":"Coins \uDBFF\uDFFD"}]})" });

    // Started directly rather than through runDemo: the scripted server has to live alongside the
    // child, and the expected exit status is 1, not 0.
    Subprocess demo({ RUVO_DEMO_EXECUTABLE, "--base-url", server.baseURL(), "--check-layout" },
        { std::string("RUVO_PARTNER_TOKEN=") + secretToken, "RUVO_SETTINGS=" + settingsFile });
    const auto [output, complete] = demo.readToEnd(kWalkLimitSeconds);
    EXPECT_TRUE(complete) << "still walking after " << kWalkLimitSeconds << " s:\n" << output;
    EXPECT_EQ(demo.wait(), 1) << output;
    // Status 1 alone could come from some other failure. The fault line shows that the layout
    // check is what ended the run this way.
    EXPECT_NE(output.find("Layout fault: "), std::string::npos) << output;
    server.stop();
}

TEST(Demo, WalksTheQuizJourneyFromTheListToAPastQuizsLeaderboard)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    // The question and result screens list no texts. They are here to hold their place in the
    // order, and their content is checked by the test that plays the quiz.
    const std::pair<const char*, std::vector<const char*>> steps[] = {
        { "Quiz list", { R"(quizTitle "DAILY BRAIN TEASER")", R"(quizPrize "5000")", R"(quizTitle "WEEKEND MOVIE QUIZ")",
                           R"(quizTime "Ends in: )" } },
        { "Quiz home", { R"(backBtn "DAILY BRAIN TEASER")", R"(playQuizBtn "PLAY QUIZ NOW")", R"(headingTitle "Rankings")",
                           R"(leftTitle "2 to 3")", R"(rightTitle "1000 - 500")", R"(rightTitle "Upto 5000")" } },
        { "Quiz question", {} },
        { "Quiz result", {} },
        { "Quiz home, Leaderboard tab", { "RuvoQuizLeaderboardButtonsCell", R"(firstPlace "Asha V")", R"(userName "Ishaan P")" } },
        { "Quiz history", { R"(quizHistoryTitle "Monday Brain Teaser")", R"(liveLbl "LIVE")", R"(quizHistoryTitle "Weekly Quiz")" } },
        { "Quiz leaderboard", { R"(headingTitle "Weekly Quiz")", R"(firstPlace "Asha V")", R"(prize "Coins")", R"(userName "Ishaan P")" } },
    };
    std::size_t from = 0;
    for (const auto& [title, shown] : steps) {
        const auto at = output.all.find(std::string(title) + "\n", from);
        ASSERT_NE(at, std::string::npos) << title << "\n" << output.all;
        // The screen ends at the next line that begins with "Quiz ", whether that is a title or
        // not. A text shown only on a later quiz screen therefore does not count for this one.
        // With no such line, the rest of the output is taken.
        const auto next = output.all.find("\nQuiz ", at + 1);
        const auto screen = output.all.substr(at, next == std::string::npos ? std::string::npos : next - at);
        for (const char* text : shown)
            EXPECT_NE(screen.find(text), std::string::npos) << title << ": " << text << "\n" << screen;
        from = at + 1;
    }
}

TEST(Demo, OpensTheBonanzaContestAfterTheOffersJourney)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    // If "Daily offer" is missing, the inner search gives npos, the outer one then finds nothing
    // either, and the assertion below stops the test.
    const auto at = output.all.find("Bonanza contest\n", output.all.find("Daily offer\n"));
    ASSERT_NE(at, std::string::npos) << output.all;
    const auto screen = output.all.substr(at);
    // Values are matched with their quotes, so spaces count: the rank is expected with one before
    // its closing quote.
    for (const char* shown : { R"(bonanzaTitle "Monsoon Mega Contest")", R"(leftPrize "1 to 3")",
             R"(rightPrize "500 - 300")", R"(leftPrize "Pay a bill")", R"(rank "Your Rank #5 ")",
             R"(score "120 pts")", "View Full Leaderboard" })
        EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
    EXPECT_TRUE(std::regex_search(screen, std::regex("bonanzaBannerImg[^\n]* image\n"))) << "the banner arrived\n" << screen;
}

TEST(Demo, GoesOnToTheBonanzaLeaderboardAndScoreHistory)
{
    auto output = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    EXPECT_EQ(output.status, 0) << output.all;
    const auto leaderboard = output.all.find("Bonanza leaderboard\n");
    ASSERT_NE(leaderboard, std::string::npos) << output.all;
    const auto history = output.all.find("Bonanza score history\n", leaderboard);
    ASSERT_NE(history, std::string::npos) << output.all;
    const auto board = output.all.substr(leaderboard, history - leaderboard);
    // Days, hours, minutes and seconds, with at least two digits for the days. The values change
    // with the time of the run, so only the form is fixed.
    EXPECT_TRUE(std::regex_search(board, std::regex(R"(timerValue "\d{2,}:\d\d:\d\d:\d\d")"))) << "the clock runs\n" << board;
    EXPECT_NE(board.find(R"(timerTime "Days  Hrs  Mns  Sec")"), std::string::npos) << board;
    for (const char* shown : { R"(firstPlace "Kiran")", R"(rank "#5")", R"(nameValue "Asha")", R"(totalUser "250")" })
        EXPECT_NE(board.find(shown), std::string::npos) << shown << "\n" << board;
    const auto scores = output.all.substr(history);
    EXPECT_NE(scores.find(R"(score "120 Coins")"), std::string::npos) << scores;
    EXPECT_TRUE(std::regex_search(scores, std::regex(R"(score "\+40")"))) << scores;
    // The age is relative to the day of the run, so any number of days or weeks is accepted.
    EXPECT_TRUE(std::regex_search(scores, std::regex(R"(date "\d+ (days|weeks) ago")"))) << scores;
}

namespace {

// One endpoint of an otherwise sound server answers with a reply that cannot
// be read; the screens it feeds cannot go on.
struct BrokenEndpoint {
    const char* method;
    const char* target;
    // Sent with status 200, so the request itself succeeds and the failure lies in reading the
    // reply.
    std::string body;
    // The line that says which part of the walk was not reached.
    const char* notReached;
};

// Names the endpoint in test listings rather than dumping its bytes.
void PrintTo(const BrokenEndpoint& endpoint, std::ostream* out)
{
    *out << endpoint.method << " " << endpoint.target;
}

// Each parameter is one broken endpoint and gets its own server and its own run of the demo.
class DemoAgainstABrokenServer : public ::testing::TestWithParam<BrokenEndpoint> { };

} // namespace

TEST_P(DemoAgainstABrokenServer, EndsWithinTwoMinutesSayingWhatItDidNotReach)
{
    const auto settingsFile = std::string(RUVO_SOURCE_DIR) + "/settings.example.json";
    const auto settings = nlohmann::json::parse(std::ifstream(settingsFile));
    ruvo::sandbox::SandboxServer server({ .dataFolder = RUVO_SANDBOX_DATA_DIR,
        .appDataKey = settings.at("app_data_key").get<std::string>(),
        .appDataIv = settings.at("app_data_iv").get<std::string>() });
    std::string error;
    ASSERT_TRUE(server.start(&error)) << error;
    // Replaces the reply of this one endpoint. It must be in place before the demo starts, as the
    // walk may ask for it at once.
    server.script(GetParam().method, GetParam().target, { 200, GetParam().body });

    Subprocess demo({ RUVO_DEMO_EXECUTABLE, "--base-url", server.baseURL() },
        { std::string("RUVO_PARTNER_TOKEN=") + secretToken, "RUVO_SETTINGS=" + settingsFile });
    // A shorter limit than that of the other runs: a screen that gets no usable reply must be
    // given up, not waited for. The output is asserted complete first, since a cut-off walk says
    // nothing about the lines checked below.
    const auto [output, complete] = demo.readToEnd(120);
    ASSERT_TRUE(complete) << "still walking after two minutes:\n" << output;
    // A part of the walk that is not reached is reported in the output but does not make the demo
    // fail, unlike a layout fault in a checked walk.
    EXPECT_EQ(demo.wait(), 0) << output;
    EXPECT_NE(output.find(std::string(GetParam().notReached) + "\n"), std::string::npos) << output;
    // The walk went on to the screens after the broken one.
    EXPECT_NE(output.find("Stamps\n"), std::string::npos) << output;
    server.stop();
}

// The first reply is cut off in the middle of its object. The second is closed properly but nests
// 200000 arrays, which strains a reader that recurses once per level. The name function knows
// index 0 and "everything else", so a third endpoint needs a name of its own: gtest does not
// accept duplicates.
INSTANTIATE_TEST_SUITE_P(Demo, DemoAgainstABrokenServer,
    ::testing::Values(
        BrokenEndpoint { "POST", "/api/record_score/21", R"({"success":)", "Quiz: no result screen (Submit led nowhere)" },
        BrokenEndpoint { "GET", "/api/v7/ruvo_app_info", std::string(200000, '[') + std::string(200000, ']'),
            "Offers journey: no check-in card to check in on" }),
    [](const ::testing::TestParamInfo<BrokenEndpoint>& info) { return info.index == 0 ? "CutScoreReply" : "DeeplyNestedAppInfo"; });

namespace {

// What a server whose texts are in Hindi, Chinese and Arabic holds: each
// title, name, description and wallet message of `value` in one of them.
void translateTexts(nlohmann::json& value, std::size_t& count)
{
    // They are used in turn by a running count: 0, 1 and 2 take the three texts, and 3 starts
    // again with the first. The caller keeps the count across files, so a file with a single title
    // does not always get the first one.
    static const char* const translations[] = { "दैनिक इनाम जीतें", "每日赢取奖励", "اربح مكافأة اليوم" };
    // Items are references, so the reply is changed in place. Elements of an array come with their
    // index as key, so strings directly in an array stay as they are, while objects in it are
    // entered and searched.
    for (auto& [key, item] : value.items()) {
        if (item.is_string() && (key == "title" || key == "name" || key == "description" || key == "wallet_message"))
            item = translations[count++ % std::size(translations)];
        else if (item.is_structured())
            translateTexts(item, count);
    }
}

} // namespace

// The walk knows each screen by what it is, not by an English title: on a
// server whose titles are translated it reaches every screen it reaches on the
// sample data.
TEST(Demo, ReachesEveryScreenOnAServerWhoseTitlesAreTranslated)
{
    ruvo::test::TempFolder data;
    // Works on a copy, so the sample data that the other tests run on is left as it is.
    std::filesystem::copy(RUVO_SANDBOX_DATA_DIR, data.path(), std::filesystem::copy_options::recursive);
    std::size_t translated = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "api")) {
        if (entry.path().extension() != ".json")
            continue;
        // The reading stream is a temporary that is gone by the end of this statement, so the file
        // is closed before it is opened again and overwritten below.
        auto reply = nlohmann::json::parse(std::ifstream(entry.path()));
        translateTexts(reply, translated);
        std::ofstream(entry.path()) << reply.dump();
    }
    // Guards the comparison: if the keys in the sample data were renamed, nothing would be
    // translated and the two walks would match without proving anything.
    ASSERT_GT(translated, 50u);

    // References suffice here because nothing is looked up in values. The second call adds a run
    // to the cache, and the first reference stays valid.
    const auto& sample = runDemo({ "--data", RUVO_SANDBOX_DATA_DIR });
    const auto& foreign = runDemo({ "--data", data.path().string() });
    EXPECT_EQ(foreign.status, 0) << foreign.all;
    EXPECT_EQ(foreign.all.find("Tap Tap Cricket"), std::string::npos) << "the titles are the server's";
    EXPECT_NE(foreign.all.find("每日赢取奖励"), std::string::npos) << foreign.all;
    // Compares titles and order, not the screens' content, which differs by design. The titles are
    // the demo's own, so translated data does not change them, and a screen that was missed shows
    // up as a shorter list.
    EXPECT_EQ(screenTitles(foreign.all), screenTitles(sample.all)) << foreign.all;
}
