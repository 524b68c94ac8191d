/*
 * Gathers facts about the host (system name, kernel version, time zone, network interfaces) and
 * keeps a stable identifier in a defaults store. The facts are detected at construction and again
 * by reset(); between the two, update() may overwrite them, and facts() hands out a copy. One
 * mutex guards the facts and the identifier's read and write. Interfaces are asked of the system
 * on each call unless the facts carry a list of their own.
 */
#include <ruvo/platform/device/Device.h>

#include "platform/store/FileReading.h"

#include <ruvo/platform/store/DefaultsStore.h>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <arpa/inet.h>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <netdb.h>
#include <random>
#include <sys/utsname.h>

namespace ruvo::device {

namespace {

constexpr const char* vendorIdentifierKey = "ruvo_vendor_identifier";

std::string newUuid()
{
    std::random_device source;
    std::array<unsigned char, 16> bytes {};
    // Each draw gives four bytes, lowest first, so four draws fill all sixteen.
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        auto word = source();
        for (std::size_t j = 0; j < 4; ++j)
            bytes[i + j] = static_cast<unsigned char>(word >> (8 * j));
    }
    // The mask keeps the low four random bits: 0xa7 becomes 0x47.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    // 32 hex digits, 4 dashes and the terminating null.
    char text[37];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X",
        bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7],
        bytes[8], bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

// Checks the shape alone: 36 characters, dashes at the four fixed places and hex digits of either
// case elsewhere. The version and variant bits are not looked at.
bool isUuid(const std::string& text)
{
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

std::string hostTimeZone()
{
    // The caller owns the zone that ICU returns, hence the unique_ptr.
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    zone->getID(id);
    std::string text;
    id.toUTF8String(text);
    return text;
}

// "6.1.0-18-amd64" gives "6.1.0"; missing parts are 0.
std::string kernelVersion()
{
    utsname names {};
    if (uname(&names) != 0)
        return "0.0.0";
    unsigned major = 0, minor = 0, patch = 0;
    std::sscanf(names.release, "%u.%u.%u", &major, &minor, &patch);
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

std::string systemName()
{
    utsname names {};
    return uname(&names) == 0 ? names.sysname : "";
}

// Ethernet-type links (wired, and Wi-Fi, which the kernel also reports as
// Ethernet) that are not bridges.
bool isWiredOrWireless(const std::string& name)
{
    const std::filesystem::path link = std::filesystem::path("/sys/class/net") / name;
    const auto type = store::readFile(link / "type");
    std::error_code error;
    // An unreadable type file gives false, and the error_code overload makes a failed lookup count
    // as no bridge instead of throwing.
    return type && std::atoi(type->c_str()) == 1 && !std::filesystem::exists(link / "bridge", error);
}

} // namespace

Device& Device::current()
{
    // Allocated once and never destroyed, so code that runs while statics are being destroyed can
    // still use it.
    static Device* device = new Device(store::DefaultsStore::standard());
    return *device;
}

Device::Device(store::DefaultsStore& store)
    : m_store(store)
    , m_facts(detectedFacts())
{
}

DeviceFacts Device::facts() const
{
    std::lock_guard lock(m_mutex);
    return m_facts;
}

void Device::update(const std::function<void(DeviceFacts&)>& change)
{
    std::lock_guard lock(m_mutex);
    // Runs with the lock held, so no reader sees an edit in progress; keep the callback short and
    // free of calls back into this object.
    change(m_facts);
}

void Device::reset()
{
    // Detected before the lock is taken, so the system lookups don't hold up other callers.
    DeviceFacts detected = detectedFacts();
    std::lock_guard lock(m_mutex);
    m_facts = std::move(detected);
}

std::string Device::vendorIdentifier()
{
    // Held across read and write so that two first calls agree.
    std::lock_guard lock(m_mutex);
    // A stored value of the wrong shape is treated like a missing one and overwritten below.
    if (auto stored = m_store.string(vendorIdentifierKey); stored && isUuid(*stored))
        return *stored;
    std::string made = newUuid();
    m_store.setString(vendorIdentifierKey, made);
    return made;
}

std::vector<NetworkInterface> Device::networkInterfaces() const
{
    {
        std::lock_guard lock(m_mutex);
        // A list in the facts wins over the system's, even an empty one. The lock ends with this
        // block, before the slower system query.
        if (m_facts.networkInterfaces)
            return *m_facts.networkInterfaces;
    }
    return systemNetworkInterfaces();
}

DeviceFacts Device::detectedFacts()
{
    DeviceFacts facts;
    facts.model = systemName();
    facts.timeZoneIdentifier = hostTimeZone();
    facts.osVersion = kernelVersion();
    return facts;
}

std::vector<NetworkInterface> Device::systemNetworkInterfaces()
{
    std::vector<NetworkInterface> list;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return list;
    // Frees the whole list on every way out, exceptions included; the entries below only point
    // into it.
    std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);

    std::string primary;
    for (ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // getifaddrs() may report an interface without an address, which would be dereferenced
        // next.
        if (!entry->ifa_addr || !entry->ifa_name)
            continue;
        int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6)
            continue;
        char host[NI_MAXHOST] = {};
        // getnameinfo() wants the size that belongs to the address family.
        socklen_t length = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        if (getnameinfo(entry->ifa_addr, length, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0)
            continue;
        std::string name = entry->ifa_name;
        // The first interface in system order that is up, not loopback and passes the link check;
        // later candidates keep their own names.
        if (primary.empty() && (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK) && isWiredOrWireless(name))
            primary = name;
        list.push_back({ name, family == AF_INET ? NetworkInterface::Family::ipv4 : NetworkInterface::Family::ipv6, host });
    }

    if (!primary.empty()) {
        // Renaming waits until the list is complete, as the comparison needs the system's name. An
        // interface has one entry per address, so several may change.
        for (auto& entry : list) {
            if (entry.name != primary)
                continue;
            entry.name = "en0";
            // A scoped IPv6 address repeats the interface name after the percent sign:
            // "fe80::1%eth0" becomes "fe80::1%en0".
            if (auto scope = entry.address.find('%'); scope != std::string::npos)
                entry.address = entry.address.substr(0, scope + 1) + "en0";
        }
    }
    return list;
}

} // namespace ruvo::device
