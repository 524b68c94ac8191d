/*
 * Holds the SDK's entry points for the host app, which mostly store values that other code reads
 * later. Apart from the version and the two environment numbers, each first asks
 * RuvoGate::refuses() and, when refused, does nothing or returns an empty result. Starting up
 * stores the partner token, then the environment and the API address for it. A host's own domain
 * has to be set before that, because the address is worked out once, during start-up.
 */
#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URLOpenPolicy.h>
#include <ruvo/platform/settings/Settings.h>

#include "core/RuvoFacadeRequest.h"
#include "core/RuvoGate.h"
#include "core/RuvoMessageTable.h"

namespace ruvo {

namespace {

// The host's own domain for an environment, or the built-in address when it
// gave none. A bare host name is no address the platform can open and gets
// the secure scheme in front; a trailing slash of the domain stays.
std::string apiAddress(const std::string& domain, const std::string& builtIn)
{
    // The built-in address is used exactly as the setting gives it; "/api/" is added only to a
    // host's domain.
    if (domain.empty())
        return builtIn;
    if (net::URLOpenPolicy::shared().canOpen(domain))
        return domain + "/api/";
    return "https://" + domain + "/api/";
}

// Without an API address every later request fails with a bare false:
// start-up is where the host can still be told why.
void reportNoAddress(const char* environment, const char* domainSetter, const char* setting)
{
    log::debug(std::string("initSDK: no API address for ") + environment + ": neither " + domainSetter
        + " nor the setting \"" + setting + "\" gives one");
}

} // namespace

std::string Ruvo::PRODUCTION_URL()
{
    if (RuvoGate::refuses())
        return {};
    return settings::Settings::shared().string("production_api_url");
}

std::string Ruvo::STAGE_URL()
{
    if (RuvoGate::refuses())
        return {};
    return settings::Settings::shared().string("staging_api_url");
}

// Looks a message up by name and runs it on this object. A refused call and an unknown name both
// give nothing, but only the unknown name is logged.
std::optional<MessageValue> Ruvo::perform(std::string_view name, const std::vector<MessageValue>& arguments)
{
    if (RuvoGate::refuses())
        return std::nullopt;
    auto entry = RuvoMessageTable::shared().find(name);
    if (!entry) {
        log::debug("unrecognised message " + std::string(name));
        return std::nullopt;
    }
    return entry->invoke(*this, arguments);
}

std::string Ruvo::getFrameworkVersion() const
{
    return RUVO_VERSION;
}

std::int64_t Ruvo::production() const
{
    return RUVO_ENVIRONMENT_PRODUCTION;
}

std::int64_t Ruvo::staging() const
{
    return RUVO_ENVIRONMENT_STAGING;
}

void Ruvo::initSDK(const std::string& partnerToken, std::int64_t environment)
{
    if (RuvoGate::refuses())
        return;
    initializeSDK(partnerToken, environment);
}

void Ruvo::initSDK(const std::string& partnerToken, std::int64_t environment, const std::string& themeColorPrimary,
    const std::string& themeColorPrimaryDark)
{
    if (RuvoGate::refuses())
        return;
    // The colours are stored before start-up, and they stay stored even if the token is then
    // turned down.
    setThemeColor(themeColorPrimary, themeColorPrimaryDark);
    initializeSDK(partnerToken, environment);
}

void Ruvo::setThemeColor(const std::string& colorPrimary, const std::string& colorPrimaryDark)
{
    if (RuvoGate::refuses())
        return;
    RUVO_COLOR_PRIMARY.set(colorPrimary);
    RUVO_COLOR_PRIMARY_DARK.set(colorPrimaryDark);
}

void Ruvo::initializeSDK(const std::string& partnerToken, std::int64_t environment)
{
    if (RuvoGate::refuses())
        return;
    // A token turned down here leaves the earlier token, environment and address untouched.
    if (partnerToken.empty() || !RuvoFacadeRequest::accepts("initSDK", { { partnerToken, true } }))
        return;
    RUVO_PARTNER_TOKEN.set(partnerToken);
    // Any other environment number stores the token but leaves ENVIRONMENT and MAIN_URL as they
    // were.
    if (environment == RUVO_ENVIRONMENT_PRODUCTION) {
        ENVIRONMENT.set("PRODUCTION");
        const auto address = apiAddress(RUVO_CLIENT_BASE_URL.get(), PRODUCTION_URL());
        // Stored even when empty, so an address from an earlier start-up does not live on under
        // the new environment.
        MAIN_URL.set(address);
        if (address.empty())
            reportNoAddress("production", "setBaseRuvoDomain", "production_api_url");
        else
            log::debug(address);
    } else if (environment == RUVO_ENVIRONMENT_STAGING) {
        ENVIRONMENT.set("STAGE");
        const auto address = apiAddress(RUVO_CLIENT_BASE_STAGE_URL.get(), STAGE_URL());
        MAIN_URL.set(address);
        if (address.empty())
            reportNoAddress("staging", "setBaseStageRuvoDomain", "staging_api_url");
    }
}

void Ruvo::setReferralCode(const std::string& referralCode)
{
    if (RuvoGate::refuses())
        return;
    RUVO_REFERRAL_CODE.set(referralCode);
}

std::string Ruvo::getReferralCode() const
{
    if (RuvoGate::refuses())
        return {};
    return RUVO_REFERRAL_CODE.get();
}

void Ruvo::setSegmentId(const std::string& segementId)
{
    if (RuvoGate::refuses())
        return;
    // Checking and storing are left to RuvoFacadeRequest, which gets the method's name along with
    // the value.
    RuvoFacadeRequest::storeSegmentId("setSegmentId", segementId);
}

std::string Ruvo::getSegmentId() const
{
    if (RuvoGate::refuses())
        return {};
    return SEGMENT_ID.get();
}

void Ruvo::setPackage(const std::string& packageName)
{
    if (RuvoGate::refuses())
        return;
    // A name that is not accepted leaves the stored package name as it was.
    if (!RuvoFacadeRequest::accepts("setPackage", { { packageName, true } }))
        return;
    PACKAGE_NAME.set(packageName);
}

std::string Ruvo::getPackage() const
{
    if (RuvoGate::refuses())
        return {};
    return PACKAGE_NAME.get();
}

// Takes effect at the next initSDK for production; MAIN_URL is not changed here. An empty domain
// brings back the built-in address.
void Ruvo::setBaseRuvoDomain(const std::string& domain)
{
    if (RuvoGate::refuses())
        return;
    RUVO_CLIENT_BASE_URL.set(domain);
}

// The same for staging: only a later initSDK with the staging environment reads it.
void Ruvo::setBaseStageRuvoDomain(const std::string& domain)
{
    if (RuvoGate::refuses())
        return;
    RUVO_CLIENT_BASE_STAGE_URL.set(domain);
}

// Replaces all three values together and unchecked, so an empty argument overwrites what was
// stored.
void Ruvo::setBankDetails(const std::string& accountNumber, const std::string& ifscCode,
    const std::string& accountHolderName)
{
    if (RuvoGate::refuses())
        return;
    acctnumber.set(accountNumber);
    ifscNum.set(ifscCode);
    acctname.set(accountHolderName);
}

void Ruvo::setUPI(const std::string& upiId)
{
    if (RuvoGate::refuses())
        return;
    upiIdNum.set(upiId);
}

// The count is kept as the text the host gave, without checking that it is a number.
void Ruvo::setRewardGridSpanCount(const std::string& count)
{
    if (RuvoGate::refuses())
        return;
    scratchCardCount.set(count);
}

} // namespace ruvo
