#pragma once

#include "core/RuvoUtility.h"
#include "core/widgets/ScreenRequest.h"
#include "platform/log/Log.h"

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
    // ordered by `order` as ScreenRequest's. Main thread.
    template <json::Record Model, class Screen>
    static void get(const std::shared_ptr<Screen>& screen, std::type_identity_t<ScreenRequest::Order<Model, Screen>> order,
        const std::string& path, std::type_identity_t<ScreenRequest::Done<Model, Screen>> done)
    {
        auto arrived = std::make_shared<std::atomic<bool>>(false);
        ScreenRequest::get<Model>(screen, std::move(order), path, tracing<Model, Screen>(path, arrived, std::move(done)),
            [arrived] { *arrived = true; });
    }

private:
    template <json::Record Model, class Screen>
    static ScreenRequest::Done<Model, Screen> tracing(const std::string& path,
        std::shared_ptr<std::atomic<bool>> arrived, ScreenRequest::Done<Model, Screen> done)
    {
        return [path, arrived = std::move(arrived), done = std::move(done)](Screen& self, std::optional<Model> reply) {
            if (!reply && !*arrived)
                log::debug(RuvoUtility::withoutQuery(path) + ": no reply");
            done(self, std::move(reply));
        };
    }
};

} // namespace ruvo
