/*
 * Collects the device, host and SDK values a web page needs into one compact JSON text. The values
 * are read afresh on each call, so the text reflects the settings of that moment. They largely
 * match those addStandardHeaders sends, under other key names.
 */
#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/json/Writer.h>
#include <ruvo/platform/log/Log.h>

namespace ruvo {

// The segment is the caller's choice and is written as given, even when empty; the fallback to
// SEGMENT_ID is made in getHeadersDataForWebView.
std::string RuvoUtility::webSettingsJSON(std::string_view segmentId)
{
    const std::string package = packageName().value_or("");
    const std::string externalUserId = reloadExternalUserId();
    const auto facts = device::Device::current().facts();

    nlohmann::json settings = nlohmann::json::object();
    settings["Content-Type"] = "application/json";
    settings["Accept"] = "application/json";
    settings["package_name"] = package;
    settings["gaid"] = facts.advertisingIdentifier;
    settings["user_token"] = deviceIdentifier();
    settings["api_key"] = Ruvo::RUVO_PARTNER_TOKEN.get();
    // A missing bundle version becomes "", so the key is present in any case.
    settings["sdk_version_code"] = facts.bundleVersion.value_or("");
    settings["sdk_version_name"] = facts.bundleShortVersion.value_or("");
    // The same fixed app version as in addStandardHeaders; change both together.
    settings["app_version_code"] = "0";
    settings["app_version_name"] = "1.0";
    settings["android_id"] = deviceIdentifier();
    settings["app_data"] = appData("", "", false);
    settings["environment"] = Ruvo::ENVIRONMENT.get();
    settings["theme_color_primary"] = Ruvo::RUVO_COLOR_PRIMARY.get();
    settings["theme_color_primary_dark"] = Ruvo::RUVO_COLOR_PRIMARY_DARK.get();
    settings["segment_id"] = segmentId;
    settings["ext_uid"] = externalUserId;
    settings["ext_user_token"] = Ruvo::RUVO_USER_TOKEN.get();

    std::string error;
    // A JSON text must be valid UTF-8, so a single badly encoded host value can make the whole
    // object unwritable; the page then gets "" rather than a partial object.
    if (auto text = json::Writer::compact(settings, &error))
        return *text;
    // The host's texts may be anything; the values themselves stay off the console.
    log::debug("web-page settings cannot be written as JSON: " + error);
    return "";
}

} // namespace ruvo
