#include "platform/net/URLSession.h"
#include "support/SandboxTest.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace ruvo;

class URLSessionConcurrencyTest : public test::SandboxTest { };

TEST_F(URLSessionConcurrencyTest, ManyRequestsInFlightEachCompleteExactlyOnce)
{
    constexpr int count = 200;
    for (int i = 0; i < count; ++i)
        sandbox().script("GET", "/api/item/" + std::to_string(i), { .status = 200, .body = std::to_string(i), .headers = {}, .delaySeconds = (i % 7) * 0.01 });

    std::array<std::atomic<int>, count> calls {};
    std::array<std::string, count> bodies;
    std::array<int, count> errors {};
    std::mutex mutex;
    std::condition_variable allDone;
    int done = 0;

    std::vector<std::shared_ptr<net::URLSessionDataTask>> tasks;
    for (int i = 0; i < count; ++i) {
        auto url = net::URL::parse(sandbox().baseURL() + "/api/item/" + std::to_string(i));
        tasks.push_back(net::URLSession::shared().dataTask(net::URLRequest(*url),
            [&, i](std::optional<std::string> data, std::optional<net::URLResponse>, std::optional<net::URLError> error) {
                ++calls[i];
                std::lock_guard lock(mutex);
                bodies[i] = data.value_or("");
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
            EXPECT_EQ(bodies[i], std::to_string(i));
        else
            EXPECT_TRUE(i % 10 == 0 && errors[i] == net::URLError::cancelled) << i << ": " << errors[i];
    }
}
