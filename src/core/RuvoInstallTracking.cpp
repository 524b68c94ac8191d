#include "core/RuvoFacadeRequest.h"
#include "core/RuvoGate.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/crypto/Sha256.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/settings/Settings.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/text/Unicode.h>

#include <charconv>

namespace ruvo {

namespace {

constexpr const char* referralSentKey = "referral_sent";
constexpr double defaultLookupTimeout = 5;

// Major, minor and patch, the patch always present: "17.0" gives "17.0.0".
std::string osVersionString(std::string_view version)
{
    std::string text;
    for (int part = 0; part < 3; ++part) {
        unsigned number = 0;
        auto [end, error] = std::from_chars(version.data(), version.data() + version.size(), number);
        if (error != std::errc())
            number = 0;
        version.remove_prefix(static_cast<std::size_t>(end - version.data()));
        if (!version.empty() && version.front() == '.')
            version.remove_prefix(1);
        text += (part ? "." : "") + std::to_string(number);
    }
    return text;
}

// Stores the caller's public address, as the echo service wrote it, in
// `publicIp`. A failure (no setting, no reply, an error status, text that is
// not UTF-8) is a console line and leaves `publicIp` as it was.
void lookUpPublicIp(Ruvo& ruvo)
{
    const auto& settings = settings::Settings::shared();
    const std::string address = settings.string("ip_echo_url");
    auto url = net::URL::parse(address);
    if (!url || url->host().empty()) {
        log::debug("public IP lookup: the setting ip_echo_url names no service");
        return;
    }
    // Zero would mean no time-out at all.
    double timeout = settings.number("ip_lookup_timeout", defaultLookupTimeout);
    if (!(timeout > 0))
        timeout = defaultLookupTimeout;

    auto result = net::URLSession::shared().synchronousGET(*url, timeout);
    if (result.error) {
        log::debug("public IP lookup failed: " + result.error->text());
        return;
    }
    const int status = result.response ? result.response->statusCode() : 0;
    if (status < 200 || status > 299) {
        log::debug("public IP lookup failed: status " + std::to_string(status));
        return;
    }
    if (!result.data || !text::Unicode::isValidUTF8(*result.data)) {
        log::debug("public IP lookup failed: the reply is not UTF-8 text");
        return;
    }
    ruvo.publicIp.set(std::move(*result.data));
}

// Screen width and height, time zone, OS version and public IP, each
// trimmed and joined by single blanks (an empty part stays), digested:
// 64 lowercase hexadecimal digits. Blocks for the IP lookup.
std::string fingerprintDigest(Ruvo& ruvo)
{
    lookUpPublicIp(ruvo);
    const auto facts = device::Device::current().facts();
    const std::string parts[] = {
        std::to_string(static_cast<std::int64_t>(facts.screenSize.width)),
        std::to_string(static_cast<std::int64_t>(facts.screenSize.height)),
        facts.timeZoneIdentifier,
        osVersionString(facts.osVersion),
        ruvo.publicIp.get(),
    };
    std::string fingerprint = text::Unicode::trimmed(parts[0]);
    for (std::size_t i = 1; i < std::size(parts); ++i)
        fingerprint += " " + text::Unicode::trimmed(parts[i]);
    return crypto::Sha256::hex(crypto::asBytes(fingerprint));
}

// Reports the install with `value` and records the attempt: the value in
// RUVO_REFERRAL_CODE, the host's completion, then the flag, whatever the
// outcome. Before start-up there is no server to report to: the value is
// kept and the host told, but the flag stays unset for a later attempt.
void trackInstall(const std::string& value, const TextCompletion& onComplete)
{
    auto address = net::URL::parse(RuvoFacadeRequest::eventAddress());
    if (!address || address->host().empty()) {
        log::debug("install not reported: start-up has not set the API address");
        Ruvo::RUVO_REFERRAL_CODE.set(value);
        if (onComplete)
            onComplete(false, value);
        return;
    }
    RuvoFacadeRequest::sendEvent("install", value, [value, onComplete](bool success) {
        Ruvo::RUVO_REFERRAL_CODE.set(value);
        if (onComplete)
            onComplete(success, value);
        store::DefaultsStore::standard().setBool(referralSentKey, true);
    });
}

bool installTracked()
{
    return store::DefaultsStore::standard().boolean(referralSentKey);
}

} // namespace

void Ruvo::startReferralTracking(const UserActivity& userActivity, TextCompletion onComplete)
{
    if (RuvoGate::refuses(onComplete, false, std::string()))
        return;
    if (installTracked())
        return;
    if (userActivity.activityType == UserActivity::browsingWeb && !userActivity.webpageURL.empty())
        trackInstall(userActivity.webpageURL, onComplete);
    else
        trackInstall(fingerprintDigest(*this), onComplete);
}

void Ruvo::startReferralTracking(TextCompletion onComplete)
{
    if (RuvoGate::refuses(onComplete, false, std::string()))
        return;
    if (installTracked())
        return;
    trackInstall(fingerprintDigest(*this), onComplete);
}

void Ruvo::getReferrerLink(TextCompletion onComplete)
{
    if (RuvoGate::refuses(onComplete, false, std::string()))
        return;
    const std::string value = fingerprintDigest(*this);
    RuvoFacadeRequest::sendEvent("install", value, [value, onComplete](bool success) {
        if (onComplete)
            onComplete(success, value);
    });
}

void Ruvo::initSDK(const std::string& partnerToken, std::int64_t environment, TextCompletion onComplete)
{
    if (RuvoGate::refuses(onComplete, false, std::string()))
        return;
    initializeSDK(partnerToken, environment);
    startReferralTracking(std::move(onComplete));
}

void Ruvo::initSDK(const UserActivity& userActivity, const std::string& partnerToken, std::int64_t environment,
    TextCompletion onComplete)
{
    if (RuvoGate::refuses(onComplete, false, std::string()))
        return;
    initializeSDK(partnerToken, environment);
    startReferralTracking(userActivity, std::move(onComplete));
}

} // namespace ruvo
