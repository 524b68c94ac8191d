#include "core/RuvoMessageTable.h"
#include "support/SandboxTest.h"
#include "support/Subprocess.h"
#include "support/TempFolder.h"

#include <ruvo/platform/settings/Settings.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace ruvo;

namespace {

// ThreadSanitizer's runtime does not take its own metadata allocator's lock
// at a fork: a child forked while a thread of its parent held it, as it does
// now and then in a parent kept busy, waits for ever in the runtime's free()
// under exit(), whatever the SDK does. A child has one thread, in which the
// sanitizer has no race to find; the plain and ASan builds run these forks.
constexpr bool forksHangInTheThreadSanitizer =
#if defined(__SANITIZE_THREAD__)
    true;
#else
    false;
#endif

// AddressSanitizer's allocator (GCC 12's) does not take its locks at a fork
// either: a child that allocates, forked while a thread of its parent
// allocated, may wait for ever. A parent kept allocating on every thread
// forks its children in the plain build only.
constexpr bool forksOfABusyParentHangInTheAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

std::size_t occurrences(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A host process (tests/hosts/ExitHost.cpp, ChildHost.cpp) against this
// test's sandbox, with a store of its own. Its output holds any sanitizer
// report, and a sanitizer ends it with a status other than 0.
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

    test::Subprocess startHost(const std::string& mode, std::vector<std::string> environment = {},
        const char* host = RUVO_EXIT_HOST_EXECUTABLE) const
    {
        environment.push_back("RUVO_SETTINGS=" + (m_folder / "settings.json").string());
        return test::Subprocess({ host, mode }, environment);
    }

    test::Subprocess startChildHost(const std::string& mode, std::vector<std::string> environment = {}) const
    {
        return startHost(mode, std::move(environment), RUVO_CHILD_HOST_EXECUTABLE);
    }

    // How many requests the sandbox has received with `part` in their body,
    // of that method and path when given, once `expected` have arrived or
    // half a minute has passed: on a busy machine what a host set off may
    // arrive after the host has ended.
    std::size_t received(std::size_t expected, std::string_view part, std::string_view method = {}, std::string_view path = {})
    {
        auto count = [&] {
            std::size_t found = 0;
            for (const auto& request : sandbox().requests()) {
                found += request.body.find(part) != std::string::npos && (method.empty() || request.method == method)
                    && (path.empty() || request.path == path);
            }
            return found;
        };
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (count() < expected && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return count();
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

// What a host sets off right before it ends reaches the server, however it
// ends: an event, a profile update and a login, then a return from main or
// exit(), from main or from work a completion posted to the main queue, the
// server answering at once or after 1.5 s, within the end's bound (on a busy
// machine they may arrive later, once the host has ended). None is told
// false: a host that retries what failed would send it twice.
TEST_F(ProcessEnd, WhatAHostSetsOffBeforeItEndsReachesTheServer)
{
    const char* ways[] = { "send-then-return", "send-then-exit", "send-then-return-from-follow-up",
        "send-then-exit-from-follow-up" };
    const struct {
        const char* method;
        const char* path;
        const char* sample;
        const char* inBody;
    } sent[] = {
        { "POST", "/api/v1/track_ruvo_event", "api/v1/track_ruvo_event.json", "level_up" },
        { "PUT", "/api/v1/set_user_name", "api/v1/user_attribute.json", "Asha Rao" },
        { "POST", "/api/login_user", "api/login_user.json", "Asha Rao" },
    };
    for (const double delay : { 0.0, 1.5 }) {
        sandbox().clearScripts();
        for (const auto& each : sent) {
            if (delay > 0)
                sandbox().script(each.method, each.path, { .status = 200, .body = sampleReply(each.sample), .delaySeconds = delay });
        }
        for (const char* way : ways) {
            SCOPED_TRACE(std::string(way) + ", the server answering after " + std::to_string(delay) + " s");
            sandbox().clearRequests();
            auto host = startHost(way);
            const auto output = cleanEnd(host);
            EXPECT_EQ(occurrences(output, " told false"), 0u) << output;
            for (const auto& each : sent) {
                EXPECT_EQ(received(1, each.inBody, each.method, each.path), 1u) << each.path << "\n" << output;
            }
        }
    }
}

// Once the end has begun, no completion is called: a host's code run after
// main returned would find its locals and statics gone. The one that runs
// as the end begins finishes, within the bound; those queued behind it, and
// those of replies that land later, are never called; so is none when the
// end is begun by exit() from a completion, which is not one that "still
// runs". Each completion says that it ran and whether a host global was
// still there.
TEST_F(ProcessEnd, NoCompletionIsCalledOnceTheEndHasBegun)
{
    const struct {
        const char* mode;
        double delay;
        // The completion that runs, if any, and what else the host says.
        const char* ran;
        const char* said;
    } cases[] = {
        { "completions-queued-at-return", 0, "a completion ran, the host's state, longer than a short string", nullptr },
        { "completions-count-in-locals", 0.5, nullptr, nullptr },
        { "exit-in-completion", 0, nullptr, "a completion calls exit" },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mode);
        sandbox().clearScripts();
        if (each.delay > 0) {
            sandbox().script("POST", "/api/v1/track_ruvo_event",
                { .status = 200, .body = sampleReply("api/v1/track_ruvo_event.json"), .delaySeconds = each.delay });
        }
        auto host = startHost(each.mode);
        const auto output = cleanEnd(host);
        EXPECT_EQ(occurrences(output, "exit-host: a completion ran"), each.ran ? 1u : 0u) << output;
        for (const char* line : { each.ran, each.said }) {
            if (line) {
                EXPECT_EQ(occurrences(output, line), 1u) << output;
            }
        }
        EXPECT_EQ(output.find("still runs"), std::string::npos) << output;
    }
}

// The host returns from main with the offers page open and two requests on
// their way, the page's and one of its own, whose replies are held past the
// end's bound: both are abandoned, said in one line, and neither completion
// runs (the page's would read OpenSSL's state asking for the wallet); the
// replies let land later find nothing to run.
TEST_F(ProcessEnd, RequestsStillOnTheirWayAfterTheBoundAreAbandoned)
{
    sandbox().script("GET", "/api/v7/ruvo_app_info",
        { .status = 200, .body = sampleReply("api/v7/ruvo_app_info.json"), .heldUntil = "ending" });
    sandbox().script("GET", "/api/offer_counts",
        { .status = 200, .body = sampleReply("api/offer_counts.json"), .heldUntil = "ending" });
    auto host = startHost("reply-after-exit");
    std::string output;
    std::optional<std::string> line;
    while ((line = host.readLine(60)) && *line != "ending")
        output += *line + "\n";
    ASSERT_TRUE(line) << "the host never ended: " << output;
    sandbox().release("ending");
    output += cleanEnd(host);
    EXPECT_EQ(occurrences(output, "exit-host: the host's completion ran"), 0u) << output;
    EXPECT_EQ(occurrences(output, "URL session: the process is ending: 2 requests still on their way are abandoned"), 1u)
        << output;
}

// Wherever a request is set off as the process ends, it is sent or refused
// at once. Set off before the end begins (a thread_local of the main thread
// or a thread's destructor registered after the SDK's first use, which go
// first), it reaches the server, and its completion is not called unless the
// reply came before the end began. Set off after (an exit handler, a
// static's destructor, a completion that runs as the end begins, the
// process's first request), it is refused: one console line, nothing sent,
// its completion false at once on the calling thread. The host's threads
// after the main thread's end: see below.
TEST_F(ProcessEnd, EveryRequestSetOffAsTheProcessEndsIsSentOrRefusedAtOnce)
{
    const struct {
        const char* mode;
        bool beforeTheEnd;
        const char* alsoSaid;
    } cases[] = {
        { "thread-local-at-exit", true, nullptr },
        { "thread-destructor-at-exit", true, nullptr },
        { "atexit-before-first-use", false, nullptr },
        { "atexit-after-first-use", false, nullptr },
        // A host global made before main, and a singleton made after the
        // SDK's first request.
        { "event-at-exit", false, nullptr },
        { "singleton-at-exit", false, nullptr },
        { "first-request-at-exit", false, nullptr },
        { "request-from-completion", false, "the completion finished" },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mode);
        sandbox().clearRequests();
        auto host = startHost(each.mode);
        const auto output = cleanEnd(host);
        EXPECT_EQ(output.find("still runs"), std::string::npos) << output;
        if (each.alsoSaid) {
            EXPECT_EQ(occurrences(output, each.alsoSaid), 1u) << output;
        }
        const auto appClosed = received(each.beforeTheEnd ? 1 : 0, "app_closed");
        if (each.beforeTheEnd) {
            // Answered before the end began, or never told.
            EXPECT_EQ(occurrences(output, "exit-host: app_closed "), occurrences(output, "exit-host: app_closed sent on another thread"))
                << output;
            EXPECT_LE(occurrences(output, "exit-host: app_closed "), 1u) << output;
            EXPECT_EQ(appClosed, 1u) << output;
            continue;
        }
        EXPECT_EQ(occurrences(output, "exit-host: app_closed "), 1u) << output;
        EXPECT_EQ(occurrences(output, "the process is ending: POST /api/v1/track_ruvo_event not sent"), 1u) << output;
        EXPECT_EQ(occurrences(output, "exit-host: app_closed not sent on the calling thread"), 1u) << output;
        EXPECT_EQ(appClosed, 0u) << output;
    }
}

// A completion that never returns, for it waits for the main thread (a
// synchronous hop to the UI thread, or the host's logger whose lock the
// exiting thread holds), holds the process's end for a bounded moment, said
// on the console; the process then ends. The line is written once that wait
// has given up; an end that waits for the completion for ever never ends,
// which the limit of cleanEnd catches (a minute: the wait is two seconds).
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
        auto host = startHost(each.mode);
        const auto output = cleanEnd(host, each.status);
        EXPECT_EQ(occurrences(output, "URL session: the process is ending: a completion still runs"), 1u) << output;
        EXPECT_EQ(output.find(each.neverSaid), std::string::npos) << output;
    }
}

