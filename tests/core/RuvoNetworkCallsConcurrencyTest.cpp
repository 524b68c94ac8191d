/*
 * Four sender threads build and send 100 requests to a sandbox process while another thread keeps
 * rewriting the user id and segment. Each completion counts itself under its own number, and the
 * main thread waits for all of them before it stops the rewriting. The test then requires one call
 * per completion, a successful reply to each request and no user id that mixes two values.
 */
#include "core/RuvoNetworkCalls.h"
#include "core/RuvoUtility.h"
#include "support/MainLoop.h"
#include "support/ProcessState.h"
#include "support/Subprocess.h"
#include "support/TempFolder.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace ruvo;

// Requests are built on whatever thread asks (the main thread, completion
// queues) while others change the configuration. The sandbox runs as its own
// process, with the thread sanitizer's reports off (its HTTP library is not
// built for the sanitizer), and checks every app-data header it gets.
TEST(RuvoNetworkCallsConcurrency, RequestsBuiltOnManyThreadsWhileTheConfigurationChanges)
{
    test::ProcessState restored;
    const std::string key = "k4Jq9ZrT2mWx7Lb1Nc8Vd3Fg6Hs0Pa5Y";
    const std::string iv = "Qe2Ru7Ty1Ui6Op3A";
    settings::Settings::shared().set("app_data_key", key);
    settings::Settings::shared().set("app_data_iv", iv);
    test::TempFolder folder;
    store::DefaultsStore::standard().reopen(folder / "defaults.json");
    // Used when the static user id is empty. Forty characters are too long for the usual
    // small-string buffer, so the text lives on the heap, where an unguarded read during a change
    // is most likely to show.
    store::DefaultsStore::standard().setString("ext_userid", std::string(40, 's'));

    test::Subprocess server({ RUVO_SANDBOX_EXECUTABLE, "--port", "0", "--data", RUVO_SANDBOX_DATA_DIR, "--app-data-key",
                                key, "--app-data-iv", iv },
        { "TSAN_OPTIONS=report_bugs=0" });
    // With port 0 the system picks a free port, so the address has to be read from the server's
    // first line. The assertion stands before any thread is started, because returning with a
    // joinable thread would end the process.
    auto address = server.readLine(20);
    ASSERT_TRUE(address);
    Ruvo::MAIN_URL.set(*address + "/api/");

    constexpr int threads = 4;
    constexpr int perThread = 25;
    std::array<std::atomic<int>, threads * perThread> calls {};
    std::atomic<int> succeeded = 0;
    std::atomic<int> tornUserIds = 0;
    std::mutex mutex;
    std::condition_variable allDone;
    int done = 0;

    std::atomic<bool> stop = false;
    std::thread configurer([&] {
        for (int i = 0; !stop; ++i) {
            // Switches between the host's id on even rounds and none on odd ones, so requests fall
            // back to the stored id about half the time.
            Ruvo::RUVO_EXTERNAL_USER_ID.set(i % 2 ? "" : std::string(40, 'h'));
            Ruvo::SEGMENT_ID.set(std::string(40, static_cast<char>('a' + i % 26)));
            std::this_thread::yield();
        }
    });
    std::vector<std::thread> senders;
    for (int t = 0; t < threads; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // Gives every request its own slot: thread 2 with i = 3 uses 2 * 25 + 3 = 53, and
                // the range is 0 to 99.
                const int n = t * perThread + i;
                auto userId = RuvoUtility::makeRequest("GET", Ruvo::MAIN_URL.get() + "offer_counts").value("X-EXT-UID");
                // Only the complete host id or the complete stored id is valid; a mixture, a
                // shortened text or a missing header counts as torn.
                if (userId != std::string(40, 'h') && userId != std::string(40, 's'))
                    ++tornUserIds;
                RuvoNetworkCalls::sendJSONRequest(Ruvo::MAIN_URL.get() + "v1/track_ruvo_event",
                    { { "key", "install" }, { "value", std::to_string(n) } }, "POST", "install", std::to_string(n),
                    [&, n](bool success, std::string data) {
                        ++calls[n];
                        // The sandbox answers a header it cannot decrypt with 400.
                        if (success && nlohmann::json::parse(data, nullptr, false).value("success", false))
                            ++succeeded;
                        // `done` changes under the mutex the waiter holds while it checks, so no
                        // wake-up can be lost.
                        std::lock_guard lock(mutex);
                        ++done;
                        allDone.notify_all();
                    });
            }
        });
    }
    // Joining the senders only means that everything was handed over; the replies are awaited
    // separately below.
    for (auto& sender : senders)
        sender.join();
    {
        std::unique_lock lock(mutex);
        // The time limit turns a lost completion into a failure that prints the count, instead of
        // a test that hangs.
        EXPECT_TRUE(allDone.wait_for(lock, std::chrono::seconds(60), [&] { return done == threads * perThread; }))
            << done;
    }
    stop = true;
    configurer.join();
    // A second call of any completion would have come once every request ended.
    test::settleRequests();
    for (const auto& count : calls)
        EXPECT_EQ(count, 1);
    EXPECT_EQ(succeeded, threads * perThread);
    EXPECT_EQ(tornUserIds, 0);
}
