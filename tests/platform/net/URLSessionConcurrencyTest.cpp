#include "support/RawServer.h"
#include "support/Subprocess.h"

#include <ruvo/platform/net/URLSession.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace ruvo;

// The client is what is tested here. The server runs as its own process, with
// the thread sanitizer's reports off: its HTTP library is not built for the
// sanitizer, which then misreads that library's internal synchronisation.
TEST(URLSessionConcurrency, ManyRequestsInFlightEachCompleteExactlyOnce)
{
    test::Subprocess server({ RUVO_SANDBOX_EXECUTABLE, "--port", "0", "--data", RUVO_SANDBOX_DATA_DIR }, { "TSAN_OPTIONS=report_bugs=0" });
    auto address = server.readLine(20);
    ASSERT_TRUE(address);

    constexpr int count = 200;
    std::array<std::atomic<int>, count> calls {};
    std::array<std::string, count> answeredBy;
    std::array<int, count> errors {};
    std::mutex mutex;
    std::condition_variable allDone;
    int done = 0;

    auto pathOf = [](int i) { return "/api/leaderboard_data/tag" + std::to_string(i); };
    std::vector<std::shared_ptr<net::URLSessionDataTask>> tasks;
    for (int i = 0; i < count; ++i) {
        tasks.push_back(net::URLSession::shared().dataTask(net::URLRequest(*net::URL::parse(*address + pathOf(i))),
            [&, i](std::optional<std::string>, std::optional<net::URLResponse> response, std::optional<net::URLError> error) {
                ++calls[i];
                std::lock_guard lock(mutex);
                answeredBy[i] = response ? response->url() : "";
                errors[i] = error ? error->code() : 0;
                ++done;
                allDone.notify_all();
            }));
    }
    // Resumed from several threads, and every tenth cancelled from yet another.
    std::vector<std::thread> starters;
    for (int t = 0; t < 4; ++t) {
        starters.emplace_back([&, t] {
            for (int i = t; i < count; i += 4)
                tasks[i]->resume();
        });
    }
    std::thread canceller([&] {
        for (int i = 0; i < count; i += 10)
            tasks[i]->cancel();
    });
    for (auto& thread : starters)
        thread.join();
    canceller.join();

    std::unique_lock lock(mutex);
    ASSERT_TRUE(allDone.wait_for(lock, std::chrono::seconds(60), [&] { return done == count; })) << done << " of " << count;
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(calls[i], 1) << i;
        if (errors[i] == 0)
            EXPECT_EQ(answeredBy[i], *address + pathOf(i));
        else
            EXPECT_TRUE(i % 10 == 0 && errors[i] == net::URLError::cancelled) << i << ": " << errors[i];
    }
}

// cancel() on one thread while resume() runs on another: whichever comes
// first, the task ends cancelled, and none goes on to wait for its reply.
TEST(URLSessionConcurrency, ACancelAsTheTaskIsResumedIsNeverLost)
{
    // Holds every reply past the test: a task whose cancel was lost would
    // not end.
    auto server = std::make_unique<test::RawServer>(std::vector<test::RawServer::Piece> { { 60, "HTTP/1.1 204 No Content\r\n\r\n" } });
    struct Ends {
        std::atomic<int> all = 0;
        std::atomic<int> cancelled = 0;
    };
    auto ends = std::make_shared<Ends>();
    constexpr int count = 2000;
    std::vector<std::shared_ptr<net::URLSessionDataTask>> tasks;
    for (int i = 0; i < count; ++i) {
        tasks.push_back(net::URLSession::shared().dataTask(net::URLRequest(*net::URL::parse(server->url("/held"))),
            [ends](std::optional<std::string>, std::optional<net::URLResponse>, std::optional<net::URLError> error) {
                if (error && error->code() == net::URLError::cancelled)
                    ++ends->cancelled;
                ++ends->all;
            }));
    }
    // Each task's resume and cancel set off together.
    std::atomic<int> arrivals = 0;
    auto inStep = [&](int i) {
        ++arrivals;
        while (arrivals.load() < 2 * (i + 1))
            std::this_thread::yield();
    };
    std::thread resumer([&] {
        for (int i = 0; i < count; ++i) {
            inStep(i);
            tasks[i]->resume();
        }
    });
    for (int i = 0; i < count; ++i) {
        inStep(i);
        tasks[i]->cancel();
    }
    resumer.join();

    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ends->all < count && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(ends->all, count) << "tasks cancelled but still waiting for their reply";
    EXPECT_EQ(ends->cancelled, count);
    // Cuts what still waits, so that nothing of this test runs on.
    server.reset();
}