// The end leaves a completion that outlives its wait to finish on its own
// thread: until it returns, that thread is still the session's queue.
TEST_F(ProcessEnd, ACompletionLeftByTheEndIsStillOnTheSessionsQueue)
{
    auto host = startHost("completion-outlives-end");
    const auto output = cleanEnd(host);
    EXPECT_EQ(occurrences(output, "URL session: the process is ending: a completion still runs"), 1u) << output;
    EXPECT_EQ(occurrences(output, "exit-host: the completion was told it is not on the session's queue 0 times"), 1u)
        << output;
}

// A child forked while the SDK works, whose exec fails and which calls exit()
// as such a child does, ends at once: it waits for none of its parent's
// threads, which it does not have, and takes no lock one of them held at the
// fork. Counted, not timed: each child says how often it gave up its core to
// wait during exit() (a lock, a condition, a sleep), which a busy machine
// does not change; a child that hangs is killed after half a minute and no
// more are forked.
TEST_F(ProcessEnd, AForkedChildEndsAtOnce)
{
    if (forksHangInTheThreadSanitizer)
        GTEST_SKIP() << "a child forked from a busy parent may hang in the thread sanitizer's own runtime";
    // LeakSanitizer's work as a forked child ends is left out: it finds the
    // parent's threads in its books, cannot stop them, reports what they held
    // as leaked and may hang.
    auto host = startHost("fork-children", { withOption("ASAN_OPTIONS", "detect_leaks=0") });
    const auto output = cleanEnd(host, 0, 120);
    EXPECT_EQ(occurrences(output, "exit-host: children ended 20\n"), 1u) << output;
    EXPECT_EQ(occurrences(output, "exit-host child: waits in exit 0\n"), 20u) << output;
    EXPECT_EQ(output.find("still runs as the process ends"), std::string::npos) << output;
}

