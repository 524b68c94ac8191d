#pragma once

#include <cstdint>
#include <string>

namespace ruvo {

namespace json {
template <class T>
class Fields;
}

// The "reward_popup_data" of a foreground push, a JSON object in a string:
// which pop-up to show and the toast's settings. All five members are
// required, so that a payload of another shape shows nothing.
struct RuvoRewardPopupData {
    std::string show_toast;
    std::string is_scratchable;
    std::string button_text;
    // Milliseconds.
    std::int64_t toast_duration = 0;
    std::string deeplink;

    static void fields(json::Fields<RuvoRewardPopupData>& f);
};

} // namespace ruvo
