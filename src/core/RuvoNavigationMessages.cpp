/*
 * Lists facade operations, among them those for opening pages, following deep links and showing
 * notifications, as entries that can be looked up by message name. Three helpers build the entries
 * of the common shapes from a pointer to a Ruvo member function; other shapes are written out with
 * message() and a lambda. The constructor of RuvoMessageTable collects the finished list, and an
 * entry's invoke checks the number and types of the arguments before the member function runs. The
 * name alone picks the overload, so operations with one base name are told apart by their labels.
 */
#include "core/RuvoMessageEntry.h"

namespace ruvo {

using messages::message;
using NavigationControllerRef = std::shared_ptr<ui::NavigationController>;

namespace {

// A nib or web-page form that takes only the host's navigation controller.
RuvoMessageTable::Entry nibForm(const std::string& baseName, void (Ruvo::*open)(const NavigationControllerRef&))
{
    // With the base name "openRuvoOffersPage" the message name becomes
    // "openRuvoOffersPageWithNavigationController:". The lambda copies the member pointer, so the
    // stored entry does not depend on this call's parameters. It must stay non-mutable and take
    // Ruvo& first, because Signature matches only a const call operator of that form. An empty
    // value from the host arrives here as a null controller and is passed on as it is.
    return message(baseName + "WithNavigationController:", baseName, { "navigationController" },
        [open](Ruvo& ruvo, const NavigationControllerRef& navigationController) { (ruvo.*open)(navigationController); });
}

// Its twin that stores a segment id first.
RuvoMessageTable::Entry nibSegmentForm(const std::string& baseName,
    void (Ruvo::*open)(const NavigationControllerRef&, const std::string&))
{
    // The labels stand in the order of the lambda's parameters after ruvo: arguments are matched
    // by position, and call() uses a label only to name a misfit in the log. The static_assert in
    // entry() compares their number, two and two here, but not their order.
    return message(baseName + "WithNavigationController:segmentId:", baseName, { "navigationController", "segmentId" },
        [open](Ruvo& ruvo, const NavigationControllerRef& navigationController, const std::string& segmentId) {
            (ruvo.*open)(navigationController, segmentId);
        });
}

// A storyboard or web-page form without arguments.
RuvoMessageTable::Entry sceneForm(const std::string& name, void (Ruvo::*open)())
{
    // This overload of message() takes the name as the base name too and has no labels, so the
    // name carries no colon. Sending such a message with one argument logs "takes 0 arguments, got
    // 1" and does not run the operation.
    return message(name, [open](Ruvo& ruvo) { (ruvo.*open)(); });
}

} // namespace

// The table's constructor moves these entries into m_entries and indexes them by name with
// emplace. If two entries had the same name, the earlier would be found and the later would stay
// in entries(), out of reach of find(), so a new name has to differ from those of the other areas
// too. The member pointers and lambdas are formed inside this member function so that they have
// the table's friend access to Ruvo; the helpers above only use the pointer they receive.
std::vector<RuvoMessageTable::Entry> RuvoMessageTable::navigationMessages()
{
    // Where a name such as openRuvoOffersPage is overloaded, the helper's parameter type selects
    // the member function: nibForm takes the one with a controller, nibSegmentForm the one with a
    // segment id as well. openWebOffersPage has four entries: no argument, a controller, a segment
    // id, or a segment id and a controller. The notification entries share the label userInfo but
    // not its type: handleNotification takes a string, the background and foreground ones take
    // JSON.
    return {
        nibForm("openRuvoOffersPage", &Ruvo::openRuvoOffersPage),
        nibSegmentForm("openRuvoOffersPage", &Ruvo::openRuvoOffersPage),
        nibForm("openRuvoRewardsPage", &Ruvo::openRuvoRewardsPage),
        nibSegmentForm("openRuvoRewardsPage", &Ruvo::openRuvoRewardsPage),
        nibForm("openRuvoWalletPage", &Ruvo::openRuvoWalletPage),
        nibSegmentForm("openRuvoWalletPage", &Ruvo::openRuvoWalletPage),
        nibForm("openRuvoTransactionsPage", &Ruvo::openRuvoTransactionsPage),
        nibSegmentForm("openRuvoTransactionsPage", &Ruvo::openRuvoTransactionsPage),
        nibForm("openRuvoStampsPage", &Ruvo::openRuvoStampsPage),
        nibSegmentForm("openRuvoStampsPage", &Ruvo::openRuvoStampsPage),
        nibForm("openRuvoGiftCardsPage", &Ruvo::openRuvoGiftCardsPage),
        nibSegmentForm("openRuvoGiftCardsPage", &Ruvo::openRuvoGiftCardsPage),
        nibForm("openRuvoReferralHistoryPage", &Ruvo::openRuvoReferralHistoryPage),
        nibSegmentForm("openRuvoReferralHistoryPage", &Ruvo::openRuvoReferralHistoryPage),
        message("openRuvoGamesListPageWithNavigationController:title:", "openRuvoGamesListPage",
            { "navigationController", "title" },
            [](Ruvo& ruvo, const NavigationControllerRef& navigationController, const std::string& title) {
                // The lambda returns nothing, so a message that ran gives an empty MessageValue,
                // while one whose arguments did not fit gives std::nullopt.
                ruvo.openRuvoGamesListPage(navigationController, title);
            }),
        message("openRuvoGamesListPageWithNavigationController:title:segmentId:", "openRuvoGamesListPage",
            { "navigationController", "title", "segmentId" },
            [](Ruvo& ruvo, const NavigationControllerRef& navigationController, const std::string& title,
                const std::string& segmentId) { ruvo.openRuvoGamesListPage(navigationController, title, segmentId); }),
        message("openRuvoGameDetailsPageWithNavigationController:gameId:userName:", "openRuvoGameDetailsPage",
            { "navigationController", "gameId", "userName" },
            [](Ruvo& ruvo, const NavigationControllerRef& navigationController, std::int64_t gameId,
                const std::string& userName) { ruvo.openRuvoGameDetailsPage(navigationController, gameId, userName); }),
        message("openRuvoGameDetailsPageWithNavigationController:gameId:userName:segmentId:",
            "openRuvoGameDetailsPage", { "navigationController", "gameId", "userName", "segmentId" },
            [](Ruvo& ruvo, const NavigationControllerRef& navigationController, std::int64_t gameId,
                const std::string& userName, const std::string& segmentId) {
                // gameId has to arrive as std::int64_t, because the lambda's parameter type
                // chooses the conversion. userName and segmentId are both strings, so exchanging
                // them would pass the compiler and the argument checks alike; keep labels,
                // parameters and call in one order.
                ruvo.openRuvoGameDetailsPage(navigationController, gameId, userName, segmentId);
            }),
        message("openRuvoGameHistoryPageWithNavigationController:prizeType:", "openRuvoGameHistoryPage",
            { "navigationController", "prizeType" },
            [](Ruvo& ruvo, const NavigationControllerRef& navigationController, const std::string& prizeType) {
                // Extra arguments do not lead to the longer form: three arguments sent under this
                // name are refused with "takes 2 arguments, got 3".
                ruvo.openRuvoGameHistoryPage(navigationController, prizeType);
            }),
        message("openRuvoGameHistoryPageWithNavigationController:prizeType:segmentId:", "openRuvoGameHistoryPage",
            { "navigationController", "prizeType", "segmentId" },
            [](Ruvo& ruvo, const NavigationControllerRef& navigationController, const std::string& prizeType,
                const std::string& segmentId) {
                ruvo.openRuvoGameHistoryPage(navigationController, prizeType, segmentId);
            }),
        nibForm("openRuvoQuizListPage", &Ruvo::openRuvoQuizListPage),
        nibForm("openRuvoQuizListViewController", &Ruvo::openRuvoQuizListViewController),
        nibForm("openRuvoQuizQuestionsPage", &Ruvo::openRuvoQuizQuestionsPage),
        nibForm("openRuvoQuizQuestionViewController", &Ruvo::openRuvoQuizQuestionViewController),
        nibForm("openRuvoInviteDetailsPage", &Ruvo::openRuvoInviteDetailsPage),
        nibForm("openRuvoQuizViewController", &Ruvo::openRuvoQuizViewController),
        nibForm("openRuvoQuizPage", &Ruvo::openRuvoQuizPage),
        nibForm("openRuvoQuizHistoryPage", &Ruvo::openRuvoQuizHistoryPage),
        nibForm("openRuvoQuizHistoryViewController", &Ruvo::openRuvoQuizHistoryViewController),

        message("openRuvoStoryboardWithViewName:", "openRuvoStoryboard", { "viewName" },
            [](Ruvo& ruvo, const std::string& viewName) { ruvo.openRuvoStoryboard(viewName); }),
        sceneForm("openOffersPage", &Ruvo::openOffersPage),
        message("openOffersPageWithSegmentId:", "openOffersPage", { "segmentId" },
            [](Ruvo& ruvo, const std::string& segmentId) { ruvo.openOffersPage(segmentId); }),
        sceneForm("openRewardsPage", &Ruvo::openRewardsPage),
        message("openRewardsPageWithSegmentId:", "openRewardsPage", { "segmentId" },
            [](Ruvo& ruvo, const std::string& segmentId) { ruvo.openRewardsPage(segmentId); }),
        sceneForm("openWalletPage", &Ruvo::openWalletPage),
        message("openWalletPageWithSegmentId:", "openWalletPage", { "segmentId" },
            [](Ruvo& ruvo, const std::string& segmentId) { ruvo.openWalletPage(segmentId); }),
        sceneForm("openReferralHistoryPage", &Ruvo::openReferralHistoryPage),
        sceneForm("openGiftCardPage", &Ruvo::openGiftCardPage),
        sceneForm("openBonanzaPage", &Ruvo::openBonanzaPage),
        sceneForm("openQuizListPage", &Ruvo::openQuizListPage),
        sceneForm("openQuizListDetailPage", &Ruvo::openQuizListDetailPage),
        sceneForm("openQuizHistoryPage", &Ruvo::openQuizHistoryPage),
        message("openWebViewPageWithUrlData:", "openWebViewPage", { "urlData" },
            [](Ruvo& ruvo, const std::string& urlData) { ruvo.openWebViewPage(urlData); }),
        message("openInviteAndEarnPageWithOfferId:", "openInviteAndEarnPage", { "offerId" },
            [](Ruvo& ruvo, std::int64_t offerId) { ruvo.openInviteAndEarnPage(offerId); }),
        message("openInviteDetailsPageWithOfferId:", "openInviteDetailsPage", { "offerId" },
            [](Ruvo& ruvo, std::int64_t offerId) { ruvo.openInviteDetailsPage(offerId); }),
        message("openRuvoCustomInviteAndEarnVCWithOfferId:headerColor:", "openRuvoCustomInviteAndEarnVC",
            { "offerId", "headerColor" },
            [](Ruvo& ruvo, std::int64_t offerId, const std::string& headerColor) {
                // Both arguments are converted before either is judged, and the first misfit in
                // label order ends the call: with a wrong offerId the log names offerId, even if
                // headerColor does not fit either.
                ruvo.openRuvoCustomInviteAndEarnVC(offerId, headerColor);
            }),
        message("openRuvoChallengesPageWithOfferId:", "openRuvoChallengesPage", { "offerId" },
            [](Ruvo& ruvo, std::int64_t offerId) { ruvo.openRuvoChallengesPage(offerId); }),
        message("openTransactionPageWithRewardType:", "openTransactionPage", { "rewardType" },
            [](Ruvo& ruvo, const std::string& rewardType) { ruvo.openTransactionPage(rewardType); }),

        sceneForm("openWebOffersPage", &Ruvo::openWebOffersPage),
        nibForm("openWebOffersPage", &Ruvo::openWebOffersPage),
        message("openWebOffersPageWithSegmentId:", "openWebOffersPage", { "segmentId" },
            [](Ruvo& ruvo, const std::string& segmentId) { ruvo.openWebOffersPage(segmentId); }),
        message("openWebOffersPageWithSegmentId:navigationController:", "openWebOffersPage",
            { "segmentId", "navigationController" },
            [](Ruvo& ruvo, const std::string& segmentId, const NavigationControllerRef& navigationController) {
                // The segment id comes first here, the reverse of nibSegmentForm, so that helper
                // cannot build this entry. Hosts have to send the arguments in the order the
                // message name spells.
                ruvo.openWebOffersPage(segmentId, navigationController);
            }),
        sceneForm("openWebRewardsPage", &Ruvo::openWebRewardsPage),
        nibForm("openWebRewardsPage", &Ruvo::openWebRewardsPage),
        sceneForm("openWebWalletPage", &Ruvo::openWebWalletPage),
        nibForm("openWebWalletPage", &Ruvo::openWebWalletPage),
        sceneForm("openWebReferralHistoryPage", &Ruvo::openWebReferralHistoryPage),
        nibForm("openWebReferralHistoryPage", &Ruvo::openWebReferralHistoryPage),
        sceneForm("openWebGiftCardsPage", &Ruvo::openWebGiftCardsPage),
        nibForm("openWebGiftCardsPage", &Ruvo::openWebGiftCardsPage),
        sceneForm("openWebTransactionPage", &Ruvo::openWebTransactionPage),
        nibForm("openWebTransactionPage", &Ruvo::openWebTransactionPage),
        sceneForm("openTournamentsListPage", &Ruvo::openTournamentsListPage),
        nibForm("openTournamentsListPage", &Ruvo::openTournamentsListPage),
        sceneForm("openTournamentsDetailPage", &Ruvo::openTournamentsDetailPage),
        nibForm("openTournamentsDetailPage", &Ruvo::openTournamentsDetailPage),
        sceneForm("openTournamensHistoryPage", &Ruvo::openTournamensHistoryPage),
        nibForm("openTournamensHistoryPage", &Ruvo::openTournamensHistoryPage),
        sceneForm("openStoryboard", &Ruvo::openStoryboard),

        message("openDeepLinkWithAction:", "openDeepLink", { "action" },
            [](Ruvo& ruvo, const std::string& action) { ruvo.openDeepLink(action); }),
        message("handleNotificationWithUserInfo:", "handleNotification", { "userInfo" },
            [](Ruvo& ruvo, const std::string& userInfo) { ruvo.handleNotification(userInfo); }),

        message("handleBackgroundNotificationWithUserInfo:", "handleBackgroundNotification", { "userInfo" },
            [](Ruvo& ruvo, const nlohmann::json& userInfo) { ruvo.handleBackgroundNotification(userInfo); }),
        message("handleForegroundNotificationWithUserInfo:", "handleForegroundNotification", { "userInfo" },
            [](Ruvo& ruvo, const nlohmann::json& userInfo) { ruvo.handleForegroundNotification(userInfo); }),
        message("displayNotificationPopupViewWithTitle:body:", "displayNotificationPopupView", { "title", "body" },
            [](Ruvo& ruvo, const std::string& title, const std::string& body) {
                // The strings are references to values that call() holds only until the lambda
                // returns; an operation that needs them later has to take its own copy.
                ruvo.displayNotificationPopupView(title, body);
            }),
        message("displayNotificationScratchViewWithTitle:body:refNum:", "displayNotificationScratchView",
            { "title", "body", "refNum" },
            [](Ruvo& ruvo, const std::string& title, const std::string& body, const std::string& refNum) {
                ruvo.displayNotificationScratchView(title, body, refNum);
            }),
        message("displayNotificationToastViewWithTitle:buttonText:deeplink:duration:", "displayNotificationToastView",
            { "title", "buttonText", "deeplink", "duration" },
            [](Ruvo& ruvo, const std::string& title, const std::string& buttonText, const std::string& deeplink,
                std::int64_t duration) { ruvo.displayNotificationToastView(title, buttonText, deeplink, duration); }),

        message("setSDKClosedListenerWithRuvosdkclosedlistener:", "setSDKClosedListener", { "ruvosdkclosedlistener" },
            [](Ruvo& ruvo, const std::shared_ptr<RuvoSDKClosedListener>& listener) {
                // An empty value becomes a null listener rather than a misfit, while an object of
                // another type is refused before this call. The label's lower-case spelling is
                // part of the message name and find() compares names exactly, so changing its
                // capitals would cut off hosts that send the present name.
                ruvo.setSDKClosedListener(listener);
            }),
    };
}

} // namespace ruvo
