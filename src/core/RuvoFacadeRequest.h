#pragma once

#include "core/RuvoNetworkCalls.h"

#include <ruvo/MessageValue.h>

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

// What the facade's event, identity and profile operations share: the
// network check before sending, the choice of reply handler, and the one
// event request behind the host's events, the identity events and the
// install: POST MAIN_URL + "v1/track_ruvo_event" with {"key", "value"}, key
// and value also in the app data.
class RuvoFacadeRequest {
public:
    RuvoFacadeRequest() = delete;

    using Handler = void (*)(bool success, const std::string& data);
    using CompletionHandler = void (*)(bool success, const std::string& data, const Completion& onComplete);

    // False when the network cannot be reached, after onComplete(false) on
    // the caller's thread; the caller then sends nothing.
    static bool connected(const Completion& onComplete);

    // A text the host hands over. Every one ends up in JSON (request bodies,
    // the app data, the store) and must be UTF-8; one that is also sent as a
    // header (a user id, segment id, package name, partner token) must hold
    // no line break or NUL, or every request built afterwards would fail.
    struct HostText {
        std::string_view value;
        bool header = false;
    };
    // False when one of `texts` cannot be sent, after a console line naming
    // the operation (never the value) and onComplete(false) on the caller's
    // thread; the caller then stores and sends nothing.
    static bool accepts(std::string_view operation, std::initializer_list<HostText> texts,
        const Completion& onComplete = {});
    // Stores SEGMENT_ID, unless `segmentId` cannot be sent as a header: then
    // false, after the console line of accepts(), and nothing is stored.
    static bool storeSegmentId(std::string_view operation, const std::string& segmentId);
    // `withCompletion` bound to onComplete; `withoutCompletion` when onComplete is empty.
    static RuvoNetworkCalls::Reply reply(Handler withoutCompletion, CompletionHandler withCompletion,
        const Completion& onComplete);

    // The "success" Boolean of a reply that is a JSON object; nothing for
    // any other reply, or when "success" is missing or not a Boolean.
    static std::optional<bool> successFlag(const std::string& data);

    static std::string eventAddress();
    // Sends when connected; the reply goes to
    // Ruvo::handleEventReplyWithCompletion, or to Ruvo::handleEventReply when
    // onComplete is empty.
    static void sendEvent(const std::string& key, const std::string& value, const Completion& onComplete);
    // The value's compact JSON text as the value, written before the network
    // check. A value the writer refuses (a text that is not UTF-8, a number
    // that is not finite) is logged, nothing is sent and onComplete(false)
    // runs at once.
    static void sendEventJSON(const std::string& key, const nlohmann::json& value, const Completion& onComplete);
};

} // namespace ruvo
