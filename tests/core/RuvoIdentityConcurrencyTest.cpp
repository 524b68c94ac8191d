/*
 * Loads the shared Ruvo object from four host threads while a fifth thread polls its fields, and
 * checks that completions run once and report success. A sandbox server process answers the
 * requests; the main address and the address lookup are pointed at it before a host thread starts.
 * Completions meet in one counter guarded by a mutex, which the main thread waits on. Push tokens
 * take no completion, so they are followed through the captured console. The reader is stopped
 * after that, and the totals are compared once the remaining requests have settled.
 */
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/Subprocess.h"
#include "support/TempFolder.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace ruvo;

// The host identifies the user from several threads while replies, on the
// session's queue, store logins, push tokens and the install's referral
// code, and another thread reads the configuration. The sandbox runs as its
// own process, with the thread sanitizer's reports off (its HTTP library is
// not built for the sanitizer).
TEST(RuvoIdentityConcurrency, IdentityCallsOnManyThreadsWhileRepliesStoreTheirResults)
{
    test::ProcessState restored;
    const std::string key = "Zx8Kq2Wm4Rt6Yp1Ln3Vb5Hc7Jd9Fg0Sa";
    const std::string iv = "Mn4Bv6Cx8Za1Sd3F";
    auto& settings = settings::Settings::shared();
    settings.set("app_data_key", key);
    settings.set("app_data_iv", iv);
    test::TempFolder folder;
    store::DefaultsStore::standard().reopen(folder / "defaults.json");

    test::Subprocess server({ RUVO_SANDBOX_EXECUTABLE, "--port", "0", "--data", RUVO_SANDBOX_DATA_DIR, "--app-data-key",
                                key, "--app-data-iv", iv },
        { "TSAN_OPTIONS=report_bugs=0" });
    // Port 0 leaves the choice of port to the system, so the address is known when the server
    // prints it. Both URLs below are built from that line.
    auto address = server.readLine(20);
    ASSERT_TRUE(address);
    Ruvo::MAIN_URL.set(*address + "/api/");
    settings.set("ip_echo_url", *address + "/ip");

    constexpr int threads = 4;
    constexpr int perThread = 8;
    constexpr int callsPerRound = 5;
    // 4 threads × 8 rounds × 5 counted calls make 160 completions. The sixth call of a round,
    // sendFcmTokenToServer, takes no completion and is left out.
    constexpr int expected = threads * perThread * callsPerRound;
    std::mutex mutex;
    std::condition_variable allDone;
    int done = 0;
    std::atomic<int> succeeded = 0;
    // Raises succeeded before done, so a waiter that sees done reach 160 under the lock also sees
    // the successes that came with it.
    auto count = [&](bool success) {
        if (success)
            ++succeeded;
        std::lock_guard lock(mutex);
        ++done;
        allDone.notify_all();
    };

    log::Capture console;
    std::atomic<bool> stop = false;
    std::thread reader([&] {
        auto& ruvo = Ruvo::sharedInstance();
        while (!stop) {
            (void)Ruvo::RUVO_USER_NAME.get();
            (void)ruvo.getReferralCode();
            (void)ruvo.publicIp.get();
            (void)store::DefaultsStore::standard().string("Ruvo_User_Id");
            std::this_thread::yield();
        }
    });
    std::vector<std::thread> hosts;
    for (int t = 0; t < threads; ++t) {
        hosts.emplace_back([&, t] {
            auto& ruvo = Ruvo::sharedInstance();
            for (int i = 0; i < perThread; ++i) {
                // Ids such as "u2-5" differ between threads and rounds, so no two rounds identify
                // the same user.
                const std::string id = "u" + std::to_string(t) + "-" + std::to_string(i);
                ruvo.setUser(id, "seg-" + std::to_string(t), count);
                ruvo.setUserName("Name " + id, count);
                ruvo.loginUser(id, "Name " + id, count);
                ruvo.sendEvent("level_up", std::to_string(i), count);
                ruvo.getReferrerLink([&](bool success, std::string) { count(success); });
                ruvo.sendFcmTokenToServer("fcm-" + id);
            }
        });
    }
    for (auto& host : hosts)
        host.join();
    {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(allDone.wait_for(lock, std::chrono::seconds(60), [&] { return done >= expected; })) << done;
    }
    // The push tokens report only to the console.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Nothing signals these replies, so the lines are polled until 4 × 8 = 32 of them match or the
    // deadline passes.
    while (std::ranges::count_if(console.lines(), [](const auto& line) { return line.find("push token reply: success true") != std::string::npos; })
            < threads * perThread
        && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop = true;
    reader.join();
    // A second call of any completion would have come once every request ended.
    test::settleRequests();
    std::lock_guard lock(mutex);
    EXPECT_EQ(done, expected);
    EXPECT_EQ(succeeded, expected);
    // Which thread's token is stored last depends on the interleaving, so the test checks just the
    // prefix they share.
    EXPECT_TRUE(store::DefaultsStore::standard().string("Ruvo_Fcm_Token").value_or("").starts_with("fcm-u"));
}
