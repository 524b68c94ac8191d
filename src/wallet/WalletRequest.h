#pragma once

#include "core/RuvoUtility.h"
#include "core/widgets/ScreenRequest.h"

#include <ruvo/platform/log/Log.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace ruvo {

// The wallet screens' GET: ScreenRequest::get, plus a console line when no
// reply came at all (a reply that does not decode has its own), so that every
// failed load leaves a trace.
class WalletRequest {
public:
    WalletRequest() = delete;

    template <json::Record Model, class Screen>
    static void get(std::weak_ptr<Screen> screen, const std::string& path,
        std::type_identity_t<ScreenRequest::Done<Model, Screen>> done)
    {
        auto arrived = std::make_shared<std::atomic<bool>>(false);
        ScreenRequest::get<Model>(std::move(screen), path, tracing<Model, Screen>(path, arrived, std::move(done)),
            [arrived] { *arrived = true; });
    }

    // The same for content asked for again while a reply may be on its way,
    // ordered by `requests` as ScreenRequest's. Main thread.
    template <json::Record Model, class Screen>
    static void get(const std::shared_ptr<Screen>& screen, LatestRequest Screen::*requests, const std::string& path,
        std::type_identity_t<ScreenRequest::Shows<Model, Screen>> shows)
    {
        auto arrived = std::make_shared<std::atomic<bool>>(false);
        ScreenRequest::get<Model>(screen, requests, path, tracing<Model, Screen>(path, arrived, std::move(shows)),
            [arrived] { *arrived = true; });
    }

private:
    // `handler` with the console line; it returns what `handler` returns.
    template <json::Record Model, class Screen, class Handler>
    static auto tracing(const std::string& path, std::shared_ptr<std::atomic<bool>> arrived, Handler handler)
    {
        return [path, arrived = std::move(arrived), handler = std::move(handler)](Screen& self, std::optional<Model> reply) {
            if (!reply && !*arrived)
                log::debug(RuvoUtility::withoutQuery(path) + ": no reply");
            return handler(self, std::move(reply));
        };
    }
};

} // namespace ruvo