// The table of operations the child host calls is every public operation
// of the facade: each one a host reaches by name, and the static ones.
TEST_F(ProcessEnd, TheChildHostsTableHoldsEveryOperation)
{
    auto host = startChildHost("operations");
    const auto output = cleanEnd(host);
    std::set<std::string> listed;
    const std::string prefix = "child-host: operation ";
    for (auto at = output.find(prefix); at != std::string::npos; at = output.find(prefix, at + 1))
        listed.insert(output.substr(at + prefix.size(), output.find('\n', at) - at - prefix.size()));
    for (const auto& entry : RuvoMessageTable::shared().entries())
        EXPECT_TRUE(listed.contains(entry.name)) << entry.name;
    for (const char* name : { "perform", "PRODUCTION_URL", "STAGE_URL", "handleEventReply", "handleEventReplyWithCompletion",
             "handleUserReply", "handleUserReplyWithCompletion", "handleLoginReply" })
        EXPECT_TRUE(listed.contains(name)) << name;
}

// A child forked while the SDK is in use calls every public operation of the
// facade, and each is refused at once: its completion false before it
// returns, on the child's thread, a getter's failure result, nothing waited
// for, whatever a thread of the parent was doing at the fork: holding every
// lock of the configuration and the console's, or calling that operation
// flat out (children forked for every operation in turn). A child that
// hangs is killed after half a minute, and named.
TEST_F(ProcessEnd, AForkedChildsCallsAreRefusedAtOnceWhateverItsParentHeld)
{
    if (forksHangInTheThreadSanitizer)
        GTEST_SKIP() << "a child forked from a busy parent may hang in the thread sanitizer's own runtime";
    auto host = startChildHost("fork-while-locked", { withOption("ASAN_OPTIONS", "detect_leaks=0") });
    const auto output = cleanEnd(host, 0, 120);
    EXPECT_EQ(occurrences(output, "a child forked with every lock held refused every call at once: yes"), 1u) << output;
}

