#include "core/models/RuvoEvent.h"
#include "core/RuvoUtility.h"
#include "platform/json/Writer.h"
#include "platform/log/Log.h"
#include "platform/net/URLSession.h"
#include "platform/store/DefaultsStore.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

namespace {

constexpr const char* fcmTokenKey = "Ruvo_Fcm_Token";

// The token is kept only once the server took it, so that a token whose
// request failed (offline included) is sent again by the next call.
void handleFcmTokenReply(const std::string& token, std::optional<std::string> data,
    std::optional<net::URLError> error)
{
    if (error) {
        log::debug("push token not sent: " + error->text());
        return;
    }
    if (!data)
        return;
    std::string decodingError;
    auto reply = json::Decoder::decode<RuvoEvent>(*data, &decodingError);
    if (!reply) {
        log::debug("push token reply: " + decodingError);
        return;
    }
    log::debug(std::string("push token reply: success ") + (reply->success ? "true" : "false")
        + (reply->message ? ", message " + *reply->message : ""));
    if (reply->success)
        store::DefaultsStore::standard().setString(fcmTokenKey, token);
}

// No network check: the session itself fails the request offline.
void sendFcmTokenRequest(const std::string& token)
{
    auto request = RuvoUtility::makeRequest("POST", Ruvo::MAIN_URL.get() + "set_firebase_token");
    // A token is text the host was given; one that is not UTF-8 cannot be sent.
    auto body = json::Writer::pretty({ { "firebase_token", token } });
    if (!body) {
        log::debug("push token cannot be written as JSON");
        return;
    }
    request.setBody(std::move(*body));
    net::URLSession::shared()
        .dataTask(std::move(request),
            [token](std::optional<std::string> data, std::optional<net::URLResponse>, std::optional<net::URLError> error) {
                handleFcmTokenReply(token, std::move(data), std::move(error));
            })
        ->resume();
}

} // namespace

void Ruvo::sendFcmTokenToServer(const std::string& fcmToken)
{
    if (fcmToken.empty())
        return;
    if (store::DefaultsStore::standard().string(fcmTokenKey) == fcmToken)
        return;
    sendFcmTokenRequest(fcmToken);
}

} // namespace ruvo
