/*
 * Gathers device, host and user facts into one JSON object and turns it into encrypted Base64
 * text. The small lookups below supply single members of that object, and some of them fall back
 * to a second source when the first is empty. The user id is shared state: building the app data
 * can fill it from the defaults store, so a call may change what later requests send.
 */
#include "core/RuvoUtility.h"

#include "core/AES256Crypter.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/crypto/Base64.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/Clock.h>
#include <ruvo/platform/json/Writer.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/HeaderFields.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/text/DateFormatter.h>

#include <algorithm>
#include <array>

namespace ruvo {

namespace {

// The phone's Wi-Fi and cellular interfaces; en1 is not among them.
constexpr std::array<std::string_view, 8> addressInterfaceNames {
    "en0", "en2", "en3", "en4", "pdp_ip0", "pdp_ip1", "pdp_ip2", "pdp_ip3",
};

} // namespace

std::string RuvoUtility::appData(std::string_view eventName, std::string_view eventValue, bool isInternal)
{
    const std::string datetime = text::DateFormatter("yyyy-MM-dd HH:mm:ss").format(dispatch::now());
    const auto facts = device::Device::current().facts();

    // nlohmann::json keeps object members sorted by name, so the order of the assignments below
    // does not matter.
    nlohmann::json object = nlohmann::json::object();
    object["platform"] = "iOS";
    object["device_id"] = deviceIdentifier();
    object["android_id"] = deviceIdentifier();
    object["gaid"] = facts.advertisingIdentifier;
    // An empty event name or value leaves its member out, while ip and ext_user_id are written
    // even when empty.
    if (!eventName.empty())
        object["event_name"] = eventName;
    if (!eventValue.empty())
        object["event_value"] = eventValue;
    object["model"] = facts.model;
    object["manufacturer"] = facts.interfaceIdiom == device::InterfaceIdiom::phone;
    object["ip"] = deviceIPAddress();
    object["datetime"] = datetime;
    if (auto package = packageName())
        object["package_name"] = *package;
    // Uses the returned id instead of reading the static again, which another thread may have
    // changed since.
    const std::string externalUserId = reloadExternalUserId();
    object["application_version"] = "0";
    if (facts.bundleShortVersion)
        object["sdk_version"] = *facts.bundleShortVersion;
    object["ext_user_id"] = externalUserId;
    object["ext_user_token"] = Ruvo::RUVO_USER_TOKEN.get();
    object["is_internal"] = isInternal;

    // The host's texts may be anything: one that is not UTF-8 cannot be sent.
    auto json = json::Writer::compact(object);
    if (!json)
        return "";
    const auto& settings = settings::Settings::shared();
    const std::string key = settings.string("app_data_key");
    const std::string iv = settings.string("app_data_iv");
    // The constructor and crypt both run inside the try, so an AES256Crypter::Error from either
    // gives the empty text.
    try {
        AES256Crypter crypter(crypto::asBytes(key), crypto::asBytes(iv));
        return crypto::Base64::encode(crypter.crypt(crypto::asBytes(*json), AES256Crypter::Operation::encrypt));
    } catch (const AES256Crypter::Error&) {
        return "";
    }
}

std::string RuvoUtility::deviceIPAddress()
{
    // The last match wins, whatever its family or kind of link.
    std::string address;
    // With en0, en1 and pdp_ip0 listed in that order, en0 is taken first, en1 is skipped and the
    // address of pdp_ip0 is returned.
    for (const auto& entry : device::Device::current().networkInterfaces()) {
        if (std::ranges::find(addressInterfaceNames, entry.name) != addressInterfaceNames.end())
            address = entry.address;
    }
    return address;
}

std::string RuvoUtility::deviceIdentifier()
{
    return device::Device::current().vendorIdentifier();
}

std::optional<std::string> RuvoUtility::packageName()
{
    // Reads the static once, so the name tested is the name returned.
    if (auto name = Ruvo::PACKAGE_NAME.get(); !name.empty())
        return name;
    return device::Device::current().facts().bundleIdentifier;
}

std::string RuvoUtility::reloadExternalUserId()
{
    // The lambda returns a std::string by value, so the caller gets a copy made under the lock,
    // not a reference to the guarded id.
    return Ruvo::RUVO_EXTERNAL_USER_ID.modify([](std::string& id) {
        // An id already in memory wins; the store is not even read.
        if (!id.empty())
            return id;
        auto& store = store::DefaultsStore::standard();
        const auto stored = store.string("ext_userid");
        if (!stored)
            return id;
        // One stored before ids were checked would fail every request, for good.
        if (net::breaksHeaderLine(*stored)) {
            // The id is still empty here, and with the entry removed the next call finds nothing
            // stored.
            log::debug("dropped a stored user id that cannot be sent as a header");
            store.remove("ext_userid");
            return id;
        }
        id = *stored;
        return id;
    });
}

} // namespace ruvo