TEST_F(ProcessEnd, AForkedChildsCallsAreRefusedAtOnceWhateverItsParentDid)
{
    if (forksHangInTheThreadSanitizer || forksOfABusyParentHangInTheAddressSanitizer)
        GTEST_SKIP() << "a child forked from a busy parent may hang in the sanitizer's own runtime";
    auto host = startChildHost("fork-while-calling");
    const auto output = cleanEnd(host, 0, 1200);
    const auto operations = RuvoMessageTable::shared().entries().size() + 8;
    const auto children = std::to_string(operations * 3);
    EXPECT_EQ(occurrences(output, "child-host: children " + children + ", refused every call at once " + children + "\n"), 1u)
        << output.substr(0, 8000);
}

// A child waits for no lock or static of the SDK's that a thread of its
// parent held or was making at the fork: the settings mark the SDK in use as
// the facade does, so that a child forked while a thread sets them (the SDK
// not otherwise used) is refused its start-up, rather than waiting for their
// lock; a child forked while a thread's first request makes the URL session
// runs the settle loop to its end at once, rather than waiting on the
// session's static. The first request is made once a process: the host runs
// ten times. A child that hangs is killed after half a minute.
TEST_F(ProcessEnd, AForkedChildWaitsForNoLockOrStaticItsParentHeld)
{
    if (forksHangInTheThreadSanitizer)
        GTEST_SKIP() << "a child forked from a busy parent may hang in the thread sanitizer's own runtime";
    const struct {
        const char* mode;
        int runs;
        // The child makes its own run loop and session.
        bool childAllocates;
    } cases[] = {
        { "fork-while-configuring", 1, false },
        { "fork-during-first-request", 10, true },
    };
    for (const auto& each : cases) {
        if (each.childAllocates && forksOfABusyParentHangInTheAddressSanitizer)
            continue;
        for (int run = 0; run < each.runs; ++run) {
            SCOPED_TRACE(std::string(each.mode) + ", run " + std::to_string(run));
            auto host = startChildHost(each.mode);
            const auto output = cleanEnd(host, 0, 120);
            EXPECT_EQ(occurrences(output, ", hung 0\n"), 1u) << output;
            EXPECT_EQ(occurrences(output, "child-host: children 0,"), 0u) << output;
        }
    }
}

// A daemon (fork, a session of its own, fork) whose parent never used the
// SDK starts it as a new process would: its event is sent and answered.
TEST_F(ProcessEnd, ADaemonForkedBeforeTheSDKWasUsedUsesIt)
{
    auto host = startChildHost("daemon");
    const auto output = cleanEnd(host);
    EXPECT_EQ(occurrences(output, "child-host: the daemon's event: sent"), 1u) << output;
    EXPECT_TRUE(sandbox().waitForRequest("POST", "/api/v1/track_ruvo_event", 5));
}

// A program the host starts while the SDK works (connections kept alive,
// requests on their way, a screen drawn, the store written) is handed none
// of the descriptors the SDK opens: nothing more than one started before the
// SDK was used, but libcurl's own pairs of local sockets, which libcurl makes
// without the flag and the SDK leaves as they are.
TEST_F(ProcessEnd, AProgramStartedWhileTheSDKWorksIsHandedNoneOfTheDescriptorsItOpens)
{
    auto host = startChildHost("spawn");
    const auto output = cleanEnd(host);
    EXPECT_EQ(occurrences(output, "child-host: a program started while the SDK works is handed 0 more but local sockets\n"), 1u)
        << output;
}

