/*
 * Drives the sandbox server over real HTTP and compares what comes back with scripts, sample files
 * and expected errors. Tests on the fixture reach a running sandbox through sandbox() and url(),
 * and check unscripted replies against sampleFile(), which fills the placeholders by its own code.
 * The plain tests build servers of their own, several through FolderSandbox, because they need
 * special data, options or a start and stop under their control. Scripts, the request log and the
 * position in a sample sequence are state of the server, so tests clear or rewind them between
 * steps.
 */
#include "support/Fetch.h"

#include "support/SandboxTest.h"
#include "support/TempFolder.h"

#include <ruvo/platform/crypto/Aes256Cbc.h>
#include <ruvo/platform/crypto/Base64.h>
#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/text/DateFormatter.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace ruvo;
using sandbox::ScriptedReply;
using test::fetch;
using test::requestFor;

namespace {

// A JSON text of `depth` arrays, one inside the other.
std::string nestedArrays(std::size_t depth)
{
    // A depth of 3 gives "[[[]]]". Nothing recurses here, so 200,000 levels cost only a string of
    // 400,000 characters.
    return std::string(depth, '[') + std::string(depth, ']');
}

// Gives the value of an "X-App-Data" header: the plain text encrypted with the key and IV from the
// settings, then Base64. A case that expects 200 for it holds only while the server decrypts with
// the same pair.
std::string encryptedAppData(std::string_view plain)
{
    auto& settings = settings::Settings::shared();
    auto key = settings.string("app_data_key");
    auto iv = settings.string("app_data_iv");
    crypto::Aes256Cbc cipher(crypto::asBytes(key), crypto::asBytes(iv));
    return crypto::Base64::encode(cipher.encrypt(crypto::asBytes(plain)));
}

} // namespace

class SandboxServerTest : public test::SandboxTest {
protected:
    // A sample reply as the sandbox serves it: its own address for "{{base}}",
    // and for "{{date:OFFSET:ZONE}}" the moment the samples count from moved
    // by OFFSET, written by the platform's formatter in ZONE.
    static nlohmann::json sampleFile(const std::string& relativePath)
    {
        std::ifstream file(std::string(RUVO_SANDBOX_DATA_DIR) + "/" + relativePath);
        std::stringstream read;
        read << file.rdbuf();
        auto text = read.str();
        // The search starts again from the front after each replacement, which ends because the
        // address itself holds no "{{base}}". The 8 is the placeholder's length.
        for (auto at = text.find("{{base}}"); at != std::string::npos; at = text.find("{{base}}"))
            text.replace(at, 8, url(""));
        // Group 1 is the sign, 2 to 4 are days, hours and minutes, 5 is the zone as written, 6 and
        // 7 its hours and minutes. "{{date:+1d2h:+0530}}" gives "+", "1", "2", nothing, "+0530",
        // "+05" and "30".
        static const std::regex date(R"(\{\{date:([+-])(?:(\d+)d)?(?:(\d+)h)?(?:(\d+)m)?:(([+-]\d\d):?(\d\d))\}\})");
        std::string filled;
        // The result grows in a string of its own, because changing the text would invalidate the
        // iterators of the search. This one marks where the part not yet copied begins.
        auto rest = text.cbegin();
        for (std::sregex_iterator it(text.begin(), text.end(), date), end; it != end; ++it) {
            const auto& match = *it;
            // A unit left out of the offset counts as zero.
            auto count = [&](int group) { return match[group].matched ? std::stoi(match[group].str()) : 0; };
            // The sign covers the whole offset, not just its first unit: "-1d6h" is -(24 + 6) =
            // -30 hours.
            const auto offset = (match[1] == "-" ? -1 : 1)
                * (std::chrono::hours(24 * count(2) + count(3)) + std::chrono::minutes(count(4)));
            // The pattern writes no zone. The zone is added from group 5 instead, so "+0530" and
            // "+05:30" each keep the form the sample uses.
            text::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSS");
            formatter.setLocale("en_US_POSIX");
            formatter.setCalendar("gregorian");
            // The name has a colon whichever form the sample uses: both "+0530" and "+05:30"
            // become "GMT+05:30".
            EXPECT_TRUE(formatter.setTimeZone("GMT" + match[6].str() + ":" + match[7].str()));
            filled += std::string(rest, match[0].first) + formatter.format(text::toDate(sampleDatesFrom() + offset)) + match[5].str();
            rest = match[0].second;
        }
        // What follows the last date is still to be copied; without any date that is the whole
        // text.
        return nlohmann::json::parse(filled + std::string(rest, text.cend()));
    }

