#include "core/widgets/ScreenRequest.h"

#include "core/RuvoUtility.h"
#include "platform/net/URLSession.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void ScreenRequest::send(const std::string& path, std::function<void(std::optional<std::string> body)> body)
{
    auto request = RuvoUtility::makeRequest("GET", Ruvo::MAIN_URL.get() + path);
    auto task = net::URLSession::shared().dataTask(std::move(request),
        [body = std::move(body)](std::optional<std::string> data, std::optional<net::URLResponse>,
            std::optional<net::URLError> error) {
            if (error)
                data.reset();
            body(std::move(data));
        });
    task->resume();
}

} // namespace ruvo