// The README's settle loop, run by a host global's destructor with requests
// on their way, ends at once: as main returns, a request that will never
// complete is settled; in a child forked then, whose exec failed, so is a
// request of its parent's, which no thread of the child will complete. The
// loop finds the session idle as it begins, so it waits for nothing.
TEST_F(ProcessEnd, ASettleLoopAtTheEndEndsAtOnce)
{
    const struct {
        const char* mode;
        const char* who;
        const char* alsoSaid;
    } cases[] = {
        { "settle-at-exit", "exit-host", nullptr },
        { "settle-in-forked-child", "exit-host child", "exit-host: the child ended with 127" },
    };
    sandbox().script("POST", "/api/v1/track_ruvo_event", { .status = 200, .body = "{}", .heldUntil = "never" });
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mode);
        auto host = startHost(each.mode,
            { withOption("ASAN_OPTIONS", "detect_leaks=0"), withOption("TSAN_OPTIONS", "atexit_sleep_ms=0") });
        const auto output = cleanEnd(host);
        EXPECT_EQ(occurrences(output, std::string(each.who) + ": idle as the settle began: yes"), 1u) << output;
        EXPECT_EQ(occurrences(output, std::string(each.who) + ": settled"), 1u) << output;
        if (each.alsoSaid) {
            EXPECT_EQ(occurrences(output, each.alsoSaid), 1u) << output;
        }
    }
    sandbox().release("never");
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

// Main ends its own thread (pthread_exit) while two host threads send: the
// SDK ends with the main thread, said in one line. Every event set off
// before reaches the server (those the end caught on their way, whose
// completions are never called, too), and every one sent later is refused
// with false, said in a few lines, none failed silently as offline (the
// route tables under /proc/net are the main thread's, gone with it); the
// SDK's threads end within the end's bound, and the process with the host's
// last thread.
TEST_F(ProcessEnd, MainEndingItsThreadWhileHostThreadsSendEndsTheSDKWithALine)
{
    auto host = startHost("pthread-exit-main");
    const auto output = cleanEnd(host);
    EXPECT_EQ(occurrences(output, "URL session: the main thread has ended: "), occurrences(output, "URL session:"))
        << output.substr(0, 4000);
    EXPECT_EQ(occurrences(output, "none is sent from now on"), 1u) << output.substr(0, 4000);
    EXPECT_EQ(occurrences(output, "exit-host: a request on the session once the main thread has ended failed with: "
                                  "the main thread has ended\n"),
        1u)
        << output.substr(0, 4000);
    EXPECT_EQ(occurrences(output, "not sent, nor named"), 1u) << output.substr(0, 4000);
    EXPECT_LE(occurrences(output, "URL session:"), 12u) << output.substr(0, 4000);
    const std::string thread = "exit-host: a host thread sent ";
    ASSERT_EQ(occurrences(output, thread), 2u) << output.substr(0, 4000);
    std::size_t setOff = 0;
    for (auto at = output.find(thread); at != std::string::npos; at = output.find(thread, at + 1)) {
        int sent = 0;
        int answered = 0;
        int failed = 0;
        ASSERT_EQ(std::sscanf(output.c_str() + at + thread.size(), "%d, answered %d, failed %d", &sent, &answered, &failed), 3)
            << output.substr(at, 200);
        EXPECT_LE(answered, sent) << output.substr(at, 200);
        EXPECT_GE(failed, 31) << output.substr(at, 200);
        setOff += static_cast<std::size_t>(sent - failed);
    }
    EXPECT_EQ(received(setOff, "host_thread"), setOff) << output.substr(0, 4000);
    EXPECT_EQ(occurrences(output, "exit-host: the network reachable once the main thread has ended: yes"), 1u)
        << output.substr(0, 4000);
    EXPECT_EQ(occurrences(output, "exit-host: threads left as the host's last one ends: 0\n"), 1u) << output.substr(0, 4000);
}

// exit() called on a host thread while the main thread shows and draws a
// pop-up: the pictures the drawing keeps for later (tints, shapes, icons)
// outlive the statics the exit destroys, for the main thread draws with them
// until the process is gone. The main thread draws once the exit has
// destroyed every static made since main began; the address sanitizer's
// build reports a picture kept in a destroyed cache.
TEST_F(ProcessEnd, ExitOnAHostThreadLeavesTheDrawingItsPictures)
{
    auto host = startHost("exit-while-drawing");
    cleanEnd(host);
}
