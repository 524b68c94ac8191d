#include "core/RuvoFacadeRequest.h"
#include "core/RuvoGate.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/text/Unicode.h>

namespace ruvo {

namespace {

constexpr const char* userIdKey = "Ruvo_User_Id";
constexpr const char* userNameKey = "Ruvo_User_Name";

} // namespace

void Ruvo::loginUser(const std::string& externalUserId, const std::string& userName, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    if (externalUserId.empty() && userName.empty())
        return;
    // The pair is stored by the reply, and the id goes into X-EXT-UID.
    if (!RuvoFacadeRequest::accepts("loginUser", { { externalUserId, true }, { userName } }, onComplete))
        return;

    // The last successful login needs no request. An id stored without a
    // name is no complete login: it is sent again.
    auto& store = store::DefaultsStore::standard();
    const auto storedId = store.string(userIdKey);
    const auto storedName = store.string(userNameKey);
    if (storedId && storedName && text::Unicode::canonicallyEqual(externalUserId, *storedId)
        && text::Unicode::canonicallyEqual(userName, *storedName)) {
        RUVO_EXTERNAL_USER_ID.set(*storedId);
        RUVO_USER_NAME.set(*storedName);
        if (onComplete)
            onComplete(true);
        return;
    }

    RUVO_EXTERNAL_USER_ID.set(externalUserId);
    RUVO_USER_NAME.set(userName);
    if (!RuvoFacadeRequest::connected(onComplete))
        return;
    RuvoNetworkCalls::sendJSONRequest(MAIN_URL.get() + "login_user",
        { { "ext_uid", externalUserId }, { "user_name", userName } }, "POST", "ext_uid", externalUserId,
        [externalUserId, userName, onComplete](bool success, std::string data) {
            handleLoginReply(success, data, externalUserId, userName, onComplete);
        });
}

void Ruvo::handleLoginReply(bool success, const std::string& data, const std::string& externalUserId,
    const std::string& userName, const Completion& onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    const bool loggedIn = success && RuvoFacadeRequest::successFlag(data) == true;
    // The pair the request sent: the statics may have changed while it ran.
    if (loggedIn) {
        auto& store = store::DefaultsStore::standard();
        store.setString(userIdKey, externalUserId);
        store.setString(userNameKey, userName);
    }
    if (onComplete)
        onComplete(loggedIn);
}

} // namespace ruvo