    net::TransferResult get(const std::string& target, std::vector<net::HeaderField> headers = {})
    {
        auto request = requestFor(url(target));
        for (auto& [name, value] : headers)
            request.addValue(name, value);
        return fetch(request).result;
    }
};

TEST_F(SandboxServerTest, ScriptedSequenceThenItsLastReplyStays)
{
    sandbox().scriptSequence("GET", "/api/v7/ruvo_app_info",
        { { .status = 200, .body = "first" }, { .status = 503, .body = "second" } });
    const std::pair<int, std::string> expected[] = { { 200, "first" }, { 503, "second" }, { 503, "second" } };
    for (const auto& [status, body] : expected) {
        auto result = get("/api/v7/ruvo_app_info");
        EXPECT_EQ(result.response->statusCode(), status);
        EXPECT_EQ(result.data, body);
    }
    // With no script left, the same endpoint answers from its sample file again.
    sandbox().clearScripts();
    EXPECT_EQ(nlohmann::json::parse(*get("/api/v7/ruvo_app_info").data), sampleFile("api/v7/ruvo_app_info.json"));
}

TEST_F(SandboxServerTest, AHeldReplyAnswersWhenReleasedOrWhenTheScriptsAreCleared)
{
    // What the replies brought, in the order they landed; shared with the
    // completions, which may outlive a failed test.
    struct Landed {
        // Guards the bodies, which the completions fill and the test reads and clears.
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::string> bodies;
    };
    auto landed = std::make_shared<Landed>();
    // Starts a request without waiting for its reply, unlike get(), so that two can be under way
    // at once.
    auto send = [landed] {
        auto task = net::URLSession::shared().dataTask(requestFor(url("/api/held")),
            [landed](std::optional<std::string> data, auto, auto) {
                std::lock_guard lock(landed->mutex);
                landed->bodies.push_back(data.value_or("no reply"));
                landed->changed.notify_all();
            });
        task->resume();
        return task;
    };
    // Waits until at least this many replies have landed, or 15 seconds, and returns a copy of
    // what is there. A reply that never comes therefore shows as a failed comparison, not as a
    // hang. Replies that landed before the call count too.
    auto bodies = [landed](std::size_t count) {
        std::unique_lock lock(landed->mutex);
        landed->changed.wait_for(lock, std::chrono::seconds(15), [&] { return landed->bodies.size() >= count; });
        return landed->bodies;
    };

    // The held reply's request goes first, the other one's lands first.
    sandbox().scriptSequence("GET", "/api/held",
        { { .status = 200, .body = "held", .heldUntil = "first" }, { .status = 200, .body = "free" } });
    const auto first = send();
    // The second request may go out only once the first has arrived; otherwise the two could swap
    // places and the second take the held reply.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/held", 15));
    const auto second = send();
    // The later request is answered while the first still waits, so a held reply does not keep
    // others back.
    ASSERT_EQ(bodies(1), std::vector<std::string> { "free" });
    sandbox().release("first");
    EXPECT_EQ(bodies(2), (std::vector<std::string> { "free", "held" }));

    // Released before its request comes, a reply is not held; a reply still
    // held when the scripts are cleared answers then.
    for (const bool releasedFirst : { true, false }) {
        SCOPED_TRACE(releasedFirst);
        sandbox().clearScripts();
        // A request left in the log from an earlier round would satisfy the wait below at once,
        // and the scripts could be cleared before this round's request has arrived.
        sandbox().clearRequests();
        {
            std::lock_guard lock(landed->mutex);
            // Bodies of an earlier round would count towards bodies(1), which would then return
            // without waiting for the new reply.
            landed->bodies.clear();
        }
        sandbox().script("GET", "/api/held", { .status = 200, .body = "held", .heldUntil = "later" });
        if (releasedFirst)
            sandbox().release("later");
        const auto task = send();
        if (!releasedFirst) {
            // The request must have taken its script before the scripts are cleared. Arriving
            // later, it would find none and not get the "held" body.
            ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/held", 15));
            sandbox().clearScripts();
        }
        EXPECT_EQ(bodies(1), std::vector<std::string> { "held" });
    }
}

