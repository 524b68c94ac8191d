#pragma once

#include <string>

namespace ruvo {

// What the host's application was opened for: a link the user followed into
// the app arrives as a browsing-web activity with its web page address.
struct UserActivity {
    static constexpr const char* browsingWeb = "ruvo.activity.browsing-web";

    std::string activityType;
    std::string webpageURL;
};

} // namespace ruvo
