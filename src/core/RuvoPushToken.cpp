#include "core/models/RuvoEvent.h"
#include "core/RuvoGate.h"
#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/json/Writer.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/store/DefaultsStore.h>

#include <set>

namespace ruvo {

namespace {

constexpr const char* fcmTokenKey = "Ruvo_Fcm_Token";

// The tokens whose request is under way: the same token handed over again
// before its reply is not sent twice. A reply stores its token before the
// token leaves the set, and a call looks at both under the set's lock, so
// it sees the token in one or the other.
constinit Guarded<std::set<std::string>> tokensInFlight;

void landed(const std::string& token)
{
    tokensInFlight.modify([&](std::set<std::string>& tokens) { return tokens.erase(token); });
}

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
        landed(token);
        return;
    }
    request.setBody(std::move(*body));
    net::URLSession::shared()
        .dataTask(std::move(request),
            [token](std::optional<std::string> data, std::optional<net::URLResponse>, std::optional<net::URLError> error) {
                handleFcmTokenReply(token, std::move(data), std::move(error));
                landed(token);
            })
        ->resume();
}

} // namespace

void Ruvo::sendFcmTokenToServer(const std::string& fcmToken)
{
    if (RuvoGate::refuses())
        return;
    if (fcmToken.empty())
        return;
    const bool send = tokensInFlight.modify([&](std::set<std::string>& tokens) {
        return store::DefaultsStore::standard().string(fcmTokenKey) != fcmToken && tokens.insert(fcmToken).second;
    });
    if (send)
        sendFcmTokenRequest(fcmToken);
}

} // namespace ruvo
