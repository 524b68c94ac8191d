#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace ruvo {

// Requests with a JSON body: events, identity, install tracking and the
// screens' actions.
class RuvoNetworkCalls {
public:
    RuvoNetworkCalls() = delete;

    // Called exactly once, on the URL session's completion queue: (true, the
    // reply's body) whenever a reply arrived, whatever its status; (false, "")
    // when none did or nothing could be sent.
    using Reply = std::function<void(bool success, std::string data)>;

    // The SDK's own event names: the app data of these is marked internal.
    static constexpr std::array<std::string_view, 10> appDataEventNames {
        "set_new_user",
        "set_user",
        "install",
        "app_foreground",
        "app_background",
        "checkin_button_clicked",
        "invite_button_clicked",
        "invite_details_screen_view",
        "offers_screen_open",
        "offers_screen_closed",
    };
    // Exactly one of appDataEventNames: case and blanks count.
    static bool isInternalEvent(std::string_view eventName);

    // Sends `parameters` as an indented JSON body with the standard headers
    // (no X-EXT-UID; the event name and value go into X-App-Data), to
    // `address`: Ruvo::MAIN_URL followed by a relative path. Parameters the
    // JSON writer cannot write (a text that is not UTF-8), or an address that
    // is no URL, send nothing and reply (false, "").
    static void sendJSONRequest(std::string_view address, const nlohmann::json& parameters, std::string_view method,
        std::string_view eventName, std::string_view eventValue, Reply reply);
    // A screen's action: no event in the app data.
    static void sendJSONRequest(std::string_view address, const nlohmann::json& parameters, std::string_view method,
        Reply reply);
};

} // namespace ruvo