TEST_F(SandboxServerTest, ASampleSequenceAnswersInOrderKeepsItsLastAndRewinds)
{
    // The app info after a check-in: the first reply with the check-in offer patched.
    auto first = sampleFile("api/v7/ruvo_app_info.json");
    auto checkedIn = first;
    checkedIn["info"]["offers"][0]["checked_in"] = true;
    checkedIn["info"]["offers"][0]["streak"] = 3;
    // Three requests against a sequence of two: the unpatched reply, the patched one, and the
    // patched one again because the last step stays.
    for (const auto& expected : { first, checkedIn, checkedIn })
        EXPECT_EQ(nlohmann::json::parse(*get("/api/v7/ruvo_app_info").data), expected);

    sandbox().script("GET", "/api/v7/ruvo_app_info", { .status = 200, .body = "scripted" });
    EXPECT_EQ(get("/api/v7/ruvo_app_info").data, "scripted");
    sandbox().clearScripts();
    // The sequence goes back to its first step, so the next reply is the app info without the
    // check-in.
    sandbox().rewindSamples();
    EXPECT_EQ(nlohmann::json::parse(*get("/api/v7/ruvo_app_info").data), first);
}

TEST_F(SandboxServerTest, AScriptWithAQueryMatchesOnlyThatQuery)
{
    // The exact script comes first and the one without a query second, so "exact" below also shows
    // that a later, wider script does not take its place.
    sandbox().script("GET", "/api/verify_referral_code?refer_code=AB12", { .status = 200, .body = "exact" });
    sandbox().script("GET", "/api/verify_referral_code", { .status = 200, .body = "any" });
    EXPECT_EQ(get("/api/verify_referral_code?refer_code=AB12").data, "exact");
    EXPECT_EQ(get("/api/verify_referral_code?refer_code=ZZ").data, "any");
    EXPECT_EQ(get("/api/verify_referral_code").data, "any");
}

TEST_F(SandboxServerTest, ScriptedHeadersAndContentType)
{
    sandbox().script("GET", "/api/page", { .status = 200, .body = "<html/>", .headers = { { "Content-Type", "text/html" }, { "X-Trace", "7" } } });
    auto result = get("/api/page");
    EXPECT_EQ(result.response->value("Content-Type"), "text/html");
    EXPECT_EQ(result.response->value("X-Trace"), "7");
}

TEST_F(SandboxServerTest, UnscriptedRequestsGetTheSampleReplyOfTheirEndpoint)
{
    struct Case {
        std::string method;
        std::string target;
        std::string file;
    };
    // The file does not simply follow from the target. "set_display_name" answers with
    // user_attribute.json, a last segment such as "103" does not appear in the file's name, and
    // the prize_type decides between Coins.json and none.json.
    const Case cases[] = {
        { "GET", "/api/v7/ruvo_app_info", "api/v7/ruvo_app_info.json" },
        { "GET", "/api/v1/web_wallet", "api/v1/web_wallet.json" },
        { "POST", "/api/v1/track_ruvo_event", "api/v1/track_ruvo_event.json" },
        { "PUT", "/api/v1/set_display_name", "api/v1/user_attribute.json" },
        { "GET", "/api/verify_referral_code?refer_code=AB12", "api/verify_referral_code.json" },
        { "GET", "/api/get_share_data?offer_id=", "api/get_share_data.json" },
        { "GET", "/api/leaderboard_data/weekly", "api/leaderboard_data.json" },
        { "GET", "/api/wallet_data/", "api/wallet_data.json" },
        { "GET", "/api/checkin", "api/checkin.json" },
        { "GET", "/api/accept_tnc/103", "api/accept_tnc.json" },
        { "GET", "/api/v1/fetch_tournaments", "api/v1/fetch_tournaments.json" },
        { "GET", "/api/web_cash_transactions?page=1&prize_type=Coins", "api/web_cash_transactions/Coins.json" },
        { "GET", "/api/web_cash_transactions?page=1&prize_type=Gold%20Coins", "api/web_cash_transactions/none.json" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method + " " + c.target);
        auto request = requestFor(url(c.target));
        request.setMethod(c.method);
        auto result = fetch(request).result;
        // The body is dereferenced below, so a request without one has to end the test here.
        ASSERT_TRUE(result.data);
        EXPECT_EQ(result.response->statusCode(), 200);
        EXPECT_EQ(result.response->value("Content-Type"), "application/json");
        EXPECT_EQ(nlohmann::json::parse(*result.data), sampleFile(c.file));
    }
}

