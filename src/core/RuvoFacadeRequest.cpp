/*
 * Checks the network and the host's texts, sends the event request and picks who gets its reply.
 * An event given as JSON becomes text first and then takes the same road as a plain one. The
 * checks answer the completion themselves, so a caller that gets false just returns.
 */
#include "core/RuvoFacadeRequest.h"

#include <nlohmann/json.hpp>

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Parse.h>
#include <ruvo/platform/json/Writer.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/HeaderFields.h>
#include <ruvo/platform/text/Unicode.h>

namespace ruvo {

bool RuvoFacadeRequest::connected(const Completion& onComplete)
{
    if (Reachability::isConnectedToNetwork())
        return true;
    if (onComplete)
        onComplete(false);
    return false;
}

bool RuvoFacadeRequest::accepts(std::string_view operation, std::initializer_list<HostText> texts,
    const Completion& onComplete)
{
    for (const auto& text : texts) {
        // The line break test applies only to texts marked as headers; UTF-8 is asked of every
        // text. The first bad text ends the loop, so the completion runs once.
        if (!text::Unicode::isValidUTF8(text.value) || (text.header && net::breaksHeaderLine(text.value))) {
            log::debug(std::string(operation) + ": refused a text that is not UTF-8 or cannot be sent as a header");
            if (onComplete)
                onComplete(false);
            return false;
        }
    }
    return true;
}

bool RuvoFacadeRequest::storeSegmentId(std::string_view operation, const std::string& segmentId)
{
    if (!accepts(operation, { { segmentId, true } }))
        return false;
    Ruvo::SEGMENT_ID.set(segmentId);
    return true;
}

RuvoNetworkCalls::Reply RuvoFacadeRequest::reply(Handler withoutCompletion, CompletionHandler withCompletion,
    const Completion& onComplete)
{
    if (!onComplete)
        return withoutCompletion;
    // The completion is captured by copy because the reply comes after the caller's reference may
    // be gone.
    return [withCompletion, onComplete](bool success, std::string data) { withCompletion(success, data, onComplete); };
}

std::optional<bool> RuvoFacadeRequest::successFlag(const std::string& data)
{
    const auto reply = json::parse(data);
    if (!reply || !reply->is_object())
        return std::nullopt;
    const auto flag = reply->find("success");
    // The type is checked before get: "success": 1 or "success": "true" gives nothing, not true.
    if (flag == reply->end() || !flag->is_boolean())
        return std::nullopt;
    return flag->get<bool>();
}

std::string RuvoFacadeRequest::eventAddress()
{
    // No slash is added, so MAIN_URL has to end with one.
    return Ruvo::MAIN_URL.get() + "v1/track_ruvo_event";
}

void RuvoFacadeRequest::sendEvent(const std::string& key, const std::string& value, const Completion& onComplete)
{
    if (!connected(onComplete))
        return;
    RuvoNetworkCalls::sendJSONRequest(eventAddress(), { { "key", key }, { "value", value } }, "POST", key, value,
        reply(Ruvo::handleEventReply, Ruvo::handleEventReplyWithCompletion, onComplete));
}

void RuvoFacadeRequest::sendEventJSON(const std::string& key, const nlohmann::json& value, const Completion& onComplete)
{
    std::string error;
    auto text = json::Writer::compact(value, &error);
    if (!text) {
        log::debug("event " + key + ": value cannot be written as JSON: " + error);
        if (onComplete)
            onComplete(false);
        return;
    }
    // The JSON goes out as a string inside the request body: {"a":1} becomes the text of "value",
    // not a nested object.
    sendEvent(key, *text, onComplete);
}

} // namespace ruvo
