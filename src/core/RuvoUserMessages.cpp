/*
 * Ties selector-style message names to calls on a Ruvo object. Each entry joins a selector to a
 * method name, the names of its arguments and a lambda that hands those arguments on unchanged.
 * The entries check no argument themselves: what is refused, stored or sent is up to the method
 * called. Overloads of one method get separate entries, so the selector settles which overload
 * runs, whatever the values are.
 */
#include "core/RuvoMessageEntry.h"

namespace ruvo {

using messages::message;

// Builds the list anew on each call. The lambdas capture nothing and take the Ruvo object as an
// argument, so an entry is not tied to one instance.
std::vector<RuvoMessageTable::Entry> RuvoMessageTable::userMessages()
{
    using Text = const std::string&;
    // The parts of an entry must agree: one colon in the selector, one argument name and one
    // lambda parameter after Ruvo& for each argument, in the same order.
    // "setUserWithExternalUserId:segmentId:" has two colons, so it lists two names and its lambda
    // takes id and segmentId. The text before the first colon is the method name, "With" and the
    // first argument's name capitalised.
    return {
        // User identification.
        message("setUserWithExternalUserId:", "setUser", { "externalUserId" },
            [](Ruvo& ruvo, Text id) { ruvo.setUser(id); }),
        message("setUserWithExternalUserId:onComplete:", "setUser", { "externalUserId", "onComplete" },
            [](Ruvo& ruvo, Text id, Completion onComplete) { ruvo.setUser(id, std::move(onComplete)); }),
        message("setUserWithExternalUserId:segmentId:", "setUser", { "externalUserId", "segmentId" },
            [](Ruvo& ruvo, Text id, Text segmentId) { ruvo.setUser(id, segmentId); }),
        message("setUserWithExternalUserId:segmentId:onComplete:", "setUser",
            { "externalUserId", "segmentId", "onComplete" },
            [](Ruvo& ruvo, Text id, Text segmentId, Completion onComplete) {
                // The lambda owns its completion, taken by value, and can move it on; the two
                // texts are only borrowed for the length of the call.
                ruvo.setUser(id, segmentId, std::move(onComplete));
            }),
        message("saveUserIdLocallyWithExternalUserId:", "saveUserIdLocally", { "externalUserId" },
            [](Ruvo& ruvo, Text id) { ruvo.saveUserIdLocally(id); }),
        message("setUserTokenWithUserToken:", "setUserToken", { "userToken" },
            [](Ruvo& ruvo, Text token) { ruvo.setUserToken(token); }),
        message("setUserTokenWithUserToken:onComplete:", "setUserToken", { "userToken", "onComplete" },
            [](Ruvo& ruvo, Text token, Completion onComplete) { ruvo.setUserToken(token, std::move(onComplete)); }),
        message("setUserTokenWithUserToken:segmentId:", "setUserToken", { "userToken", "segmentId" },
            [](Ruvo& ruvo, Text token, Text segmentId) { ruvo.setUserToken(token, segmentId); }),
        message("setUserTokenWithUserToken:segmentId:onComplete:", "setUserToken",
            { "userToken", "segmentId", "onComplete" },
            [](Ruvo& ruvo, Text token, Text segmentId, Completion onComplete) {
                // Three arguments pick this overload. Between the two-argument ones above, the
                // type of the second decides: Text means a segment, Completion a callback.
                ruvo.setUserToken(token, segmentId, std::move(onComplete));
            }),

        // New users.
        message("setNewUserWithExternalUserId:", "setNewUser", { "externalUserId" },
            [](Ruvo& ruvo, Text id) { ruvo.setNewUser(id); }),
        message("setNewUserWithExternalUserId:onComplete:", "setNewUser", { "externalUserId", "onComplete" },
            [](Ruvo& ruvo, Text id, Completion onComplete) { ruvo.setNewUser(id, std::move(onComplete)); }),
        message("setNewUserWithExternalUserId:segmentId:", "setNewUser", { "externalUserId", "segmentId" },
            [](Ruvo& ruvo, Text id, Text segmentId) { ruvo.setNewUser(id, segmentId); }),
        message("setNewUserWithExternalUserId:segmentId:onComplete:", "setNewUser",
            { "externalUserId", "segmentId", "onComplete" },
            [](Ruvo& ruvo, Text id, Text segmentId, Completion onComplete) {
                // The method checks both texts before it sets SEGMENT_ID, so a refused id or
                // segment leaves the stored segment and user id as they were.
                ruvo.setNewUser(id, segmentId, std::move(onComplete));
            }),
        message("sendSetNewUserDataWithExternalUserId:onComplete:", "sendSetNewUserData",
            { "externalUserId", "onComplete" },
            [](Ruvo& ruvo, Text id, Completion onComplete) { ruvo.sendSetNewUserData(id, std::move(onComplete)); }),
        message("setNewUserTokenWithUserToken:", "setNewUserToken", { "userToken" },
            [](Ruvo& ruvo, Text token) { ruvo.setNewUserToken(token); }),
        message("setNewUserTokenWithUserToken:onComplete:", "setNewUserToken", { "userToken", "onComplete" },
            [](Ruvo& ruvo, Text token, Completion onComplete) { ruvo.setNewUserToken(token, std::move(onComplete)); }),
        message("setNewUserTokenWithUserToken:segmentId:", "setNewUserToken", { "userToken", "segmentId" },
            [](Ruvo& ruvo, Text token, Text segmentId) { ruvo.setNewUserToken(token, segmentId); }),
        message("setNewUserTokenWithUserToken:segmentId:onComplete:", "setNewUserToken",
            { "userToken", "segmentId", "onComplete" },
            [](Ruvo& ruvo, Text token, Text segmentId, Completion onComplete) {
                // Same order as for the user id, but only the segment is checked as a header
                // value; the token is checked as body text.
                ruvo.setNewUserToken(token, segmentId, std::move(onComplete));
            }),
        message("sendSetNewUserTokenDataWithUserToken:onComplete:", "sendSetNewUserTokenData",
            { "userToken", "onComplete" },
            [](Ruvo& ruvo, Text token, Completion onComplete) {
                // Sends the new-user event without storing the token: unlike setNewUserToken, it
                // leaves RUVO_USER_TOKEN unchanged.
                ruvo.sendSetNewUserTokenData(token, std::move(onComplete));
            }),

        // Profile.
        message("setUserNameWithUserName:", "setUserName", { "userName" },
            [](Ruvo& ruvo, Text name) { ruvo.setUserName(name); }),
        message("setUserNameWithUserName:onComplete:", "setUserName", { "userName", "onComplete" },
            [](Ruvo& ruvo, Text name, Completion onComplete) { ruvo.setUserName(name, std::move(onComplete)); }),
        message("setDisplayNameWithUserName:", "setDisplayName", { "userName" },
            [](Ruvo& ruvo, Text name) { ruvo.setDisplayName(name); }),
        message("setDisplayNameWithUserName:onComplete:", "setDisplayName", { "userName", "onComplete" },
            [](Ruvo& ruvo, Text name, Completion onComplete) { ruvo.setDisplayName(name, std::move(onComplete)); }),
        message("setContactNumberWithContactNumber:", "setContactNumber", { "contactNumber" },
            [](Ruvo& ruvo, Text number) { ruvo.setContactNumber(number); }),
        message("setContactNumberWithContactNumber:onComplete:", "setContactNumber", { "contactNumber", "onComplete" },
            [](Ruvo& ruvo, Text number, Completion onComplete) {
                // The entry without a completion ends in this same overload, which it reaches with
                // an empty Completion.
                ruvo.setContactNumber(number, std::move(onComplete));
            }),

        // Login, segments and the push token.
        message("loginUserWithExternalUserId:userName:onComplete:", "loginUser",
            { "externalUserId", "userName", "onComplete" },
            [](Ruvo& ruvo, Text id, Text name, Completion onComplete) {
                // The id and the name have the same type, so swapping them would still compile;
                // keep the selector's order.
                ruvo.loginUser(id, name, std::move(onComplete));
            }),
        message("addUserToSegmentWithSegmentTitle:segmentKey:onComplete:", "addUserToSegment",
            { "segmentTitle", "segmentKey", "onComplete" },
            [](Ruvo& ruvo, Text title, Text key, Completion onComplete) {
                // Here too a swap would compile, and the title would be sent as segment_key.
                ruvo.addUserToSegment(title, key, std::move(onComplete));
            }),
        message("sendFcmTokenToServerWithFcmToken:", "sendFcmTokenToServer", { "fcmToken" },
            [](Ruvo& ruvo, Text token) { ruvo.sendFcmTokenToServer(token); }),
    };
}

} // namespace ruvo
