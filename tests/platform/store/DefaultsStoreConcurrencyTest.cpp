#include "platform/store/DefaultsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using ruvo::store::DefaultsStore;

TEST(DefaultsStoreConcurrency, WritersAndReadersOnManyThreads)
{
    ruvo::test::TempFolder folder;
    const auto file = folder / "defaults.json";
    {
        DefaultsStore store(file);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&store, t] {
                for (int i = 0; i < 25; ++i) {
                    std::string key = "k" + std::to_string(t) + "_" + std::to_string(i);
                    store.setInteger(key, i);
                    EXPECT_EQ(store.integer(key), i);
                    store.string("k0_0");
                }
            });
        }
        for (auto& thread : threads)
            thread.join();
    }
    DefaultsStore reopened(file);
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 25; ++i)
            EXPECT_EQ(reopened.integer("k" + std::to_string(t) + "_" + std::to_string(i)), i);
    }
}
