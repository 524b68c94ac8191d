/*
 * Checks the device and user description that RuvoUtility::appData() puts into a request header.
 * The request fixture supplies known device facts and decrypts the value, so the tests compare
 * JSON and not cipher text. They vary the arguments, the static Ruvo values and the device facts,
 * with a virtual clock where the time matters. The choice of the IP address is tested through
 * deviceIPAddress() as well, with interface lists of its own.
 */
#include "RuvoRequestTest.h"

#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/VirtualClock.h>

using namespace ruvo;
using device::DeviceFacts;
using device::InterfaceIdiom;
using device::NetworkInterface;
using ruvo::test::RuvoRequestTest;

class AppData : public RuvoRequestTest { };

TEST_F(AppData, MembersFollowTheArgumentsAndTheFacts)
{
    // 2024-01-01 00:00:00 UTC is 05:30 in India.
    dispatch::VirtualClock clock;
    device::Device::current().update([](DeviceFacts& facts) { facts.timeZoneIdentifier = "Asia/Kolkata"; });
    Ruvo::RUVO_USER_TOKEN.set("tok-3");
    // The result for no event at all, from which the rows below differ. "manufacturer" is a
    // boolean, true for the phone idiom and false for the tablet and the unspecified one;
    // "sdk_version" is the host bundle's short version, "4.2.1".
    const nlohmann::json base {
        { "platform", "iOS" },
        { "device_id", m_vendorIdentifier },
        { "android_id", m_vendorIdentifier },
        { "gaid", advertisingIdentifier },
        { "model", "TestPhone" },
        { "manufacturer", true },
        { "ip", deviceAddress },
        { "datetime", "2024-01-01 05:30:00" },
        { "package_name", bundleIdentifier },
        { "application_version", "0" },
        { "sdk_version", bundleShortVersion },
        { "ext_user_id", "" },
        { "ext_user_token", "tok-3" },
        { "is_internal", false },
    };
    struct Case {
        const char* what;
        std::string eventName;
        std::string eventValue;
        bool isInternal;
        std::function<void()> arrange;
        nlohmann::json changes; // members to set; null removes one
    };
    const Case cases[] = {
        { "no event", "", "", false, [] {}, nlohmann::json::object() },
        { "event name only", "install", "", true, [] {}, { { "event_name", "install" }, { "is_internal", true } } },
        { "event value only", "", "v-1", false, [] {}, { { "event_value", "v-1" } } },
        { "both", "level_up", "7", false, [] {}, { { "event_name", "level_up" }, { "event_value", "7" } } },
        { "package name set by the host", "", "", false, [] { Ruvo::PACKAGE_NAME.set("com.partner.app"); },
            { { "package_name", "com.partner.app" } } },
        { "no package name at all", "", "", false,
            [] { device::Device::current().update([](DeviceFacts& f) { f.bundleIdentifier.reset(); }); },
            { { "package_name", nullptr } } },
        { "no short version", "", "", false,
            [] { device::Device::current().update([](DeviceFacts& f) { f.bundleShortVersion.reset(); }); },
            { { "sdk_version", nullptr } } },
        { "tablet", "", "", false,
            [] { device::Device::current().update([](DeviceFacts& f) { f.interfaceIdiom = InterfaceIdiom::pad; }); },
            { { "manufacturer", false } } },
        { "unspecified idiom", "", "", false,
            [] { device::Device::current().update([](DeviceFacts& f) { f.interfaceIdiom = InterfaceIdiom::unspecified; }); },
            { { "manufacturer", false } } },
        { "no matching interface", "", "", false,
            [] { device::Device::current().update([](DeviceFacts& f) { f.networkInterfaces.emplace(); }); },
            { { "ip", "" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Copied before arrange() changes the facts and put back after the check, so a row that
        // removes the bundle identifier does not affect the next. The package name lies outside
        // the device facts and is cleared separately.
        auto saved = device::Device::current().facts();
        c.arrange();
        auto expected = base;
        for (const auto& [key, value] : c.changes.items()) {
            // A null in the row means that the member must be missing, not that it is sent as
            // null. Without a bundle identifier "package_name" disappears, whereas "ip" without an
            // interface stays as an empty string.
            if (value.is_null())
                expected.erase(key);
            else
                expected[key] = value;
        }
        // Compares the whole object, so an unexpected additional member fails too.
        EXPECT_EQ(decryptAppData(RuvoUtility::appData(c.eventName, c.eventValue, c.isInternal)), expected);
        device::Device::current().update([&](DeviceFacts& f) { f = saved; });
        Ruvo::PACKAGE_NAME.set("");
    }
}

TEST_F(AppData, DatetimeFollowsAChangeOfTheDevicesZone)
{
    // The formatter behind "datetime" is kept between requests: a zone set
    // in between must still reach the next one.
    dispatch::VirtualClock clock;
    // Goes back to the first zone at the end, so the change is seen in both directions. The clock
    // stands still, and the 5 hours 30 minutes come from the zone alone.
    const std::pair<const char*, const char*> zones[] = {
        { "Asia/Kolkata", "2024-01-01 05:30:00" },
        { "UTC", "2024-01-01 00:00:00" },
        { "Asia/Kolkata", "2024-01-01 05:30:00" },
    };
    for (const auto& [zone, datetime] : zones) {
        device::Device::current().update([zone](DeviceFacts& facts) { facts.timeZoneIdentifier = zone; });
        EXPECT_EQ(decryptAppData(RuvoUtility::appData("", "", false))["datetime"], datetime) << zone;
    }
}

TEST_F(AppData, TextThatIsNotUtf8GivesAnEmptyValue)
{
    // The byte FF occurs nowhere in UTF-8. The result is an empty value, not an exception or a
    // header with part of the data.
    EXPECT_EQ(RuvoUtility::appData("bad\xFF", "", false), "");
    // C3 opens a two-byte character whose second byte is missing. With A9 after it, as below, the
    // character is complete and the token comes back unchanged.
    Ruvo::RUVO_USER_TOKEN.set("tok\xC3");
    EXPECT_EQ(RuvoUtility::appData("", "", false), "");
    Ruvo::RUVO_USER_TOKEN.set("tok\xC3\xA9");
    EXPECT_EQ(decryptAppData(RuvoUtility::appData("", "", false))["ext_user_token"], "tok\xC3\xA9");
}

TEST_F(AppData, AddressIsTheLastMatchingInterfaceInListOrder)
{
    using F = NetworkInterface::Family;
    struct Case {
        const char* what;
        std::vector<NetworkInterface> interfaces;
        const char* address;
    };
    const Case cases[] = {
        { "no interfaces", {}, "" },
        { "Wi-Fi IPv4", { { "en0", F::ipv4, "192.0.2.7" } }, "192.0.2.7" },
        { "IPv6 after IPv4 wins", { { "en0", F::ipv4, "192.0.2.7" }, { "en0", F::ipv6, "fe80::1%en0" } },
            "fe80::1%en0" },
        { "cellular after Wi-Fi wins",
            { { "en0", F::ipv4, "192.0.2.7" }, { "en0", F::ipv6, "fe80::1%en0" }, { "pdp_ip0", F::ipv4, "10.1.2.3" } },
            "10.1.2.3" },
        { "en1 is never chosen", { { "en0", F::ipv4, "192.0.2.7" }, { "en1", F::ipv4, "192.0.2.8" } }, "192.0.2.7" },
        { "only en1", { { "en1", F::ipv4, "192.0.2.8" } }, "" },
        { "other names", { { "lo0", F::ipv4, "127.0.0.1" }, { "eth0", F::ipv4, "192.0.2.9" }, { "EN0", F::ipv4, "192.0.2.1" } },
            "" },
        { "every listed name",
            { { "en2", F::ipv4, "a" }, { "en3", F::ipv4, "b" }, { "en4", F::ipv4, "c" }, { "pdp_ip1", F::ipv4, "d" },
                { "pdp_ip2", F::ipv4, "e" }, { "pdp_ip3", F::ipv6, "f" } },
            "f" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the whole list, so the fixture's en0 does not linger. For the row without
        // interfaces the field holds an empty list and is not unset.
        device::Device::current().update([&](DeviceFacts& f) { f.networkInterfaces = c.interfaces; });
        EXPECT_EQ(RuvoUtility::deviceIPAddress(), c.address);
    }
}
