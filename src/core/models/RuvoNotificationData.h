#pragma once

#include <ruvo/platform/json/Decoder.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ruvo {

// The in-app pop-up the app-info reply carries. No screen shows it (pop-ups
// come from push payloads), but the reply is only valid with it present.
struct RuvoNotificationData {
    std::optional<std::int64_t> notification_id;
    std::optional<std::string> title;
    std::optional<std::string> message;
    std::optional<std::string> big_image;
    std::optional<std::string> deeplink;
    std::optional<std::int64_t> campaign_id;

    static void fields(json::Fields<RuvoNotificationData>& f)
    {
        f.optional("notification_id", &RuvoNotificationData::notification_id);
        f.optional("title", &RuvoNotificationData::title);
        f.optional("message", &RuvoNotificationData::message);
        f.optional("big_image", &RuvoNotificationData::big_image);
        f.optional("deeplink", &RuvoNotificationData::deeplink);
        f.optional("campaign_id", &RuvoNotificationData::campaign_id);
    }
};

} // namespace ruvo
