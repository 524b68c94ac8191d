/*
 * Runs each operation of the SDK facade once with fixed arguments and decides whether it was
 * turned down. facadeOperations() pairs an operation name with a small function that makes the
 * call on the SDK object in an OperationCall. The outcome flows back through the Answers in that
 * same object, either from completions it hands out or from return values passed to result(). Both
 * routes end in one shared State, whose counters refusedAtOnce() reads after the call has
 * returned. Reading them earlier, or using one Answers for several rows, mixes unfinished or
 * unrelated counts into the verdict.
 */
#include "hosts/FacadeOperations.h"

#include <ruvo/UserActivity.h>
#include <ruvo/platform/ui/NavigationController.h>

#include <nlohmann/json.hpp>

namespace ruvo::test::host {

// Shared end point of the completions built below. Their differing signatures are reduced to the
// single success flag, because a refusal is judged by that flag, by the thread it arrives on and
// by how often it arrives, not by the values that come with it.
void Answers::State::answer(bool ok)
{
    // The call is counted before it is judged, so an unwelcome answer still balances the tally in
    // handed and shows up in wrong alone. An answer is wrong if it reports success, or if it runs
    // on a thread other than the one recorded in caller. With both faults at once wrong still
    // rises by one, since the two tests share one condition.
    ++answered;
    if (ok || std::this_thread::get_id() != caller)
        ++wrong;
}

// Each Answers built here starts with a State of its own, so the counts of one operation do not
// leak into another's. The State sits behind a shared pointer because completions may outlive the
// Answers that made them.
Answers::Answers()
    : m_state(std::make_shared<State>())
{
}

// Makes a completion for operations that report only success or failure. The four makers after it
// follow the same pattern and differ only in the extra values their signature accepts and drops.
Completion Answers::done()
{
    // Counted when handed out rather than when called. A completion that the SDK drops without
    // calling then leaves answered one short of handed, which refusedAtOnce() can see. The
    // function argument is evaluated before the SDK method's body runs, so the count is already in
    // place when an immediate answer arrives.
    ++m_state->handed;
    return [state = m_state](bool ok) { state->answer(ok); };
}

// Makes a completion for operations that answer with one string, such as the referral tracking,
// referrer link and verifyReferralCode rows. The string is ignored, so an error text in it does
// not affect the verdict.
TextCompletion Answers::text()
{
    // The lambda copies the shared pointer instead of capturing this. A late call therefore still
    // finds a live State, even if the Answers has already been destroyed.
    ++m_state->handed;
    return [state = m_state](bool ok, std::string) { state->answer(ok); };
}

// Makes a completion for operations that answer with a list of strings, as the share data and
// referrer details rows do. An empty and a filled list are treated alike.
TextsCompletion Answers::texts()
{
    // One call here stands for one expected answer. Calling the maker without passing the result
    // on to the SDK would leave the totals uneven and make the row fail.
    ++m_state->handed;
    return [state = m_state](bool ok, std::vector<std::string>) { state->answer(ok); };
}

// Makes a completion for an operation that answers with one 64-bit number, used by the referral
// count row. A number sent along with a failure is not examined.
NumberCompletion Answers::number()
{
    // As with the other makers, the State and not the lambda holds the count, so copies that the
    // SDK takes of the completion all report to the same place.
    ++m_state->handed;
    return [state = m_state](bool ok, std::int64_t) { state->answer(ok); };
}

// Makes a completion for operations that answer with a list of numbers, used by the scratch card,
// wallet balance and offers count rows.
NumbersCompletion Answers::numbers()
{
    // The increment must stay ahead of the return. A new maker added without it would let answered
    // overtake handed, and an operation that had answered properly would then be judged as not
    // refused.
    ++m_state->handed;
    return [state = m_state](bool ok, std::vector<std::int64_t>) { state->answer(ok); };
}

// Makes a completion for the two leaderboard rows, whose answer carries a flag followed by a
// string, a number and two more strings. Only the flag reaches State.
LeaderboardCompletion Answers::leaderboard()
{
    // Traced for one row: handed becomes 1 here; a call with false on the caller's thread makes
    // answered 1 and leaves wrong at 0, which passes. A call with true gives answered 1 and wrong
    // 1, which fails.
    ++m_state->handed;
    return [state = m_state](bool ok, std::string, std::int64_t, std::string, std::string) { state->answer(ok); };
}

// Records an operation that reports through its return value instead of a completion. The argument
// says whether the call failed, so the rows pass the failure condition itself: empty() for a
// returned string, or a negated perform(). Passing the success value instead would invert the
// verdict.
void Answers::result(bool failure)
{
    // Leaves handed and answered alone, since no completion is involved. For example, a
    // getReferralCode() that returns REF-1 makes empty() false and raises wrong to 1, while an
    // empty string changes nothing.
    if (!failure)
        ++m_state->wrong;
}

// Tells whether the operation was turned down before its call returned. It does not wait, so it
// has to be asked straight after the row has run; a completion still pending at that moment counts
// against the operation.
bool Answers::refusedAtOnce() const
{
    // Equal totals catch both a missing answer (handed 1, answered 0) and a repeated one (handed
    // 1, answered 2). A row that hands out nothing compares 0 with 0, so it passes as long as
    // result() recorded no success. Such a row mainly shows that the call can be made and returns.
    return m_state->answered == m_state->handed && m_state->wrong == 0;
}

namespace {

// Gives the setSDKClosedListener row a real object to pass. The row creates it with make_shared
// and keeps no pointer of its own, so after the call it lives only as long as something else holds
// it.
class Listener : public RuvoSDKClosedListener {
public:
    // The body is empty, so a closing notice leaves no trace in Answers and cannot change a row's
    // verdict.
    void onSDKClosed(const std::string&) override { }
};

// Shared by the two rows that pass a user activity, one for referral tracking and one for initSDK.
// The rows read it when they run, not when the table is built, so they must not be run from the
// static initialisation of another source file, where it may not exist yet. The .test domain is
// reserved for testing.
const UserActivity webActivity { UserActivity::browsingWeb, "https://example.test/r/42" };

// Builds a fresh payload on each call, so a handler that alters its copy cannot affect another
// row. The handleNotification row passes it as dumped text, while the background and foreground
// rows pass the JSON value itself.
nlohmann::json pushPayload()
{
    // nlohmann::json turns this braced list into an object because each inner list is a pair that
    // starts with a string. An entry of another shape would turn the whole payload into an array.
    // The reward flag is the text true, not a JSON boolean.
    return { { "deeplink", "ruvo_wallet" }, { "reward_won", "true" } };
}

} // namespace

// One row an operation, in the order of Ruvo.h. Those a host reaches only by
// name go through perform(), which a refused call does not get past: their
// completions are not handed out as answers.
const std::vector<Operation>& facadeOperations()
{
    using C = OperationCall;
    // Built once, on the first call, and shared from then on. The lambdas capture nothing, so a
    // row keeps no state between runs and takes everything that varies from the OperationCall. The
    // compiler does not check a name against its lambda, so a new row needs both parts matched by
    // hand. Where an operation has a completion or a telling return value, route it through
    // c.answers; otherwise its outcome goes unnoticed. Several rows wrap the segment in
    // std::string so that the argument has that exact type when an overload is chosen.
    static const std::vector<Operation> operations {
        { "sharedRuvoInstance", [](C& c) { static_cast<void>(&Ruvo::sharedInstance() == &c.sdk); } },
        { "perform", [](C& c) { c.answers.result(!c.sdk.perform("getSegmentId")); } },
        { "getFrameworkVersion", [](C& c) { static_cast<void>(c.sdk.getFrameworkVersion()); } },
        { "production", [](C& c) { static_cast<void>(c.sdk.production()); } },
        { "staging", [](C& c) { static_cast<void>(c.sdk.staging()); } },
        { "PRODUCTION_URL", [](C& c) { c.answers.result(Ruvo::PRODUCTION_URL().empty()); } },
        { "STAGE_URL", [](C& c) { c.answers.result(Ruvo::STAGE_URL().empty()); } },
        { "initSDKWithPartnerToken:environment:", [](C& c) { c.sdk.initSDK("test-host", c.sdk.staging()); } },
        { "initSDKWithPartnerToken:environment:themeColorPrimary:themeColorPrimaryDark:",
            [](C& c) { c.sdk.initSDK("test-host", c.sdk.staging(), "#112233", "#001122"); } },
        { "initializeSDKWithPartnerToken:environment:",
            [](C& c) { c.answers.result(!c.sdk.perform("initializeSDKWithPartnerToken:environment:", { "test-host", 0 })); } },
        { "setThemeColorWithColorPrimary:colorPrimaryDark:", [](C& c) { c.sdk.setThemeColor("#112233", "#001122"); } },
        { "setReferralCodeWithReferralCode:", [](C& c) { c.sdk.setReferralCode("REF-1"); } },
        { "getReferralCode", [](C& c) { c.answers.result(c.sdk.getReferralCode().empty()); } },
        { "setSegmentIdWithSegementId:", [](C& c) { c.sdk.setSegmentId("seg-1"); } },
        { "getSegmentId", [](C& c) { c.answers.result(c.sdk.getSegmentId().empty()); } },
        { "setPackageWithPackageName:", [](C& c) { c.sdk.setPackage("com.example.host"); } },
        { "getPackage", [](C& c) { c.answers.result(c.sdk.getPackage().empty()); } },
        { "setBaseRuvoDomainWithDomain:", [](C& c) { c.sdk.setBaseRuvoDomain(""); } },
        { "setBaseStageRuvoDomainWithDomain:", [](C& c) { c.sdk.setBaseStageRuvoDomain(""); } },
        { "setBankDetailsWithAccountNumber:ifscCode:accountHolderName:",
            [](C& c) { c.sdk.setBankDetails("000111", "IFSC0001", "A. Holder"); } },
        { "setUPIWithUpiId:", [](C& c) { c.sdk.setUPI("holder@bank"); } },
        { "setRewardGridSpanCountWithCount:", [](C& c) { c.sdk.setRewardGridSpanCount("3"); } },

        { "openRuvoOffersPageWithNavigationController:", [](C& c) { c.sdk.openRuvoOffersPage(c.navigationController); } },
        { "openRuvoOffersPageWithNavigationController:segmentId:",
            [](C& c) { c.sdk.openRuvoOffersPage(c.navigationController, "seg-1"); } },
        { "openRuvoRewardsPageWithNavigationController:", [](C& c) { c.sdk.openRuvoRewardsPage(c.navigationController); } },
        { "openRuvoRewardsPageWithNavigationController:segmentId:",
            [](C& c) { c.sdk.openRuvoRewardsPage(c.navigationController, "seg-1"); } },
        { "openRuvoWalletPageWithNavigationController:", [](C& c) { c.sdk.openRuvoWalletPage(c.navigationController); } },
        { "openRuvoWalletPageWithNavigationController:segmentId:",
            [](C& c) { c.sdk.openRuvoWalletPage(c.navigationController, "seg-1"); } },
        { "openRuvoTransactionsPageWithNavigationController:",
            [](C& c) { c.sdk.openRuvoTransactionsPage(c.navigationController); } },
        { "openRuvoTransactionsPageWithNavigationController:segmentId:",
            [](C& c) { c.sdk.openRuvoTransactionsPage(c.navigationController, "seg-1"); } },
        { "openRuvoStampsPageWithNavigationController:", [](C& c) { c.sdk.openRuvoStampsPage(c.navigationController); } },
        { "openRuvoStampsPageWithNavigationController:segmentId:",
            [](C& c) { c.sdk.openRuvoStampsPage(c.navigationController, "seg-1"); } },
        { "openRuvoGiftCardsPageWithNavigationController:", [](C& c) { c.sdk.openRuvoGiftCardsPage(c.navigationController); } },
        { "openRuvoGiftCardsPageWithNavigationController:segmentId:",
            [](C& c) { c.sdk.openRuvoGiftCardsPage(c.navigationController, "seg-1"); } },
        { "openRuvoReferralHistoryPageWithNavigationController:",
            [](C& c) { c.sdk.openRuvoReferralHistoryPage(c.navigationController); } },
        { "openRuvoReferralHistoryPageWithNavigationController:segmentId:",
            [](C& c) { c.sdk.openRuvoReferralHistoryPage(c.navigationController, "seg-1"); } },
        { "openRuvoGamesListPageWithNavigationController:title:",
            [](C& c) { c.sdk.openRuvoGamesListPage(c.navigationController, "Games"); } },
        { "openRuvoGamesListPageWithNavigationController:title:segmentId:",
            [](C& c) { c.sdk.openRuvoGamesListPage(c.navigationController, "Games", "seg-1"); } },
        { "openRuvoGameDetailsPageWithNavigationController:gameId:userName:",
            [](C& c) { c.sdk.openRuvoGameDetailsPage(c.navigationController, 7, "Asha"); } },
        { "openRuvoGameDetailsPageWithNavigationController:gameId:userName:segmentId:",
            [](C& c) { c.sdk.openRuvoGameDetailsPage(c.navigationController, 7, "Asha", "seg-1"); } },
        { "openRuvoGameHistoryPageWithNavigationController:prizeType:",
            [](C& c) { c.sdk.openRuvoGameHistoryPage(c.navigationController, "coins"); } },
        { "openRuvoGameHistoryPageWithNavigationController:prizeType:segmentId:",
            [](C& c) { c.sdk.openRuvoGameHistoryPage(c.navigationController, "coins", "seg-1"); } },
        { "openRuvoQuizListPageWithNavigationController:", [](C& c) { c.sdk.openRuvoQuizListPage(c.navigationController); } },
        { "openRuvoQuizListViewControllerWithNavigationController:",
            [](C& c) { c.sdk.openRuvoQuizListViewController(c.navigationController); } },
        { "openRuvoQuizQuestionsPageWithNavigationController:",
            [](C& c) { c.sdk.openRuvoQuizQuestionsPage(c.navigationController); } },
        { "openRuvoQuizQuestionViewControllerWithNavigationController:",
            [](C& c) { c.sdk.openRuvoQuizQuestionViewController(c.navigationController); } },
        { "openRuvoQuizViewControllerWithNavigationController:",
            [](C& c) { c.sdk.openRuvoQuizViewController(c.navigationController); } },
        { "openRuvoQuizPageWithNavigationController:", [](C& c) { c.sdk.openRuvoQuizPage(c.navigationController); } },
        { "openRuvoQuizHistoryPageWithNavigationController:",
            [](C& c) { c.sdk.openRuvoQuizHistoryPage(c.navigationController); } },
        { "openRuvoQuizHistoryViewControllerWithNavigationController:",
            [](C& c) { c.sdk.openRuvoQuizHistoryViewController(c.navigationController); } },
        { "openRuvoInviteDetailsPageWithNavigationController:",
            [](C& c) { c.sdk.openRuvoInviteDetailsPage(c.navigationController); } },

        { "openRuvoStoryboardWithViewName:", [](C& c) { c.sdk.openRuvoStoryboard("RuvoOffersVC"); } },
        { "openOffersPage", [](C& c) { c.sdk.openOffersPage(); } },
        { "openOffersPageWithSegmentId:", [](C& c) { c.sdk.openOffersPage("seg-1"); } },
        { "openRewardsPage", [](C& c) { c.sdk.openRewardsPage(); } },
        { "openRewardsPageWithSegmentId:", [](C& c) { c.sdk.openRewardsPage("seg-1"); } },
        { "openWalletPage", [](C& c) { c.sdk.openWalletPage(); } },
        { "openWalletPageWithSegmentId:", [](C& c) { c.sdk.openWalletPage("seg-1"); } },
        { "openReferralHistoryPage", [](C& c) { c.sdk.openReferralHistoryPage(); } },
        { "openGiftCardPage", [](C& c) { c.sdk.openGiftCardPage(); } },
        { "openBonanzaPage", [](C& c) { c.sdk.openBonanzaPage(); } },
        { "openQuizListPage", [](C& c) { c.sdk.openQuizListPage(); } },
        { "openQuizListDetailPage", [](C& c) { c.sdk.openQuizListDetailPage(); } },
        { "openQuizHistoryPage", [](C& c) { c.sdk.openQuizHistoryPage(); } },
        { "openWebViewPageWithUrlData:", [](C& c) { c.sdk.openWebViewPage("https://example.test/voucher"); } },
        { "openInviteAndEarnPageWithOfferId:", [](C& c) { c.sdk.openInviteAndEarnPage(42); } },
        { "openInviteDetailsPageWithOfferId:", [](C& c) { c.sdk.openInviteDetailsPage(42); } },
        { "openRuvoCustomInviteAndEarnVCWithOfferId:headerColor:",
            [](C& c) { c.sdk.openRuvoCustomInviteAndEarnVC(42, "#224466"); } },
        { "openRuvoChallengesPageWithOfferId:", [](C& c) { c.sdk.openRuvoChallengesPage(42); } },
        { "openTransactionPageWithRewardType:", [](C& c) { c.sdk.openTransactionPage("coins"); } },

        { "openWebOffersPage", [](C& c) { c.sdk.openWebOffersPage(); } },
        { "openWebOffersPageWithNavigationController:", [](C& c) { c.sdk.openWebOffersPage(c.navigationController); } },
        { "openWebOffersPageWithSegmentId:", [](C& c) { c.sdk.openWebOffersPage(std::string("seg-1")); } },
        { "openWebOffersPageWithSegmentId:navigationController:",
            [](C& c) { c.sdk.openWebOffersPage("seg-1", c.navigationController); } },
        { "openWebRewardsPage", [](C& c) { c.sdk.openWebRewardsPage(); } },
        { "openWebRewardsPageWithNavigationController:", [](C& c) { c.sdk.openWebRewardsPage(c.navigationController); } },
        { "openWebWalletPage", [](C& c) { c.sdk.openWebWalletPage(); } },
        { "openWebWalletPageWithNavigationController:", [](C& c) { c.sdk.openWebWalletPage(c.navigationController); } },
        { "openWebReferralHistoryPage", [](C& c) { c.sdk.openWebReferralHistoryPage(); } },
        { "openWebReferralHistoryPageWithNavigationController:",
            [](C& c) { c.sdk.openWebReferralHistoryPage(c.navigationController); } },
        { "openWebGiftCardsPage", [](C& c) { c.sdk.openWebGiftCardsPage(); } },
        { "openWebGiftCardsPageWithNavigationController:",
            [](C& c) { c.sdk.openWebGiftCardsPage(c.navigationController); } },
        { "openWebTransactionPage", [](C& c) { c.sdk.openWebTransactionPage(); } },
        { "openWebTransactionPageWithNavigationController:",
            [](C& c) { c.sdk.openWebTransactionPage(c.navigationController); } },
        { "openTournamentsListPage", [](C& c) { c.sdk.openTournamentsListPage(); } },
        { "openTournamentsListPageWithNavigationController:",
            [](C& c) { c.sdk.openTournamentsListPage(c.navigationController); } },
        { "openTournamentsDetailPage", [](C& c) { c.sdk.openTournamentsDetailPage(); } },
        { "openTournamentsDetailPageWithNavigationController:",
            [](C& c) { c.sdk.openTournamentsDetailPage(c.navigationController); } },
        { "openTournamensHistoryPage", [](C& c) { c.sdk.openTournamensHistoryPage(); } },
        { "openTournamensHistoryPageWithNavigationController:",
            [](C& c) { c.sdk.openTournamensHistoryPage(c.navigationController); } },
        { "openStoryboard", [](C& c) { c.sdk.openStoryboard(); } },

        { "openDeepLinkWithAction:", [](C& c) { c.sdk.openDeepLink("ruvo_wallet"); } },
        { "handleNotificationWithUserInfo:", [](C& c) { c.sdk.handleNotification(pushPayload().dump()); } },
        { "handleBackgroundNotificationWithUserInfo:", [](C& c) { c.sdk.handleBackgroundNotification(pushPayload()); } },
        { "handleForegroundNotificationWithUserInfo:", [](C& c) { c.sdk.handleForegroundNotification(pushPayload()); } },
        { "displayNotificationPopupViewWithTitle:body:",
            [](C& c) { c.sdk.displayNotificationPopupView("Well done", "A reward waits"); } },
        { "displayNotificationScratchViewWithTitle:body:refNum:",
            [](C& c) { c.sdk.displayNotificationScratchView("Well done", "Scratch it", "ref-9"); } },
        { "displayNotificationToastViewWithTitle:buttonText:deeplink:duration:",
            [](C& c) { c.sdk.displayNotificationToastView("Well done", "Open", "ruvo_wallet", 1000); } },
        { "setSDKClosedListenerWithRuvosdkclosedlistener:",
            [](C& c) { c.sdk.setSDKClosedListener(std::make_shared<Listener>()); } },
        { "getHeadersDataForWebViewWithSegmentId:",
            [](C& c) { c.answers.result(c.sdk.getHeadersDataForWebView("seg-1").empty()); } },

        { "sendEventWithKey:value:", [](C& c) { c.sdk.sendEvent("opened", "1"); } },
        { "sendEventWithKey:value:onComplete:", [](C& c) { c.sdk.sendEvent("opened", "1", c.answers.done()); } },
        { "sendEventWithJsonWithKey:value:", [](C& c) { c.sdk.sendEventWithJson("opened", { { "n", 1 } }); } },
        { "sendEventWithJsonWithKey:value:onComplete:",
            [](C& c) { c.sdk.sendEventWithJson("opened", { { "n", 1 } }, c.answers.done()); } },
        { "handleEventReply", [](C&) { Ruvo::handleEventReply(true, R"({"success":true})"); } },
        { "handleEventReplyWithCompletion",
            [](C& c) { Ruvo::handleEventReplyWithCompletion(true, R"({"success":true})", c.answers.done()); } },
        { "startReferralTrackingWithUserActivity:onComplete:",
            [](C& c) { c.sdk.startReferralTracking(webActivity, c.answers.text()); } },
        { "startReferralTrackingOnComplete:", [](C& c) { c.sdk.startReferralTracking(c.answers.text()); } },
        { "getReferrerLinkOnComplete:", [](C& c) { c.sdk.getReferrerLink(c.answers.text()); } },
        { "initSDKWithPartnerToken:environment:onComplete:",
            [](C& c) { c.sdk.initSDK("test-host", c.sdk.staging(), c.answers.text()); } },
        { "initSDKWithUserActivity:partnerToken:environment:onComplete:",
            [](C& c) { c.sdk.initSDK(webActivity, "test-host", c.sdk.staging(), c.answers.text()); } },

        { "setUserWithExternalUserId:", [](C& c) { c.sdk.setUser("u-1"); } },
        { "setUserWithExternalUserId:onComplete:", [](C& c) { c.sdk.setUser("u-1", c.answers.done()); } },
        { "setUserWithExternalUserId:segmentId:", [](C& c) { c.sdk.setUser("u-1", std::string("seg-1")); } },
        { "setUserWithExternalUserId:segmentId:onComplete:",
            [](C& c) { c.sdk.setUser("u-1", "seg-1", c.answers.done()); } },
        { "saveUserIdLocallyWithExternalUserId:", [](C& c) { c.sdk.saveUserIdLocally("u-1"); } },
        { "setUserTokenWithUserToken:", [](C& c) { c.sdk.setUserToken("tok-1"); } },
        { "setUserTokenWithUserToken:onComplete:", [](C& c) { c.sdk.setUserToken("tok-1", c.answers.done()); } },
        { "setUserTokenWithUserToken:segmentId:", [](C& c) { c.sdk.setUserToken("tok-1", std::string("seg-1")); } },
        { "setUserTokenWithUserToken:segmentId:onComplete:",
            [](C& c) { c.sdk.setUserToken("tok-1", "seg-1", c.answers.done()); } },
        { "setNewUserWithExternalUserId:", [](C& c) { c.sdk.setNewUser("u-1"); } },
        { "setNewUserWithExternalUserId:onComplete:", [](C& c) { c.sdk.setNewUser("u-1", c.answers.done()); } },
        { "setNewUserWithExternalUserId:segmentId:", [](C& c) { c.sdk.setNewUser("u-1", std::string("seg-1")); } },
        { "setNewUserWithExternalUserId:segmentId:onComplete:",
            [](C& c) { c.sdk.setNewUser("u-1", "seg-1", c.answers.done()); } },
        { "sendSetNewUserDataWithExternalUserId:onComplete:",
            [](C& c) {
                // The completion is a do-nothing lambda and the verdict comes from the return
                // value of perform(). Using c.answers.done() here would raise handed to 1 with no
                // answer to match, and a properly refused call would then fail the check. The
                // operation name is written twice in this row, and the two must be kept the same.
                c.answers.result(!c.sdk.perform("sendSetNewUserDataWithExternalUserId:onComplete:", { "u-1", [](bool) { } }));
            } },
        { "setNewUserTokenWithUserToken:", [](C& c) { c.sdk.setNewUserToken("tok-1"); } },
        { "setNewUserTokenWithUserToken:onComplete:", [](C& c) { c.sdk.setNewUserToken("tok-1", c.answers.done()); } },
        { "setNewUserTokenWithUserToken:segmentId:", [](C& c) { c.sdk.setNewUserToken("tok-1", std::string("seg-1")); } },
        { "setNewUserTokenWithUserToken:segmentId:onComplete:",
            [](C& c) { c.sdk.setNewUserToken("tok-1", "seg-1", c.answers.done()); } },
        { "sendSetNewUserTokenDataWithUserToken:onComplete:",
            [](C& c) {
                // Works like the row for sendSetNewUserData: a false from perform() is negated to
                // true, which result() takes as the expected failure. A true would raise wrong to
                // 1.
                c.answers.result(!c.sdk.perform("sendSetNewUserTokenDataWithUserToken:onComplete:", { "tok-1", [](bool) { } }));
            } },

        { "setUserNameWithUserName:", [](C& c) { c.sdk.setUserName("Asha"); } },
        { "setUserNameWithUserName:onComplete:", [](C& c) { c.sdk.setUserName("Asha", c.answers.done()); } },
        { "setDisplayNameWithUserName:", [](C& c) { c.sdk.setDisplayName("Asha"); } },
        { "setDisplayNameWithUserName:onComplete:", [](C& c) { c.sdk.setDisplayName("Asha", c.answers.done()); } },
        { "setContactNumberWithContactNumber:", [](C& c) { c.sdk.setContactNumber("+10000000"); } },
        { "setContactNumberWithContactNumber:onComplete:",
            [](C& c) { c.sdk.setContactNumber("+10000000", c.answers.done()); } },
        { "handleUserReply", [](C&) { Ruvo::handleUserReply(true, R"({"success":true})"); } },
        { "handleUserReplyWithCompletion",
            [](C& c) { Ruvo::handleUserReplyWithCompletion(true, R"({"success":true})", c.answers.done()); } },
        { "loginUserWithExternalUserId:userName:onComplete:",
            [](C& c) { c.sdk.loginUser("u-1", "Asha", c.answers.done()); } },
        { "handleLoginReply",
            [](C& c) { Ruvo::handleLoginReply(true, R"({"success":true})", "u-1", "Asha", c.answers.done()); } },
        { "addUserToSegmentWithSegmentTitle:segmentKey:onComplete:",
            [](C& c) { c.sdk.addUserToSegment("Gold", "gold", c.answers.done()); } },
        { "sendFcmTokenToServerWithFcmToken:", [](C& c) { c.sdk.sendFcmTokenToServer("fcm-1"); } },

        { "verifyReferralCodeWithReferralCode:onComplete:",
            [](C& c) { c.sdk.verifyReferralCode("REF-1", c.answers.text()); } },
        { "getShareDataOnComplete:", [](C& c) { c.sdk.getShareData(c.answers.texts()); } },
        { "getShareDataWithOfferId:onComplete:", [](C& c) { c.sdk.getShareData(42, c.answers.texts()); } },
        { "getReferralCountOnComplete:", [](C& c) { c.sdk.getReferralCount(c.answers.number()); } },
        { "getScratchCardCountOnComplete:", [](C& c) { c.sdk.getScratchCardCount(c.answers.numbers()); } },
        { "getPreviousLeaderboardWinnersWithTag:onComplete:",
            [](C& c) { c.sdk.getPreviousLeaderboardWinners("weekly", c.answers.leaderboard()); } },
        { "getLeaderboardParticipantsWithTag:onComplete:",
            [](C& c) { c.sdk.getLeaderboardParticipants("weekly", c.answers.leaderboard()); } },
        { "getWalletBalanceWithWalletLabel:onComplete:", [](C& c) { c.sdk.getWalletBalance("coins", c.answers.numbers()); } },
        { "getReferrerDetailsOnComplete:", [](C& c) { c.sdk.getReferrerDetails(c.answers.texts()); } },
        { "getOffersCountOnComplete:", [](C& c) { c.sdk.getOffersCount(c.answers.numbers()); } },
    };
    // The reference stays valid until the program's static objects are destroyed, so callers can
    // keep it, or pointers to rows, without copying the table. The vector is const, so its rows
    // cannot be added to or reordered at run time.
    return operations;
}

} // namespace ruvo::test::host
