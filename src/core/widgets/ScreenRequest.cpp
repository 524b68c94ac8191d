/*
 * Carries out the requests behind the header's get and post templates, reducing the session's
 * completion to one optional body. A refused body also ends in the handler, by way of a cancelled
 * task, so the caller still gets its answer.
 */
#include "core/widgets/ScreenRequest.h"

#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Writer.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URLSession.h>

namespace ruvo {

void ScreenRequest::send(const char* method, const std::string& path, const nlohmann::json* body, BodyHandler handler)
{
    auto request = RuvoUtility::makeRequest(method, Ruvo::MAIN_URL.get() + path);
    // Empty after the write only if the writer refused the body; moving the string out below
    // leaves the optional engaged, so the later test still holds.
    std::optional<std::string> text;
    if (body) {
        std::string error;
        text = json::Writer::pretty(*body, &error);
        if (!text)
            log::debug(RuvoUtility::withoutQuery(path) + ": request body cannot be written as JSON: " + error);
        else
            request.setBody(std::move(*text));
    }
    auto task = net::URLSession::shared().dataTask(std::move(request),
        [handler = std::move(handler)](std::optional<std::string> data, std::optional<net::URLResponse>,
            std::optional<net::URLError> error) {
            // Bytes that came along with an error are dropped, so a partial reply is not decoded.
            if (error)
                data.reset();
            handler(std::move(data));
        });
    // A task cancelled before it started sends nothing and still completes,
    // with an error, on the session's queue.
    if (body && !text)
        task->cancel();
    else
        task->resume();
}

void ScreenRequest::logUndecodable(const std::string& path, const std::string& error)
{
    log::debug(RuvoUtility::withoutQuery(path) + ": reply does not decode: " + error);
}

} // namespace ruvo
