/*
 * Races threads over the shared Ruvo object: two over reaching it, eight over writing and reading
 * its texts. The first test covers creation only if nothing earlier in the process called
 * `sharedInstance`.
 */
#include "support/ProcessState.h"

#include <ruvo/Ruvo.h>

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <string>
#include <thread>
#include <vector>

using ruvo::Ruvo;

TEST(RuvoConcurrency, TwoThreadsReachingTheSharedInstanceFirstGetOneObject)
{
    // Holds each thread until both have arrived, so the two calls start as close together as
    // possible.
    std::barrier start(2);
    Ruvo* seen[2] {};
    std::thread first([&] {
        start.arrive_and_wait();
        seen[0] = &Ruvo::sharedInstance();
    });
    std::thread second([&] {
        start.arrive_and_wait();
        seen[1] = &Ruvo::sharedInstance();
    });
    first.join();
    second.join();
    EXPECT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
}

TEST(RuvoConcurrency, StaticsSurviveManyThreadsSettingAndReading)
{
    // Made before the workers start and destroyed after they are joined, so it never overlaps
    // their writes.
    ruvo::test::ProcessState restored(Ruvo::sharedInstance());
    constexpr int threads = 8;
    constexpr int rounds = 2000;
    std::atomic<int> torn = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([t, &torn] {
            auto& ruvo = Ruvo::sharedInstance();
            // Long enough to live outside the string's small buffer.
            const std::string mine(40, static_cast<char>('a' + t));
            for (int i = 0; i < rounds; ++i) {
                Ruvo::MAIN_URL.set(mine);
                ruvo.setSegmentId(mine);
                Ruvo::RUVO_USER_NAME.set(mine);
                ruvo.publicIp.set(mine);
                Ruvo::RUVO_REFERRAL_CODE.modify([&](std::string& value) { value = mine; });
                for (const auto& value : { Ruvo::MAIN_URL.get(), ruvo.getSegmentId(), *Ruvo::RUVO_USER_NAME.get(),
                         ruvo.publicIp.get(), ruvo.getReferralCode() }) {
                    // Any thread's whole value passes, 40 times one letter from 'a' to 'h';
                    // another length or two mixed letters means a torn read.
                    if (value.size() != 40 || value.find_first_not_of(value[0]) != std::string::npos)
                        ++torn;
                }
            }
        });
    }
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(torn, 0);
}
