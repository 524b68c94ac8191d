#include "core/models/RuvoUserDataModel.h"
#include "core/RuvoFacadeRequest.h"
#include "core/RuvoGate.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

namespace {

// PUT v1/set_<key> with {key: value}; the key is also the app data's event
// name.
void updateUserAttribute(const std::string& key, const std::string& value, const Completion& onComplete)
{
    if (!RuvoFacadeRequest::connected(onComplete))
        return;
    RuvoNetworkCalls::sendJSONRequest(Ruvo::MAIN_URL.get() + "v1/set_" + key, { { key, value } }, "PUT", key, value,
        RuvoFacadeRequest::reply(Ruvo::handleUserReply, Ruvo::handleUserReplyWithCompletion, onComplete));
}

// The user name and the display name are one static: the last one set wins,
// offline too. A name that cannot be sent is not kept either: the screens
// greet the user with it.
void setUserNameAttribute(std::string_view operation, const std::string& value, const std::string& key,
    const Completion& onComplete)
{
    if (value.empty() || !RuvoFacadeRequest::accepts(operation, { { value } }, onComplete))
        return;
    Ruvo::RUVO_USER_NAME.set(value);
    updateUserAttribute(key, value, onComplete);
}

} // namespace

void Ruvo::setUserName(const std::string& userName)
{
    if (RuvoGate::refuses())
        return;
    setUserNameAttribute(__func__, userName, "user_name", {});
}

void Ruvo::setUserName(const std::string& userName, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    setUserNameAttribute(__func__, userName, "user_name", onComplete);
}

void Ruvo::setDisplayName(const std::string& userName)
{
    if (RuvoGate::refuses())
        return;
    setUserNameAttribute(__func__, userName, "display_name", {});
}

void Ruvo::setDisplayName(const std::string& userName, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    setUserNameAttribute(__func__, userName, "display_name", onComplete);
}

void Ruvo::setContactNumber(const std::string& contactNumber)
{
    if (RuvoGate::refuses())
        return;
    setContactNumber(contactNumber, Completion());
}

void Ruvo::setContactNumber(const std::string& contactNumber, Completion onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    if (contactNumber.empty() || !RuvoFacadeRequest::accepts(__func__, { { contactNumber } }, onComplete))
        return;
    updateUserAttribute("contact_number", contactNumber, onComplete);
}

void Ruvo::handleUserReply(bool, const std::string&)
{
    // An update without a completion has no one to tell: its reply is dropped unread.
}

void Ruvo::handleUserReplyWithCompletion(bool success, const std::string& data, const Completion& onComplete)
{
    if (RuvoGate::refuses(onComplete, false))
        return;
    if (!onComplete)
        return;
    if (!success || data.empty()) {
        onComplete(false);
        return;
    }
    auto reply = json::Decoder::decode<RuvoUserDataModel>(data);
    onComplete(reply && reply->success);
}

} // namespace ruvo