TEST_F(SandboxServerTest, ServesTheSamplePicturesAndPutsItsAddressIntoReplies)
{
    auto coin = get("/images/coin.png");
    EXPECT_EQ(coin.response->statusCode(), 200);
    EXPECT_EQ(coin.response->value("Content-Type"), "image/png");
    auto picture = graphics::Image::decode(coin.data.value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixelWidth(), 64);
    // A name that does not exist, a path that steps out of the picture folder to a file beside it,
    // and the folder itself.
    for (const char* missing : { "/images/none.png", "/images/../routes.json", "/images/" })
        EXPECT_EQ(get(missing).response->statusCode(), 404) << missing;

    // Every picture the sample replies name is served.
    const auto appInfo = *get("/api/v7/ruvo_app_info").data;
    EXPECT_EQ(appInfo.find("{{base}}"), std::string::npos);
    // Group 1 is the bare file name, from which the loop builds the path it fetches.
    const std::regex address(url("/images/") + R"(([a-z_]+\.png))");
    int pictures = 0;
    // The matches point into the app info text, which has to stay unchanged while the loop runs.
    for (std::sregex_iterator it(appInfo.begin(), appInfo.end(), address), end; it != end; ++it, ++pictures) {
        SCOPED_TRACE((*it)[0].str());
        EXPECT_TRUE(graphics::Image::decode(get("/images/" + (*it)[1].str()).data.value_or("")));
    }
    // The loop passes when it finds no address at all, so this count proves that it had pictures
    // to check.
    EXPECT_GT(pictures, 10);

    // Scripted replies too, but never a picture's bytes.
    sandbox().script("GET", "/api/script", { .status = 200, .body = R"({"a":"{{base}}/x","b":"{{base}}"})" });
    sandbox().script("GET", "/images/raw.png", { .status = 200, .body = "{{base}}", .headers = { { "Content-Type", "image/png" } } });
    EXPECT_EQ(get("/api/script").data, R"({"a":")" + url("/x") + R"(","b":")" + url("") + R"("})");
    EXPECT_EQ(get("/images/raw.png").data, "{{base}}");
}

TEST_F(SandboxServerTest, UnknownEndpointsGet404WithAJSONBody)
{
    // A path without a route, a known path asked with the wrong method, and a path that lacks the
    // last segment: "/api/leaderboard_data/weekly" has a sample, the bare path has none.
    const std::pair<std::string, std::string> cases[] = {
        { "GET", "/api/v9/nothing" },
        { "POST", "/api/v7/ruvo_app_info" },
        { "GET", "/api/leaderboard_data" },
    };
    for (const auto& [method, target] : cases) {
        SCOPED_TRACE(method + " " + target);
        auto request = requestFor(url(target));
        request.setMethod(method);
        auto result = fetch(request).result;
        EXPECT_EQ(result.response->statusCode(), 404);
        auto body = nlohmann::json::parse(*result.data);
        EXPECT_EQ(body["success"], false);
        EXPECT_TRUE(body["message"].is_string());
    }
}

