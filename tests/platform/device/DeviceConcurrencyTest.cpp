/*
 * Four threads make the first identifier request on one shared Device; all must get the same
 * identifier, and none of their updates may be lost.
 */
#include "support/TempFolder.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(DeviceConcurrency, FirstVendorIdentifierCallsAgree)
{
    ruvo::test::TempFolder folder;
    ruvo::store::DefaultsStore store(folder / "defaults.json");
    ruvo::device::Device device(store);
    std::vector<std::string> seen(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&, i] {
            // Each thread writes only its own element, so seen needs no lock.
            seen[i] = device.vendorIdentifier();
            device.update([](ruvo::device::DeviceFacts& facts) { facts.statusBarHeight += 1; });
            device.facts();
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (const auto& identifier : seen)
        EXPECT_EQ(identifier, seen[0]);
    // The default height of 47 plus one from each thread.
    EXPECT_EQ(device.facts().statusBarHeight, 47 + 4);
}
