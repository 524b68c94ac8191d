/*
 * Sends a JSON request and turns its outcome into one Reply. The parameters are written first;
 * when that works, the body and headers are added and the task is started, otherwise the task is
 * cancelled, so both ways end in the same completion handler. The shorter overload passes an empty
 * event name and value.
 */
#include "core/RuvoNetworkCalls.h"

#include "core/RuvoUtility.h"

#include <ruvo/platform/json/Writer.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URLSession.h>

#include <algorithm>

namespace ruvo {

bool RuvoNetworkCalls::isInternalEvent(std::string_view eventName)
{
    return std::ranges::find(appDataEventNames, eventName) != appDataEventNames.end();
}

void RuvoNetworkCalls::sendJSONRequest(std::string_view address, const nlohmann::json& parameters,
    std::string_view method, std::string_view eventName, std::string_view eventValue, Reply reply)
{
    const bool isInternal = isInternalEvent(eventName);
    net::URLRequest request(RuvoUtility::requestURL(address), net::URLRequest::defaultTimeout);
    request.setMethod(std::string(method));
    std::string error;
    auto body = json::Writer::pretty(parameters, &error);
    if (body) {
        // Moving the string out leaves the optional engaged, so the later test of body still tells
        // whether the parameters could be written.
        request.setBody(std::move(*body));
        RuvoUtility::addStandardHeaders(request,
            { .sendExternalUserId = false, .eventName = eventName, .eventValue = eventValue, .isInternalEvent = isInternal });
    } else {
        log::debug("request body cannot be written as JSON: " + error);
    }

    auto task = net::URLSession::shared().dataTask(std::move(request),
        [reply = std::move(reply)](std::optional<std::string> data, std::optional<net::URLResponse>,
            std::optional<net::URLError> transportError) {
            if (!reply)
                return;
            // The status is not looked at: a 500 reply with a body gives true, so a caller has to
            // read the outcome from the data, as handleLoginReply does.
            if (data && !transportError)
                reply(true, std::move(*data));
            else
                reply(false, {});
        });
    // Cancelling a task that never started sends nothing and still replies
    // on the completion queue, never on the caller's thread.
    if (body)
        task->resume();
    else
        task->cancel();
}

void RuvoNetworkCalls::sendJSONRequest(std::string_view address, const nlohmann::json& parameters,
    std::string_view method, Reply reply)
{
    sendJSONRequest(address, parameters, method, "", "", std::move(reply));
}

} // namespace ruvo
