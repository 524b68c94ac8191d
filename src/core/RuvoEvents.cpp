/*
 * Passes the host's events through the gate to RuvoFacadeRequest and turns the service's reply
 * into one Boolean for the completion. The forms without a completion hand on an empty one, which
 * makes the request use handleEventReply.
 */
#include "core/models/RuvoEvent.h"
#include "core/RuvoFacadeRequest.h"
#include "core/RuvoGate.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void Ruvo::sendEvent(const std::string& key, const std::string& value)
{
    if (RuvoGate::refuses())
        return;
    RuvoFacadeRequest::sendEvent(key, value, {});
}

void Ruvo::sendEvent(const std::string& key, const std::string& value, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    RuvoFacadeRequest::sendEvent(key, value, onComplete);
}

void Ruvo::sendEventWithJson(const std::string& key, const nlohmann::json& value)
{
    if (RuvoGate::refuses())
        return;
    RuvoFacadeRequest::sendEventJSON(key, value, {});
}

void Ruvo::sendEventWithJson(const std::string& key, const nlohmann::json& value, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    RuvoFacadeRequest::sendEventJSON(key, value, onComplete);
}

void Ruvo::handleEventReply(bool, const std::string&)
{
    // An event without a completion has no one to tell: its reply is dropped
    // unread (the reward fields are not acted on in either form).
}

void Ruvo::handleEventReplyWithCompletion(bool success, const std::string& data, const Completion& onComplete)
{
    // The reply comes in later than the send, so the gate is passed again here.
    if (RuvoGate::refuses(onComplete, false))
        return;
    if (!onComplete)
        return;
    if (!success || data.empty()) {
        onComplete(false);
        return;
    }
    auto reply = json::Decoder::decode<RuvoEvent>(data);
    // True needs a body that decodes and whose own flag is set: {"success": false} gives false
    // even when the request itself succeeded.
    onComplete(reply && reply->success);
}

} // namespace ruvo
