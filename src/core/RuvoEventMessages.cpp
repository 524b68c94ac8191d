/*
 * Builds the table entries for events, referral tracking and the SDK starts that report back. The
 * lambdas forward their arguments unchanged to the Ruvo overload that fits, and move the
 * completion, where there is one, into it. The initSDK forms without a completion are in
 * configurationMessages.
 */
#include "core/RuvoMessageEntry.h"

namespace ruvo {

using messages::message;

// Bare names repeat here: sendEvent, sendEventWithJson, startReferralTracking and initSDK each
// stand in two entries that differ in their arguments. The argument names follow the order of the
// lambda's parameters.
std::vector<RuvoMessageTable::Entry> RuvoMessageTable::eventMessages()
{
    using Text = const std::string&;
    return {
        message("sendEventWithKey:value:", "sendEvent", { "key", "value" },
            [](Ruvo& ruvo, Text key, Text value) { ruvo.sendEvent(key, value); }),
        message("sendEventWithKey:value:onComplete:", "sendEvent", { "key", "value", "onComplete" },
            [](Ruvo& ruvo, Text key, Text value, Completion onComplete) {
                ruvo.sendEvent(key, value, std::move(onComplete));
            }),
        message("sendEventWithJsonWithKey:value:", "sendEventWithJson", { "key", "value" },
            [](Ruvo& ruvo, Text key, const nlohmann::json& value) { ruvo.sendEventWithJson(key, value); }),
        message("sendEventWithJsonWithKey:value:onComplete:", "sendEventWithJson", { "key", "value", "onComplete" },
            [](Ruvo& ruvo, Text key, const nlohmann::json& value, Completion onComplete) {
                // The value stays a JSON value up to this call, whereas the sendEvent entries take
                // text; it is turned into text later, just before sending.
                ruvo.sendEventWithJson(key, value, std::move(onComplete));
            }),
        message("startReferralTrackingWithUserActivity:onComplete:", "startReferralTracking",
            { "userActivity", "onComplete" },
            [](Ruvo& ruvo, const UserActivity& activity, TextCompletion onComplete) {
                // The activity selects this overload; the next entry calls the one that takes the
                // completion alone.
                ruvo.startReferralTracking(activity, std::move(onComplete));
            }),
        message("startReferralTrackingOnComplete:", "startReferralTracking", { "onComplete" },
            [](Ruvo& ruvo, TextCompletion onComplete) { ruvo.startReferralTracking(std::move(onComplete)); }),
        message("getReferrerLinkOnComplete:", "getReferrerLink", { "onComplete" },
            [](Ruvo& ruvo, TextCompletion onComplete) { ruvo.getReferrerLink(std::move(onComplete)); }),
        message("initSDKWithPartnerToken:environment:onComplete:", "initSDK",
            { "partnerToken", "environment", "onComplete" },
            [](Ruvo& ruvo, Text partnerToken, std::int64_t environment, TextCompletion onComplete) {
                // The completion selects the reporting overload of initSDK; without it the call
                // would compile and tell the host nothing.
                ruvo.initSDK(partnerToken, environment, std::move(onComplete));
            }),
        message("initSDKWithUserActivity:partnerToken:environment:onComplete:", "initSDK",
            { "userActivity", "partnerToken", "environment", "onComplete" },
            [](Ruvo& ruvo, const UserActivity& activity, Text partnerToken, std::int64_t environment,
                TextCompletion onComplete) { ruvo.initSDK(activity, partnerToken, environment, std::move(onComplete)); }),
    };
}

} // namespace ruvo
