#pragma once

#include "core/widgets/LatestRequest.h"

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/json/Decoder.h>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace ruvo {

// How a screen loads its content and posts its actions: GET or POST
// Ruvo::MAIN_URL followed by `path` (RuvoUtility::makeRequest: the standard
// headers) on the shared session; the reply is decoded into `Model` on the
// session's queue, and `done` runs on the main queue with the model, or with
// nothing when no reply came (a transport error, no data) or it did not
// decode (the error goes to the console, the path without its query). The
// screen is held weakly: a screen closed meanwhile is not kept alive, and
// `done` does not run for it. The status code is not examined. Any thread.
class ScreenRequest {
public:
    ScreenRequest() = delete;

    template <json::Record Model, class Screen>
    using Done = std::function<void(Screen& screen, std::optional<Model> reply)>;

    // `received`, when given, runs on the session's queue as soon as a body
    // arrived without a transport error, before it is decoded.
    // The screen is passed weakly (std::weak_ptr(screen)) and only locked on
    // the main queue: a screen is never let go of on the session's queue.
    template <json::Record Model, class Screen>
    static void get(std::weak_ptr<Screen> screen, const std::string& path,
        std::type_identity_t<Done<Model, Screen>> done, std::function<void()> received = {})
    {
        send("GET", path, nullptr, decoding<Model>(path, forScreen<Model>(std::move(screen), std::move(done)), std::move(received)));
    }

    // The same with `body` as the request's indented JSON body. A body the
    // JSON writer refuses (a text that is not UTF-8) sends nothing: a console
    // line, and `done` with no reply.
    template <json::Record Model, class Screen>
    static void post(std::weak_ptr<Screen> screen, const std::string& path, const nlohmann::json& body,
        std::type_identity_t<Done<Model, Screen>> done, std::function<void()> received = {})
    {
        send("POST", path, &body, decoding<Model>(path, forScreen<Model>(std::move(screen), std::move(done)), std::move(received)));
    }

    // What a screen does with the reply to a request it orders among others
    // for one content (a reload at each appearance, a refresh): it returns
    // whether it took the reply as that content. A reply taken is the one
    // shown from then on; a reply kept out of the content (nothing came, a
    // refusal, a reply without what the screen shows) is ordered as a
    // failure, and leaves a reply to an earlier request, still on its way,
    // to be shown when it lands.
    template <json::Record Model, class Screen>
    using Shows = std::function<bool(Screen& screen, std::optional<Model> reply)>;

    // The same for content the screen may ask for again while a reply is on
    // its way, ordered by `requests`: `shows` does not run once a reply to a
    // later request was shown, or once the screen asks for another content.
    // Main thread.
    template <json::Record Model, class Screen>
    static void get(const std::shared_ptr<Screen>& screen, LatestRequest Screen::*requests, const std::string& path,
        std::type_identity_t<Shows<Model, Screen>> shows, std::function<void()> received = {})
    {
        get<Model, Screen>(std::weak_ptr(screen), path, latestOnly<Model>(*screen, requests, std::move(shows)),
            std::move(received));
    }

    // The same for a reply whose effects reach beyond the screen that asked
    // (module-wide state): `done` runs on the main queue whether or not that
    // screen is still there.
    template <json::Record Model>
    static void get(const std::string& path, std::function<void(std::optional<Model> reply)> done,
        std::function<void()> received = {})
    {
        send("GET", path, nullptr, decoding<Model>(path, std::move(done), std::move(received)));
    }

private:
    // Runs on the session's queue with the reply's body, or with nothing
    // after a transport error, without data, or when nothing was sent.
    using BodyHandler = std::function<void(std::optional<std::string> body)>;

    template <json::Record Model, class Screen>
    static Done<Model, Screen> latestOnly(Screen& screen, LatestRequest Screen::*requests, Shows<Model, Screen> shows)
    {
        const auto ticket = (screen.*requests).begin();
        return [requests, ticket, shows = std::move(shows)](Screen& self, std::optional<Model> reply) {
            if ((self.*requests).wants(ticket) && shows(self, std::move(reply)))
                (self.*requests).shown(ticket);
        };
    }

    template <json::Record Model, class Screen>
    static std::function<void(std::optional<Model>)> forScreen(std::weak_ptr<Screen> screen, Done<Model, Screen> done)
    {
        return [weak = std::move(screen), done = std::move(done)](std::optional<Model> reply) {
            if (auto screen = weak.lock())
                done(*screen, std::move(reply));
        };
    }

    // Decodes on the session's queue; `done` runs on the main queue.
    template <json::Record Model>
    static BodyHandler decoding(const std::string& path, std::function<void(std::optional<Model>)> done,
        std::function<void()> received)
    {
        return [path, done = std::move(done), received = std::move(received)](std::optional<std::string> body) {
            std::optional<Model> reply;
            if (body) {
                if (received)
                    received();
                std::string error;
                reply = json::Decoder::decode<Model>(*body, &error);
                if (!reply)
                    logUndecodable(path, error);
            }
            dispatch::MainQueue::async([done, reply = std::move(reply)]() mutable { done(std::move(reply)); });
        };
    }

    static void send(const char* method, const std::string& path, const nlohmann::json* body, BodyHandler handler);
    static void logUndecodable(const std::string& path, const std::string& error);
};

} // namespace ruvo
