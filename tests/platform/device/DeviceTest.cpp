/*
 * Checks the identifier and the facts that a Device reports about its machine. The vendor
 * identifier is kept in the DefaultsStore given to the Device, so it lasts as long as that file,
 * while injected facts last until reset(). The interface test reads the real machine, so its
 * outcome depends on where it runs.
 */
#include "support/TempFolder.h"

#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <gtest/gtest.h>

#include <regex>

using namespace ruvo::device;
using ruvo::store::DefaultsStore;
using ruvo::test::TempFolder;

TEST(Device, VendorIdentifierIsMadeOncePerInstallation)
{
    TempFolder folder;
    // An uppercase version 4 UUID: the third group starts with 4 and the fourth with 8, 9, A or B.
    const std::regex uuid("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    std::string first;
    {
        DefaultsStore store(folder / "defaults.json");
        Device device(store);
        first = device.vendorIdentifier();
        EXPECT_TRUE(std::regex_match(first, uuid)) << first;
        EXPECT_EQ(device.vendorIdentifier(), first);
    }
    // The first store and Device are gone by now, so an equal identifier must have been read from
    // the file.
    DefaultsStore reopened(folder / "defaults.json");
    EXPECT_EQ(Device(reopened).vendorIdentifier(), first);

    TempFolder otherInstallation;
    DefaultsStore otherStore(otherInstallation / "defaults.json");
    EXPECT_NE(Device(otherStore).vendorIdentifier(), first);
}

TEST(Device, DefaultsAndInjectedFacts)
{
    TempFolder folder;
    DefaultsStore store(folder / "defaults.json");
    Device device(store);
    // Kept as the measure for reset(), which has to bring back the same time zone.
    auto facts = device.facts();
    EXPECT_EQ(facts.advertisingIdentifier, "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(facts.localeIdentifier, "en_US_POSIX");
    EXPECT_EQ(facts.interfaceIdiom, InterfaceIdiom::phone);
    EXPECT_EQ(static_cast<int>(facts.orientation), 0) << "unknown, in the toolkit's numbering";
    EXPECT_TRUE(std::regex_match(facts.osVersion, std::regex("[0-9]+\\.[0-9]+\\.[0-9]+"))) << facts.osVersion;
    EXPECT_FALSE(facts.timeZoneIdentifier.empty());
    EXPECT_FALSE(facts.bundleIdentifier);

    const std::vector<NetworkInterface> injected {
        { "en0", NetworkInterface::Family::ipv4, "192.0.2.7" },
        { "pdp_ip0", NetworkInterface::Family::ipv6, "2001:db8::7" },
    };
    device.update([&](DeviceFacts& f) {
        f.timeZoneIdentifier = "Asia/Kolkata";
        f.bundleIdentifier = "com.example.host";
        f.networkInterfaces = injected;
        f.orientation = DeviceOrientation::landscapeLeft;
    });
    EXPECT_EQ(device.facts().timeZoneIdentifier, "Asia/Kolkata");
    EXPECT_EQ(static_cast<int>(device.facts().orientation), 3);
    EXPECT_EQ(device.facts().bundleIdentifier, "com.example.host");
    // The injected list is returned instead of the machine's own interfaces.
    EXPECT_EQ(device.networkInterfaces(), injected);

    device.reset();
    EXPECT_EQ(device.facts().timeZoneIdentifier, facts.timeZoneIdentifier);
    EXPECT_FALSE(device.facts().networkInterfaces);
    EXPECT_EQ(device.facts().orientation, DeviceOrientation::unknown);
}

TEST(Device, MachineInterfacesNameTheFirstWiredOrWirelessOneEn0)
{
    auto list = Device::systemNetworkInterfaces();
    int en0Entries = 0;
    for (const auto& entry : list) {
        EXPECT_FALSE(entry.address.empty()) << entry.name;
        if (entry.name == "en0") {
            // An interface may have several entries, one for each address, so more than one en0 is
            // fine.
            ++en0Entries;
            EXPECT_NE(entry.address, "127.0.0.1");
            EXPECT_NE(entry.address, "::1");
        }
        if (entry.address == "127.0.0.1") {
            EXPECT_EQ(entry.name, "lo");
        }
    }
    // Without an en0 the naming cannot be shown, but the address and loopback checks above have
    // already run.
    if (en0Entries == 0)
        GTEST_SKIP() << "this machine has no up wired or wireless interface";
}