TEST_F(SandboxServerTest, LogsEveryRequestAndWaitsForOne)
{
    auto request = requestFor(url("/api/leaderboard_data/weekly%20top?tag=a%26b"));
    request.setMethod("POST");
    request.addValue("X-Key", "partner-token");
    request.setBody(R"({"a":1})");
    // Taken before the request goes out and from a steady clock, so a change of the system time
    // cannot upset the comparison with its arrival.
    auto before = std::chrono::steady_clock::now();
    fetch(request);

    // Requests are looked up by their decoded path without the query, so "weekly%20top?tag=a%26b"
    // is found as "weekly top". The logged target keeps the text as it was sent.
    auto logged = sandbox().waitForRequest("POST", "/api/leaderboard_data/weekly top", 1);
    ASSERT_TRUE(logged);
    EXPECT_EQ(logged->target, "/api/leaderboard_data/weekly%20top?tag=a%26b");
    // Sent as "X-Key" and looked up as "x-key": the case of a header's name does not matter.
    EXPECT_EQ(logged->header("x-key"), "partner-token");
    EXPECT_EQ(logged->body, R"({"a":1})");
    EXPECT_GE(logged->arrival, before);

    sandbox().clearRequests();
    EXPECT_TRUE(sandbox().requests().empty());
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(sandbox().waitForRequest("POST", "/api/leaderboard_data/weekly top", 0.2));
    // The wait is 200 ms; the 10 ms below that leave room for rounding in the timer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));

    // A request that arrives while a test waits ends the wait.
    std::thread later([this] {
        // Gives the wait below time to begin, so that the request arrives during it.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        get("/api/offer_counts");
    });
    // An EXPECT and not an ASSERT: the thread has to be joined even when the wait fails, because
    // destroying a thread that is still joinable ends the program.
    EXPECT_TRUE(sandbox().waitForRequest("GET", "/api/offer_counts", 10));
    later.join();
}

TEST_F(SandboxServerTest, EchoesTheCallersAddressAsPlainText)
{
    auto result = get("/ip");
    // The address is the loopback one because the test connects from the same machine; the newline
    // belongs to the body.
    EXPECT_EQ(result.data, "127.0.0.1\n");
    EXPECT_EQ(result.response->value("Content-Type"), "text/plain");
}

