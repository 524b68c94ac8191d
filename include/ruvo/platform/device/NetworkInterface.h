#pragma once

#include <string>

namespace ruvo::device {

// One address of a network interface, as the interface list gives it.
struct NetworkInterface {
    enum class Family { ipv4, ipv6 };

    std::string name;
    Family family = Family::ipv4;
    std::string address; // numeric form, such as "192.0.2.7" or "fe80::1%en0"

    bool operator==(const NetworkInterface&) const = default;
};

} // namespace ruvo::device
