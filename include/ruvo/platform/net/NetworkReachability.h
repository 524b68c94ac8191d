#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ruvo::net {

// Whether there is a network route at all, as 32-bit reachability flags: the
// machine's default route makes the flags "reachable"; no default route gives
// none. No packet is sent. Tests put an override in front of the machine.
class NetworkReachability {
public:
    static constexpr std::uint32_t transientConnection = 1;
    static constexpr std::uint32_t reachable = 2;
    static constexpr std::uint32_t connectionRequired = 4;

    struct Flags {
        bool ok = false; // false: the flags could not be read
        std::uint32_t value = 0;
    };

    // The override when one is set, exactly as given; else the machine's.
    static Flags currentFlags();
    // Reachable without a connection having to be set up first.
    static bool isReachable(Flags flags);
    static bool isReachable() { return isReachable(currentFlags()); }

    static void setOverride(std::optional<Flags> flags);
    static std::optional<Flags> override();

    // Flags from the text of /proc/net/route and /proc/net/ipv6_route (either
    // may be absent): a default route that is up and not a reject route.
    static Flags flagsFromRouteTables(std::optional<std::string_view> ipv4, std::optional<std::string_view> ipv6);
};

} // namespace ruvo::net
