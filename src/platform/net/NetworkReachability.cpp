/*
 * Judges from the kernel's routing tables whether the network can be reached, without sending
 * anything. An override, where one is set, answers first; otherwise the IPv4 and IPv6 tables are
 * read as text, and a usable default route in either is enough. The override is state shared by
 * the whole process, read and written under one mutex.
 */
#include <ruvo/platform/net/NetworkReachability.h>

#include "platform/dispatch/ProcessEnd.h"
#include "platform/store/FileReading.h"

#include <mutex>
#include <sstream>
#include <string>

namespace ruvo::net {

namespace {

constexpr unsigned long routeUp = 0x0001;
constexpr unsigned long routeReject = 0x0200;

// Every entry reaches the override first.
std::mutex& overrideMutex()
{
    dispatch::processEnd::markStarted();
    // Allocated once and never deleted, so a thread that still runs while statics are destroyed
    // finds it alive.
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

std::optional<NetworkReachability::Flags>& overrideValue()
{
    static auto* value = new std::optional<NetworkReachability::Flags>;
    return *value;
}

bool usable(unsigned long flags)
{
    // Flags of 0003 pass; 0201 has the up bit but also the reject bit, and fails.
    return (flags & routeUp) && !(flags & routeReject);
}

// Columns: Iface Destination Gateway Flags ...; the first line is a heading.
bool hasIPv4DefaultRoute(std::string_view table)
{
    std::istringstream lines { std::string(table) };
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags;
        // The flags column is hexadecimal, hence base 16. A line with fewer than four fields fails
        // to extract and is passed over before its flags are converted.
        if (fields >> iface >> destination >> gateway >> flags && destination == "00000000"
            && usable(std::stoul(flags, nullptr, 16)))
            return true;
    }
    return false;
}

// Columns: destination, prefix length, source, source prefix, next hop,
// metric, use count, reference count, flags, device.
bool hasIPv6DefaultRoute(std::string_view table)
{
    std::istringstream lines { std::string(table) };
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refs, use, flags, device;
        // A prefix length of 00 with 32 zeros is ::/0, the default route; one on the loopback
        // device does not count.
        if (fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refs >> use >> flags >> device
            && prefix == "00" && destination == std::string(32, '0') && device != "lo"
            && usable(std::stoul(flags, nullptr, 16)))
            return true;
    }
    return false;
}

} // namespace

NetworkReachability::Flags NetworkReachability::currentFlags()
{
    if (auto flags = override())
        return *flags;
    // The calling thread's view: /proc/net is the main thread's, which is
    // gone once that thread has ended while the others go on.
    auto ipv4 = store::readFile("/proc/thread-self/net/route");
    auto ipv6 = store::readFile("/proc/thread-self/net/ipv6_route");
    // Falls back only when both reads gave nothing: one table alone is enough to judge by.
    if (!ipv4 && !ipv6) {
        ipv4 = store::readFile("/proc/net/route");
        ipv6 = store::readFile("/proc/net/ipv6_route");
    }
    return flagsFromRouteTables(ipv4, ipv6);
}

bool NetworkReachability::isReachable(Flags flags)
{
    // Both bits are masked, so a value with connectionRequired set fails even if reachable is set
    // too.
    return flags.ok && (flags.value & (reachable | connectionRequired)) == reachable;
}

// Passing nullopt removes the override, and currentFlags() reads the tables again.
void NetworkReachability::setOverride(std::optional<Flags> flags)
{
    std::lock_guard lock(overrideMutex());
    overrideValue() = flags;
}

std::optional<NetworkReachability::Flags> NetworkReachability::override()
{
    std::lock_guard lock(overrideMutex());
    return overrideValue();
}

NetworkReachability::Flags NetworkReachability::flagsFromRouteTables(std::optional<std::string_view> ipv4, std::optional<std::string_view> ipv6)
{
    // Having no table at all is kept apart from tables without a default route, which give ok =
    // true and a value of 0.
    if (!ipv4 && !ipv6)
        return {};
    bool route = (ipv4 && hasIPv4DefaultRoute(*ipv4)) || (ipv6 && hasIPv6DefaultRoute(*ipv6));
    return { true, route ? reachable : 0 };
}

} // namespace ruvo::net
