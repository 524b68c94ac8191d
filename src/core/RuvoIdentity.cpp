/*
 * Stores the user's id, token and segment and reports an id or token to the service as an event.
 * The forms with a segment check both texts, store the segment and then go on to the form without
 * one, which stores the id or token and sends the event.
 */
#include "core/RuvoFacadeRequest.h"
#include "core/RuvoGate.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/store/DefaultsStore.h>

namespace ruvo {

// The forms without a completion are the completion forms with an empty one:
// silent offline, reply dropped. An id, token or segment that cannot be sent
// is refused before anything is stored: a stored one would fail every
// request built afterwards, also after a relaunch.

void Ruvo::setUser(const std::string& externalUserId)
{
    if (RuvoGate::refuses())
        return;
    // The type is written out because a bare {} could also mean the overload with a segment id.
    setUser(externalUserId, Completion());
}

void Ruvo::setUser(const std::string& externalUserId, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    if (externalUserId.empty() || !RuvoFacadeRequest::accepts("setUser", { { externalUserId, true } }, onComplete))
        return;
    // Stored before the event goes out, and the network is checked only in sendEvent, so the id is
    // kept even when offline.
    RUVO_EXTERNAL_USER_ID.set(externalUserId);
    saveUserIdLocally(externalUserId);
    RuvoFacadeRequest::sendEvent("set_user", externalUserId, onComplete);
}

void Ruvo::setUser(const std::string& externalUserId, const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    setUser(externalUserId, segmentId, Completion());
}

void Ruvo::setUser(const std::string& externalUserId, const std::string& segmentId, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    // Both texts are checked before the segment is stored; otherwise a bad user id would leave the
    // new segment in place without its user.
    if (!RuvoFacadeRequest::accepts("setUser", { { segmentId, true }, { externalUserId, true } }, onComplete))
        return;
    SEGMENT_ID.set(segmentId);
    setUser(externalUserId, std::move(onComplete));
}

void Ruvo::saveUserIdLocally(const std::string& externalUserId)
{
    if (RuvoGate::refuses())
        return;
    // Checks again for a caller that does not come through setUser; with no completion, a refusal
    // shows only on the console.
    if (!RuvoFacadeRequest::accepts("saveUserIdLocally", { { externalUserId, true } }))
        return;
    store::DefaultsStore::standard().setString("ext_userid", externalUserId);
}

void Ruvo::setUserToken(const std::string& userToken)
{
    if (RuvoGate::refuses())
        return;
    setUserToken(userToken, Completion());
}

void Ruvo::setUserToken(const std::string& userToken, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    // The token is not marked as a header, so it has to be UTF-8 but may hold a line break.
    if (userToken.empty() || !RuvoFacadeRequest::accepts("setUserToken", { { userToken } }, onComplete))
        return;
    RUVO_USER_TOKEN.set(userToken);
    RuvoFacadeRequest::sendEvent("set_token", userToken, onComplete);
}

void Ruvo::setUserToken(const std::string& userToken, const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    setUserToken(userToken, segmentId, Completion());
}

void Ruvo::setUserToken(const std::string& userToken, const std::string& segmentId, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    // Only the segment is tested as a header here; the token again needs just UTF-8.
    if (!RuvoFacadeRequest::accepts("setUserToken", { { segmentId, true }, { userToken } }, onComplete))
        return;
    SEGMENT_ID.set(segmentId);
    setUserToken(userToken, std::move(onComplete));
}

} // namespace ruvo
