/*
 * Builds the table entries that let a host call the setup side of Ruvo by message name: starting
 * the SDK, theme colours, referral code, segment, domains, package and bank details. Each entry
 * ties a message name to a lambda that makes one call on the Ruvo object it is given, or fetches
 * the shared instance. The lambdas keep no state and check no argument; they pass values straight
 * on to the methods of Ruvo.
 */
#include "core/RuvoMessageEntry.h"

namespace ruvo {

using messages::message;

// Where a message takes arguments, the second text is the bare method name and the braces hold the
// argument names in the order of the lambda's parameters. The bare name is not unique: initSDK
// stands in two entries here, one with two argument names and one with four.
std::vector<RuvoMessageTable::Entry> RuvoMessageTable::configurationMessages()
{
    // The first entry uses the aliasing constructor of shared_ptr over an empty owner: the pointer
    // leads to the shared instance but has no control block, so dropping the last reference never
    // deletes it. A plain shared_ptr made from the address would.
    return {
        message("sharedRuvoInstance",
            [](Ruvo&) { return ObjectRef(std::shared_ptr<Ruvo>(std::shared_ptr<Ruvo>(), &Ruvo::sharedInstance())); }),
        message("getFrameworkVersion", [](Ruvo& ruvo) { return ruvo.getFrameworkVersion(); }),
        message("initSDKWithPartnerToken:environment:", "initSDK", { "partnerToken", "environment" },
            [](Ruvo& ruvo, const std::string& partnerToken, std::int64_t environment) {
                ruvo.initSDK(partnerToken, environment);
            }),
        message("initSDKWithPartnerToken:environment:themeColorPrimary:themeColorPrimaryDark:", "initSDK",
            { "partnerToken", "environment", "themeColorPrimary", "themeColorPrimaryDark" },
            [](Ruvo& ruvo, const std::string& partnerToken, std::int64_t environment, const std::string& primary,
                const std::string& primaryDark) { ruvo.initSDK(partnerToken, environment, primary, primaryDark); }),
        message("initializeSDKWithPartnerToken:environment:", "initializeSDK", { "partnerToken", "environment" },
            [](Ruvo& ruvo, const std::string& partnerToken, std::int64_t environment) {
                ruvo.initializeSDK(partnerToken, environment);
            }),
        message("setThemeColorWithColorPrimary:colorPrimaryDark:", "setThemeColor",
            { "colorPrimary", "colorPrimaryDark" },
            [](Ruvo& ruvo, const std::string& primary, const std::string& primaryDark) {
                // Both colours are plain strings, so swapping them would still compile; primary
                // goes first.
                ruvo.setThemeColor(primary, primaryDark);
            }),
        message("production", [](Ruvo& ruvo) { return ruvo.production(); }),
        message("staging", [](Ruvo& ruvo) { return ruvo.staging(); }),
        message("setReferralCodeWithReferralCode:", "setReferralCode", { "referralCode" },
            [](Ruvo& ruvo, const std::string& code) { ruvo.setReferralCode(code); }),
        message("getReferralCode", [](Ruvo& ruvo) { return ruvo.getReferralCode(); }),
        message("setSegmentIdWithSegementId:", "setSegmentId", { "segementId" },
            [](Ruvo& ruvo, const std::string& segmentId) { ruvo.setSegmentId(segmentId); }),
        message("getSegmentId", [](Ruvo& ruvo) { return ruvo.getSegmentId(); }),
        message("setPackageWithPackageName:", "setPackage", { "packageName" },
            [](Ruvo& ruvo, const std::string& packageName) { ruvo.setPackage(packageName); }),
        message("setBaseStageRuvoDomainWithDomain:", "setBaseStageRuvoDomain", { "domain" },
            [](Ruvo& ruvo, const std::string& domain) { ruvo.setBaseStageRuvoDomain(domain); }),
        message("setBaseRuvoDomainWithDomain:", "setBaseRuvoDomain", { "domain" },
            [](Ruvo& ruvo, const std::string& domain) { ruvo.setBaseRuvoDomain(domain); }),
        message("getPackage", [](Ruvo& ruvo) { return ruvo.getPackage(); }),
        message("setBankDetailsWithAccountNumber:ifscCode:accountHolderName:", "setBankDetails",
            { "accountNumber", "ifscCode", "accountHolderName" },
            [](Ruvo& ruvo, const std::string& number, const std::string& ifsc, const std::string& holder) {
                // Three strings in a row: the order number, ifsc, holder must match the argument
                // names above, as the compiler cannot catch a swap.
                ruvo.setBankDetails(number, ifsc, holder);
            }),
        message("setUPIWithUpiId:", "setUPI", { "upiId" },
            [](Ruvo& ruvo, const std::string& upiId) { ruvo.setUPI(upiId); }),
        message("setRewardGridSpanCountWithCount:", "setRewardGridSpanCount", { "count" },
            [](Ruvo& ruvo, const std::string& count) { ruvo.setRewardGridSpanCount(count); }),
    };
}

} // namespace ruvo
