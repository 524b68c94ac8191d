#include "core/RuvoFacadeRequest.h"
#include "core/RuvoGate.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/store/DefaultsStore.h>

namespace ruvo {

namespace {

// The two kinds of new user: by the host's id or by a user token.
struct NewUserKind {
    const char* operation;
    const char* eventName;
    // The identity's member in the value that carries a referral code.
    const char* member;
    Guarded<std::string>& identity;
    // The id goes into X-EXT-UID; the token only into bodies and the app data.
    bool sentAsHeader;
};

const NewUserKind byUserId { "setNewUser", "set_new_user", "ext_uid", Ruvo::RUVO_EXTERNAL_USER_ID, true };
const NewUserKind byUserToken { "setNewUserToken", "set_new_token", "user_token", Ruvo::RUVO_USER_TOKEN, false };

// An identity or segment that cannot be sent is refused before anything is stored.
bool accepts(const NewUserKind& kind, const std::string& identity, const Completion& onComplete)
{
    return RuvoFacadeRequest::accepts(kind.operation, { { identity, kind.sentAsHeader } }, onComplete);
}

bool acceptsSegment(const NewUserKind& kind, const std::string& segmentId, const std::string& identity,
    const Completion& onComplete)
{
    return RuvoFacadeRequest::accepts(kind.operation, { { segmentId, true }, { identity, kind.sentAsHeader } },
        onComplete);
}

// The referral code is read now: a registration sent before the install
// tracking has recorded one goes without it.
void sendNewUserEvent(const NewUserKind& kind, const std::string& identity, const Completion& onComplete)
{
    const std::string referralCode = Ruvo::RUVO_REFERRAL_CODE.get();
    if (referralCode.empty())
        RuvoFacadeRequest::sendEvent(kind.eventName, identity, onComplete);
    else
        RuvoFacadeRequest::sendEventJSON(kind.eventName, { { kind.member, identity }, { "referral_code", referralCode } },
            onComplete);
}

void registerNewUser(const NewUserKind& kind, const std::string& identity, const Completion& onComplete)
{
    if (identity.empty() || !accepts(kind, identity, onComplete))
        return;
    kind.identity.set(identity);
    sendNewUserEvent(kind, identity, onComplete);
}

} // namespace

void Ruvo::setNewUser(const std::string& externalUserId)
{
    if (RuvoGate::refuses())
        return;
    registerNewUser(byUserId, externalUserId, {});
}

void Ruvo::setNewUser(const std::string& externalUserId, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    if (externalUserId.empty() || !accepts(byUserId, externalUserId, onComplete))
        return;
    RUVO_EXTERNAL_USER_ID.set(externalUserId);
    saveUserIdLocally(externalUserId);
    sendNewUserEvent(byUserId, externalUserId, onComplete);
}

void Ruvo::setNewUser(const std::string& externalUserId, const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!acceptsSegment(byUserId, segmentId, externalUserId, {}))
        return;
    SEGMENT_ID.set(segmentId);
    registerNewUser(byUserId, externalUserId, {});
}

void Ruvo::setNewUser(const std::string& externalUserId, const std::string& segmentId, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    if (!acceptsSegment(byUserId, segmentId, externalUserId, onComplete))
        return;
    SEGMENT_ID.set(segmentId);
    registerNewUser(byUserId, externalUserId, onComplete);
}

void Ruvo::sendSetNewUserData(const std::string& externalUserId, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    // Sent in the body only: it must be UTF-8, and may hold a line break.
    if (!RuvoFacadeRequest::accepts("sendSetNewUserData", { { externalUserId } }, onComplete))
        return;
    sendNewUserEvent(byUserId, externalUserId, onComplete);
}

void Ruvo::setNewUserToken(const std::string& userToken)
{
    if (RuvoGate::refuses())
        return;
    registerNewUser(byUserToken, userToken, {});
}

void Ruvo::setNewUserToken(const std::string& userToken, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    registerNewUser(byUserToken, userToken, onComplete);
}

void Ruvo::setNewUserToken(const std::string& userToken, const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!acceptsSegment(byUserToken, segmentId, userToken, {}))
        return;
    SEGMENT_ID.set(segmentId);
    registerNewUser(byUserToken, userToken, {});
}

void Ruvo::setNewUserToken(const std::string& userToken, const std::string& segmentId, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    if (!acceptsSegment(byUserToken, segmentId, userToken, onComplete))
        return;
    SEGMENT_ID.set(segmentId);
    registerNewUser(byUserToken, userToken, onComplete);
}

void Ruvo::sendSetNewUserTokenData(const std::string& userToken, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    if (!RuvoFacadeRequest::accepts("sendSetNewUserTokenData", { { userToken } }, onComplete))
        return;
    sendNewUserEvent(byUserToken, userToken, onComplete);
}

} // namespace ruvo
