#pragma once

#include <ruvo/platform/device/NetworkInterface.h>
#include <ruvo/platform/graphics/Geometry.h>

#include <optional>
#include <string>
#include <vector>

namespace ruvo::device {

enum class InterfaceIdiom { unspecified, phone, pad };

// How the device is held, with the toolkit's values (1 portrait).
enum class DeviceOrientation { unknown, portrait, portraitUpsideDown, landscapeLeft, landscapeRight, faceUp, faceDown };

// What the host application and its device are. Defaults describe this
// machine where it can tell (time zone, OS version, network) and a phone
// where it cannot (screen); the host sets its own, tests set theirs.
struct DeviceFacts {
    std::string model;
    InterfaceIdiom interfaceIdiom = InterfaceIdiom::phone;
    graphics::Size screenSize { 390, 844 }; // points
    double screenScale = 3;
    double statusBarHeight = 47;
    // Unknown until someone sets it, as the toolkit reports it before the
    // host asks for orientation updates; a screen may force a value.
    DeviceOrientation orientation = DeviceOrientation::unknown;
    std::string timeZoneIdentifier; // an ICU zone id, such as "Asia/Kolkata"
    std::string localeIdentifier = "en_US_POSIX";
    std::string calendarIdentifier = "gregorian";
    std::string osVersion; // major.minor.patch
    std::string advertisingIdentifier = "00000000-0000-0000-0000-000000000000";
    // The host's own; absent until it sets them.
    std::optional<std::string> bundleIdentifier;
    std::optional<std::string> bundleVersion;
    std::optional<std::string> bundleShortVersion;
    // When set, reported instead of the machine's interfaces.
    std::optional<std::vector<NetworkInterface>> networkInterfaces;
};

} // namespace ruvo::device
