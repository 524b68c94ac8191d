/*
 * Shares one store among threads, then one file among stores. In the first test four threads write
 * and read back 25 keys each through a single store, and the file is reopened to find all 100. In
 * the second, two stores rewrite one file while a reader keeps parsing whatever it finds there,
 * until both writers have been joined.
 */
#include "support/TempFolder.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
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
                    // Every thread also reads a key that the first thread writes, so reads can
                    // meet a write of the same key.
                    store.string("k0_0");
                }
            });
        }
        for (auto& thread : threads)
            thread.join();
    }
    // The first store is destroyed by now, so these values can only come from the file.
    DefaultsStore reopened(file);
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 25; ++i)
            EXPECT_EQ(reopened.integer("k" + std::to_string(t) + "_" + std::to_string(i)), i);
    }
}

// Two stores on one file (two processes of one app, say): each write is whole,
// and neither writer spoils the other's.
TEST(DefaultsStoreConcurrency, TwoWritersOnOneFileNeverPublishATornFile)
{
    ruvo::test::TempFolder folder;
    const auto file = folder / "defaults.json";
    ruvo::log::Capture console;
    std::atomic<bool> writing = true;
    std::atomic<int> reads = 0;
    std::atomic<int> torn = 0;
    std::thread reader([&] {
        while (writing) {
            std::ifstream stream(file, std::ios::binary);
            std::string text { std::istreambuf_iterator<char>(stream), {} };
            // Before the first write there is no file and the text is empty, which is not valid
            // JSON. A failed open must therefore not count as torn.
            if (!stream.is_open())
                continue;
            ++reads;
            if (!nlohmann::json::accept(text))
                ++torn;
        }
    });
    std::vector<std::thread> writers;
    for (int w = 0; w < 2; ++w) {
        writers.emplace_back([&file, w] {
            DefaultsStore store(file);
            for (int i = 0; i < 60; ++i)
                store.setString("writer" + std::to_string(w), std::string(100000, static_cast<char>('a' + i % 26)));
        });
    }
    for (auto& writer : writers)
        writer.join();
    writing = false;
    reader.join();

    // With no read at all, zero torn files would prove nothing.
    EXPECT_GT(reads, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(console.lines().empty()) << testing::PrintToString(console.lines());
}