TEST_F(SandboxServerTest, RejectsAnAppDataHeaderThatDoesNotDecryptToAnObject)
{
    // Find a header whose Base64 holds "+" and "/", which must arrive unchanged.
    std::string valid;
    // The counter changes the plain text and with it the ciphertext, until one result holds both
    // characters. The empty string holds neither, so at least one header is made.
    for (int i = 0; valid.find('+') == std::string::npos || valid.find('/') == std::string::npos; ++i)
        valid = encryptedAppData(R"({"platform":"iOS","n":)" + std::to_string(i) + "}");

    struct Case {
        std::string header;
        int status;
    };
    // An empty header counts as no app data and is accepted. The refused ones fail at different
    // steps: an array instead of an object, text that is not JSON, Base64 of 13 bytes, which is no
    // whole number of 16-byte AES blocks, and text that is not Base64.
    const Case cases[] = {
        { valid, 200 },
        { "", 200 },
        { encryptedAppData("[1,2]"), 400 },
        { encryptedAppData("not json"), 400 },
        { "bm90IGVuY3J5cHRlZA==", 400 },
        { "%%%", 400 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        sandbox().clearRequests();
        auto result = get("/api/offer_counts", { { "X-App-Data", c.header } });
        EXPECT_EQ(result.response->statusCode(), c.status);
        if (c.status == 400) {
            EXPECT_EQ(nlohmann::json::parse(*result.data)["success"], false);
        }
    }
    // The loop has sent the valid header as well. With the log emptied, the app data read below
    // belongs to the request that follows.
    sandbox().clearRequests();
    get("/api/offer_counts", { { "X-App-Data", valid } });
    auto logged = sandbox().waitForRequest("GET", "/api/offer_counts", 1);
    ASSERT_TRUE(logged && logged->appData);
    // The log holds the app data already decrypted, as JSON text.
    EXPECT_EQ(nlohmann::json::parse(*logged->appData)["platform"], "iOS");
}

TEST(SandboxServer, StopEndsRepliesThatAreStillWaiting)
{
    // Delayed for a minute, and held until a release that never comes: a stop
    // that waited for either would still wait when the limit below passes.
    const ScriptedReply waiting[] = { { .status = 200, .body = "", .headers = {}, .delaySeconds = 60 },
        { .status = 200, .body = "", .headers = {}, .delaySeconds = 0, .heldUntil = "never" } };
    for (const auto& reply : waiting) {
        SCOPED_TRACE(reply.heldUntil);
        // The default options name no data folder; such a server still starts and serves scripts.
        sandbox::SandboxServer server({});
        ASSERT_TRUE(server.start());
        server.script("GET", "/slow", reply);
        auto task = net::URLSession::shared().dataTask(test::requestFor(server.baseURL() + "/slow"), [](auto, auto, auto) { });
        task->resume();
        // Without this wait the stop could come before the request, and there would be no waiting
        // reply to end.
        ASSERT_TRUE(server.waitForRequest("GET", "/slow", 30));
        // The stop runs on a thread of its own, so that the test can put a limit on it.
        auto stopped = std::async(std::launch::async, [&server] { server.stop(); });
        // A stop ends at once: the limit only ends a wait for a stop that
        // waits for the reply, which then ends as the reply is let through.
        const bool stops = stopped.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        EXPECT_TRUE(stops);
        if (!stops)
            server.release("never");
        // The other thread uses the server by reference, so it has to be done before the server is
        // destroyed at the end of the round.
        stopped.wait();
        task->cancel();
    }
}

TEST(SandboxServer, StartFailsOnBadDataOrKeys)
{
    struct Case {
        sandbox::SandboxServer::Options options;
        // A part of the expected message, which leaves out the path of the temporary folder.
        std::string error;
    };
    // Sequences whose steps cannot be served.
    test::TempFolder badSequences[3];
    // A sequence without steps, one that begins with a patch and so has nothing to apply it to,
    // and one whose patch fails.
    const char* routes[] = {
        R"({ "GET /a": [] })",
        R"({ "GET /a": [ { "patch": "p.json" } ] })",
        R"({ "GET /a": [ "a.json", { "patch": "p.json" } ] })",
    };
    for (int i = 0; i < 3; ++i) {
        // Each temporary stream closes its file at the end of its statement, so the text is on
        // disk before a server reads it.
        std::ofstream(badSequences[i] / "routes.json") << routes[i];
        std::ofstream(badSequences[i] / "a.json") << R"({ "n": 1 })";
        // A "test" step of a JSON Patch fails the whole patch when the value differs, and here "n"
        // is 1 in a.json, not 2.
        std::ofstream(badSequences[i] / "p.json") << R"([ { "op": "test", "path": "/n", "value": 2 } ])";
    }
    test::TempFolder notAPicture;
    std::ofstream(notAPicture / "routes.json") << "{}";
    std::filesystem::create_directory(notAPicture / "images");
    // The signature of a GIF under a PNG's name: the start has to go by the content, not by the
    // extension.
    std::ofstream(notAPicture / "images" / "coin.png") << "GIF89a";
    // The case with the short key names no data folder and has an IV of 16 characters, so that
    // only the key is left to refuse.
    const Case cases[] = {
        { { .dataFolder = "/nonexistent/ruvo" }, "routes.json" },
        { { .dataFolder = {}, .port = 0, .appDataKey = "short", .appDataIv = "abcdef9876543210" }, "app-data key" },
        { { .dataFolder = badSequences[0].path() }, "naming a file or a sequence" },
        { { .dataFolder = badSequences[1].path() }, "after one" },
        { { .dataFolder = badSequences[2].path() }, "p.json does not apply" },
        { { .dataFolder = notAPicture.path() }, "coin.png is not a PNG picture" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.dataFolder);
        sandbox::SandboxServer server(c.options);
        std::string error;
        EXPECT_FALSE(server.start(&error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// A reply file nested 200,000 levels deep used to crash the start-up: the
// sample loader copied and wrote it one stack frame per level.
TEST(SandboxServer, RefusesADataFileNestedTooDeepToServe)
{
    struct Case {
        const char* name;
        std::string routes;
        std::string reply;
        bool starts;
    };
    // Has to equal the server's own limit. The cases at 512 and 513 levels fix it from both sides,
    // and the error message must name the same number.
    const std::size_t limit = 512;
    const Case cases[] = {
        { "a reply 200,000 deep", R"({ "GET /a": "a.json" })", nestedArrays(200000), false },
        { "routes.json 200,000 deep", R"({ "GET /a": )" + nestedArrays(200000) + "}", "{}", false },
        { "a reply one level too deep", R"({ "GET /a": "a.json" })", nestedArrays(limit + 1), false },
        { "a reply at the limit", R"({ "GET /a": "a.json" })", nestedArrays(limit), true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder data;
        std::ofstream(data / "routes.json") << c.routes;
        std::ofstream(data / "a.json") << c.reply;
        sandbox::SandboxServer server({ .dataFolder = data.path() });
        std::string error;
        EXPECT_EQ(server.start(&error), c.starts);
        if (c.starts) {
            // Compared as text, so the 512 opening and 512 closing brackets must come back exactly
            // as the file has them.
            EXPECT_EQ(fetch(requestFor(server.baseURL() + "/a")).result.data, c.reply);
        } else {
            EXPECT_NE(error.find("is nested more than " + std::to_string(limit) + " levels deep"), std::string::npos) << error;
        }
    }
}

namespace {

// A sandbox on a folder of its own: routes.json and the reply files given.
struct FolderSandbox {
    // Declared before the server and so destroyed after it: the folder lasts as long as the server
    // that reads it.
    test::TempFolder data;
    // Built only in the constructor's body, once the files are written and the folder's path is
    // known. It is not started there; a test calls start() itself and can check a refusal.
    std::optional<sandbox::SandboxServer> server;

    FolderSandbox(const std::vector<std::pair<std::string, std::string>>& files, sandbox::SandboxServer::Options options = {})
    {
        for (const auto& [name, text] : files)
            std::ofstream(data / name) << text;
        // Replaces any folder the given options name; their other settings stay.
        options.dataFolder = data.path();
        server.emplace(std::move(options));
    }

    // A request without a body gives an empty string, which matches none of the replies the tests
    // expect.
    std::string get(const std::string& target) { return fetch(requestFor(server->baseURL() + target)).result.data.value_or(""); }
};

// Reads a timestamp that carries milliseconds and a zone, such as "2024-02-28T22:15:30.250Z".
std::chrono::system_clock::time_point at(const char* timestamp)
{
    text::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss.SSSZZZZ");
    formatter.setTimeZone("UTC");
    formatter.setCalendar("gregorian");
    // The cast brings the parsed moment to the system clock's own unit, which the option and the
    // comparisons use.
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(formatter.parse(timestamp).value());
}

} // namespace

// Each date in the zone and form its reply writes, across a leap day, a
// month's end and midnight; a scripted reply's too, but one that does not read
// stays as written.
TEST(SandboxServer, WritesEachDatePlaceholderFromTheMomentItCountsFrom)
{
    FolderSandbox sandbox({ { "routes.json", R"({ "GET /dates": "dates.json" })" },
                              { "dates.json", R"([ "{{date:+1d:Z}}", "{{date:+2h:+0000}}", "{{date:+2d:+05:30}}",
                                  "{{date:-1d6h:+0530}}", "{{date:+45m:-08:00}}", "{{date:+0m:+00:00}}", "{{base}}/x" ])" } },
        { .datesFrom = at("2024-02-28T22:15:30.250Z") });
    std::string error;
    ASSERT_TRUE(sandbox.server->start(&error)) << error;
    // The third date is 1 March 22:15 UTC after two days, over the leap day, and 2 March 03:45 at
    // +05:30. The fourth goes back 30 hours to 27 February 16:15 UTC, which is 21:45 at +05:30.
    const auto expected = nlohmann::json::array({ "2024-02-29T22:15:30.250Z", "2024-02-29T00:15:30.250+0000",
        "2024-03-02T03:45:30.250+05:30", "2024-02-27T21:45:30.250+0530", "2024-02-28T15:00:30.250-08:00",
        "2024-02-28T22:15:30.250+00:00", sandbox.server->baseURL() + "/x" });
    EXPECT_EQ(nlohmann::json::parse(sandbox.get("/dates")), expected);

    sandbox.server->script("GET", "/scripted", { .status = 200, .body = R"({"a":"{{date:+1d:Z}}","b":"{{date:soon:Z}}"})" });
    EXPECT_EQ(sandbox.get("/scripted"), R"({"a":"2024-02-29T22:15:30.250Z","b":"{{date:soon:Z}}"})");
    sandbox.server->stop();
}

// Without a moment given, the dates count from the start: the demo's
// campaigns end within days of whenever it runs.
TEST(SandboxServer, DatesCountFromItsStartByDefault)
{
    FolderSandbox sandbox({ { "routes.json", R"({ "GET /now": "now.json" })" }, { "now.json", R"(["{{date:+0m:Z}}"])" } });
    // The served date has whole milliseconds. A start at 12.3456 s is written as 12.345, which
    // would lie before an unrounded 12.3455 taken just ahead of it.
    const auto before = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    ASSERT_TRUE(sandbox.server->start());
    // Taken before the fetch, so a date counted from the request instead of the start would come
    // out too late.
    const auto after = std::chrono::system_clock::now();
    const auto served = at(nlohmann::json::parse(sandbox.get("/now")).at(0).get<std::string>().c_str());
    EXPECT_LE(before, served);
    EXPECT_LE(served, after);
    sandbox.server->stop();
}

TEST(SandboxServer, ARouteWithAQueryAnswersOnlyRequestsThatCarryIt)
{
    FolderSandbox sandbox({ { "routes.json", R"({ "GET /logs?currency=Coins": "coins.json",
                                   "GET /logs?currency=Gold Coins&page=1": "gold.json", "GET /logs": "any.json",
                                   "GET /board/*?kind=weekly": "weekly.json", "GET /board/*": "board.json" })" },
        { "coins.json", R"("coins")" }, { "gold.json", R"("gold")" }, { "any.json", R"("any")" },
        { "weekly.json", R"("weekly")" }, { "board.json", R"("board")" } });
    ASSERT_TRUE(sandbox.server->start());
    // A route's query items may come in another order and with further items beside them, but each
    // must be there with its exact value. "Gold%20Coins" without page=1 therefore falls to the
    // plain route, as does "coins" in lower case. The route file writes the space unencoded.
    const std::pair<const char*, const char*> cases[] = {
        { "/logs?currency=Coins", R"("coins")" },
        { "/logs?page=1&currency=Coins", R"("coins")" },
        { "/logs?page=1&currency=Gold%20Coins", R"("gold")" },
        { "/logs?currency=Gold%20Coins", R"("any")" },
        { "/logs?currency=Cash", R"("any")" },
        { "/logs?currency=coins", R"("any")" },
        { "/logs", R"("any")" },
        { "/board/7?kind=weekly", R"("weekly")" },
        { "/board/7?kind=daily", R"("board")" },
    };
    for (const auto& [target, reply] : cases)
        EXPECT_EQ(sandbox.get(target), reply) << target;
    sandbox.server->stop();
}

TEST(SandboxServer, RefusesARouteItCannotMatchOrADateThatDoesNotRead)
{
    struct Case {
        const char* routes;
        const char* reply;
        const char* error;
    };
    // A query item without a value, a unit other than d, h or m, a date without a zone, a zone
    // with a single hour digit, and a placeholder that is never closed. Unlike in a scripted
    // reply, such a date in a data file keeps the server from starting.
    const Case cases[] = {
        { R"({ "GET /a?kind": "a.json" })", "{}", "a query is" },
        { R"({ "GET /a": "a.json" })", R"({ "ends_at": "{{date:+2w:Z}}" })", "{{date:+2w:Z}} does not read" },
        { R"({ "GET /a": "a.json" })", R"({ "ends_at": "{{date:+2d}}" })", "{{date:+2d}} does not read" },
        { R"({ "GET /a": "a.json" })", R"({ "ends_at": "{{date:+2d:+5:30}}" })", "{{date:+2d:+5:30}} does not read" },
        { R"({ "GET /a": "a.json" })", R"({ "ends_at": "{{date:+2d:Z" })", "{{date:+2d:Z" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        FolderSandbox sandbox({ { "routes.json", c.routes }, { "a.json", c.reply } });
        std::string error;
        EXPECT_FALSE(sandbox.server->start(&error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
