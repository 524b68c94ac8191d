/*
 * Builds the table entries for the getters whose answer arrives through a completion. Each lambda
 * takes the completion by value as its last parameter and moves it into the matching Ruvo method,
 * which calls it later with the result, or at once when the call is refused.
 */
#include "core/RuvoMessageEntry.h"

namespace ruvo {

using messages::message;

// The completion type in each lambda has to fit the shape of the getter's result: one text,
// several texts, one number, several numbers, or the five leaderboard values. A new entry must
// name the type its Ruvo method takes.
std::vector<RuvoMessageTable::Entry> RuvoMessageTable::dataGetterMessages()
{
    return {
        message("verifyReferralCodeWithReferralCode:onComplete:", "verifyReferralCode",
            { "referralCode", "onComplete" },
            [](Ruvo& ruvo, const std::string& referralCode, TextCompletion onComplete) {
                ruvo.verifyReferralCode(referralCode, std::move(onComplete));
            }),
        message("getShareDataOnComplete:", "getShareData", { "onComplete" },
            [](Ruvo& ruvo, TextsCompletion onComplete) { ruvo.getShareData(std::move(onComplete)); }),
        message("getShareDataWithOfferId:onComplete:", "getShareData", { "offerId", "onComplete" },
            [](Ruvo& ruvo, std::int64_t offerId, TextsCompletion onComplete) {
                // Passing offerId selects the overload for a single offer; the entry above shares
                // the bare name getShareData and differs only by its argument names.
                ruvo.getShareData(offerId, std::move(onComplete));
            }),
        message("getReferralCountOnComplete:", "getReferralCount", { "onComplete" },
            [](Ruvo& ruvo, NumberCompletion onComplete) { ruvo.getReferralCount(std::move(onComplete)); }),
        message("getScratchCardCountOnComplete:", "getScratchCardCount", { "onComplete" },
            [](Ruvo& ruvo, NumbersCompletion onComplete) { ruvo.getScratchCardCount(std::move(onComplete)); }),
        message("getPreviousLeaderboardWinnersWithTag:onComplete:", "getPreviousLeaderboardWinners",
            { "tag", "onComplete" },
            [](Ruvo& ruvo, const std::string& tag, LeaderboardCompletion onComplete) {
                ruvo.getPreviousLeaderboardWinners(tag, std::move(onComplete));
            }),
        message("getLeaderboardParticipantsWithTag:onComplete:", "getLeaderboardParticipants", { "tag", "onComplete" },
            [](Ruvo& ruvo, const std::string& tag, LeaderboardCompletion onComplete) {
                // Takes the same arguments as the winners entry above, but its lists start with an
                // extra empty row.
                ruvo.getLeaderboardParticipants(tag, std::move(onComplete));
            }),
        message("getWalletBalanceWithWalletLabel:onComplete:", "getWalletBalance", { "walletLabel", "onComplete" },
            [](Ruvo& ruvo, const std::string& walletLabel, NumbersCompletion onComplete) {
                // The numbers come back in the order balance, total credit, total debit.
                ruvo.getWalletBalance(walletLabel, std::move(onComplete));
            }),
        message("getReferrerDetailsOnComplete:", "getReferrerDetails", { "onComplete" },
            [](Ruvo& ruvo, TextsCompletion onComplete) { ruvo.getReferrerDetails(std::move(onComplete)); }),
        message("getOffersCountOnComplete:", "getOffersCount", { "onComplete" },
            [](Ruvo& ruvo, NumbersCompletion onComplete) { ruvo.getOffersCount(std::move(onComplete)); }),
    };
}

} // namespace ruvo
