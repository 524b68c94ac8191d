#include "core/RuvoFacadeRequest.h"
#include "platform/store/DefaultsStore.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

namespace {

// The two kinds of new user: by the host's id or by a user token.
struct NewUserKind {
    const char* eventName;
    // The identity's member in the value that carries a referral code.
    const char* member;
    Guarded<std::string>& identity;
};

const NewUserKind byUserId { "set_new_user", "ext_uid", Ruvo::RUVO_EXTERNAL_USER_ID };
const NewUserKind byUserToken { "set_new_token", "user_token", Ruvo::RUVO_USER_TOKEN };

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
    if (identity.empty())
        return;
    kind.identity.set(identity);
    sendNewUserEvent(kind, identity, onComplete);
}

} // namespace

void Ruvo::setNewUser(const std::string& externalUserId)
{
    registerNewUser(byUserId, externalUserId, {});
}

void Ruvo::setNewUser(const std::string& externalUserId, Completion onComplete)
{
    if (externalUserId.empty())
        return;
    RUVO_EXTERNAL_USER_ID.set(externalUserId);
    saveUserIdLocally(externalUserId);
    sendNewUserEvent(byUserId, externalUserId, onComplete);
}

void Ruvo::setNewUser(const std::string& externalUserId, const std::string& segmentId)
{
    SEGMENT_ID.set(segmentId);
    registerNewUser(byUserId, externalUserId, {});
}

void Ruvo::setNewUser(const std::string& externalUserId, const std::string& segmentId, Completion onComplete)
{
    SEGMENT_ID.set(segmentId);
    registerNewUser(byUserId, externalUserId, onComplete);
}

void Ruvo::sendSetNewUserData(const std::string& externalUserId, Completion onComplete)
{
    sendNewUserEvent(byUserId, externalUserId, onComplete);
}

void Ruvo::setNewUserToken(const std::string& userToken)
{
    registerNewUser(byUserToken, userToken, {});
}

void Ruvo::setNewUserToken(const std::string& userToken, Completion onComplete)
{
    registerNewUser(byUserToken, userToken, onComplete);
}

void Ruvo::setNewUserToken(const std::string& userToken, const std::string& segmentId)
{
    SEGMENT_ID.set(segmentId);
    registerNewUser(byUserToken, userToken, {});
}

void Ruvo::setNewUserToken(const std::string& userToken, const std::string& segmentId, Completion onComplete)
{
    SEGMENT_ID.set(segmentId);
    registerNewUser(byUserToken, userToken, onComplete);
}

void Ruvo::sendSetNewUserTokenData(const std::string& userToken, Completion onComplete)
{
    sendNewUserEvent(byUserToken, userToken, onComplete);
}

} // namespace ruvo
