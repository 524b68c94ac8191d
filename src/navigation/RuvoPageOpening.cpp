/*
 * Opens the SDK's screens for the host app and takes its listener for the closing of the SDK.
 * Every method asks RuvoGate first and does nothing when refused. Methods given a navigation
 * controller push a screen onto it through ScreenPresenter::pushNibScreen(), and those without one
 * hand a scene name to pushStoryboardSceneLater(). Overloads with a segmentId store it first and
 * then call their counterpart without it, so how a screen is pushed is written only once per
 * family. Values for a screen are set in a closure that ScreenPresenter is given along with the
 * screen's name.
 */
#include <ruvo/Ruvo.h>

#include "core/RuvoFacadeRequest.h"
#include "core/RuvoGate.h"
#include "core/ScreenPresenter.h"
#include "games/RuvoGamesHistoryVC.h"
#include "games/RuvoGamesListVC.h"
#include "navigation/RuvoVoucherLink.h"
#include "offers/RuvoDailyOffersDetailVC.h"
#include "referrals/RuvoCustomInviteAndEarnVC.h"
#include "referrals/RuvoInviteEarnDetail.h"
#include "referrals/RuvoInviteEarnDetailsVC.h"
#include "tournament/RuvoGameDetailVC.h"
#include "wallet/WalletTransactionVC.h"

namespace ruvo {

using Bar = ScreenPresenter::Bar;
using NavigationControllerRef = std::shared_ptr<ui::NavigationController>;

// Needs no screen type or closure, since nothing is set on this screen; the name alone selects it.
void Ruvo::openRuvoOffersPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushNibScreen(navigationController, "RuvoOffersVC", Bar::Standard);
}

// The segment id is not passed to the screen but stored before the push, so it is already in place
// when the screen is created. The other segmentId overloads here follow the same order.
void Ruvo::openRuvoOffersPage(const NavigationControllerRef& navigationController, const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    // __func__ is the bare name of the enclosing method, here "openRuvoOffersPage", so the call
    // has to stay in the method itself: moved into a shared helper, it would pass the helper's
    // name. A false result ends the call with no screen opened.
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    // Resolves to the overload without a segment id, which asks the gate a second time. That check
    // has to stay there, because hosts also call that overload directly.
    openRuvoOffersPage(navigationController);
}

void Ruvo::openRuvoRewardsPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushNibScreen(navigationController, "RuvoRewardsVC", Bar::Standard);
}

void Ruvo::openRuvoRewardsPage(const NavigationControllerRef& navigationController, const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    // Passing segmentId on here would select this same overload again and recurse without end.
    openRuvoRewardsPage(navigationController);
}

void Ruvo::openRuvoWalletPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushNibScreen(navigationController, "RuvoWalletVC", Bar::Standard);
}

void Ruvo::openRuvoWalletPage(const NavigationControllerRef& navigationController, const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    openRuvoWalletPage(navigationController);
}

void Ruvo::openRuvoTransactionsPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    // Opens the screen without a reward type; openTransactionPage() pushes the scene of the same
    // name and sets one.
    ScreenPresenter::pushNibScreen(navigationController, "WalletTransactionVC", Bar::Standard);
}

void Ruvo::openRuvoTransactionsPage(const NavigationControllerRef& navigationController, const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    openRuvoTransactionsPage(navigationController);
}

void Ruvo::openRuvoStampsPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushNibScreen(navigationController, "StampsVC", Bar::Standard);
}

void Ruvo::openRuvoStampsPage(const NavigationControllerRef& navigationController, const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    openRuvoStampsPage(navigationController);
}

void Ruvo::openRuvoGiftCardsPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushNibScreen(navigationController, "GiftCardVC", Bar::Standard);
}

void Ruvo::openRuvoGiftCardsPage(const NavigationControllerRef& navigationController, const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    openRuvoGiftCardsPage(navigationController);
}

// openReferralHistoryPage() is the counterpart that needs no navigation controller; both use the
// name "ReferralHistoryVC".
void Ruvo::openRuvoReferralHistoryPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushNibScreen(navigationController, "ReferralHistoryVC", Bar::Standard);
}

void Ruvo::openRuvoReferralHistoryPage(const NavigationControllerRef& navigationController,
    const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    openRuvoReferralHistoryPage(navigationController);
}

// The second string is the screen's title, not a segment id as in openRuvoOffersPage() and its
// like. A host that passes a segment id here gets it as the title, and the compiler cannot tell.
void Ruvo::openRuvoGamesListPage(const NavigationControllerRef& navigationController, const std::string& title)
{
    if (RuvoGate::refuses())
        return;
    // The closure captures by reference, so it is valid only while this call runs; a push that
    // were put off would need copies, as in openWebViewPage().
    ScreenPresenter::pushNibScreen<RuvoGamesListVC>(navigationController, "RuvoGamesListVC", Bar::Standard,
        [&](RuvoGamesListVC& screen) { screen.setTitle(title); });
}

// title and segmentId have the same type, so swapped arguments compile: the third one is stored
// and the second is shown.
void Ruvo::openRuvoGamesListPage(const NavigationControllerRef& navigationController, const std::string& title,
    const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    openRuvoGamesListPage(navigationController, title);
}

void Ruvo::openRuvoGameDetailsPage(const NavigationControllerRef& navigationController, std::int64_t gameId,
    const std::string& userName)
{
    if (RuvoGate::refuses())
        return;
    // The type argument gives the closure access to the members of this screen class, so it has to
    // match the class behind the name.
    ScreenPresenter::pushNibScreen<RuvoGameDetailVC>(navigationController, "RuvoGameDetailVC", Bar::Standard,
        [&](RuvoGameDetailVC& screen) {
            screen.gameId = gameId;
            // Unlike gameId, the user name goes into shared state rather than into the screen. It
            // is set inside the closure, so a refused call leaves the earlier name as it was.
            RUVO_USER_NAME.set(userName);
        });
}

void Ruvo::openRuvoGameDetailsPage(const NavigationControllerRef& navigationController, std::int64_t gameId,
    const std::string& userName, const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    // Both the game id and the user name go on unchanged; only the segment id is dealt with here.
    openRuvoGameDetailsPage(navigationController, gameId, userName);
}

// As with the games list, the second argument belongs to the screen: it is the prize type, and a
// segment id needs the overload with three arguments.
void Ruvo::openRuvoGameHistoryPage(const NavigationControllerRef& navigationController, const std::string& prizeType)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushNibScreen<RuvoGamesHistoryVC>(navigationController, "RuvoGamesHistoryVC", Bar::Standard,
        [&](RuvoGamesHistoryVC& screen) { screen.prizeType = prizeType; });
}

void Ruvo::openRuvoGameHistoryPage(const NavigationControllerRef& navigationController, const std::string& prizeType,
    const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    openRuvoGameHistoryPage(navigationController, prizeType);
}

void Ruvo::openRuvoQuizListPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushNibScreen(navigationController, "RuvoQuizListViewController", Bar::Standard);
}

// A second public name for openRuvoQuizListPage(); changes to the screen belong there, so that
// both names keep opening the same one.
void Ruvo::openRuvoQuizListViewController(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    openRuvoQuizListPage(navigationController);
}

void Ruvo::openRuvoQuizQuestionsPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushNibScreen(navigationController, "RuvoQuizQuestionVC", Bar::Standard);
}

void Ruvo::openRuvoQuizQuestionViewController(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    openRuvoQuizQuestionsPage(navigationController);
}

// Here the method named after the view controller does the work and openRuvoQuizPage() forwards to
// it, the reverse of the quiz list, questions and history pairs. Making this one forward as well
// would have the two call each other for ever.
void Ruvo::openRuvoQuizViewController(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    // This screen and the quiz history take the quiz bar, while the quiz list and the questions
    // take the standard one.
    ScreenPresenter::pushNibScreen(navigationController, "RuvoQuizViewController", Bar::Quiz);
}

void Ruvo::openRuvoQuizPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    openRuvoQuizViewController(navigationController);
}

void Ruvo::openRuvoQuizHistoryPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushNibScreen(navigationController, "RuvoQuizHistoryViewController", Bar::Quiz);
}

void Ruvo::openRuvoQuizHistoryViewController(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    openRuvoQuizHistoryPage(navigationController);
}

// Sets no offer id; openInviteDetailsPage() opens the scene of the same name for a given offer.
void Ruvo::openRuvoInviteDetailsPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushNibScreen(navigationController, "RuvoInviteEarnDetailsVC", Bar::Standard);
}

// Takes the scene name as it comes, without comparing it with a list. The scratch pop-up and the
// background notifications open their screens through here, so a renamed scene has to be changed
// at those callers too.
void Ruvo::openRuvoStoryboard(const std::string& viewName)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushStoryboardSceneLater(viewName);
}

void Ruvo::openOffersPage()
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushStoryboardSceneLater("RuvoOffersVC");
}

// Tells the segment overloads apart by the argument alone: openOffersPage() opens the screen as it
// is, openOffersPage("a") stores "a" first.
void Ruvo::openOffersPage(const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    openOffersPage();
}

void Ruvo::openRewardsPage()
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushStoryboardSceneLater("RuvoRewardsVC");
}

void Ruvo::openRewardsPage(const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    openRewardsPage();
}

void Ruvo::openWalletPage()
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushStoryboardSceneLater("RuvoWalletVC");
}

void Ruvo::openWalletPage(const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    openWalletPage();
}

void Ruvo::openReferralHistoryPage()
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushStoryboardSceneLater("ReferralHistoryVC");
}

void Ruvo::openGiftCardPage()
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushStoryboardSceneLater("GiftCardVC");
}

void Ruvo::openBonanzaPage()
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushStoryboardSceneLater("RuvoBonanzaVC");
}

// Opens the games list scene, not the "RuvoQuizListViewController" that openRuvoQuizListPage()
// pushes. The next two methods likewise lead to the game detail and games history scenes.
void Ruvo::openQuizListPage()
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushStoryboardSceneLater("RuvoGamesListVC");
}

void Ruvo::openQuizListDetailPage()
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushStoryboardSceneLater("RuvoGameDetailVC");
}

void Ruvo::openQuizHistoryPage()
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushStoryboardSceneLater("RuvoGamesHistoryVC");
}

void Ruvo::openWebViewPage(const std::string& urlData)
{
    if (RuvoGate::refuses())
        return;
    // The closure holds its own copy of the address, because urlData is a reference to the
    // caller's string and may be gone by the time the scene is made.
    ScreenPresenter::pushStoryboardSceneLater<RuvoVoucherLink>("RuvoVoucherLink",
        [urlData](RuvoVoucherLink& screen) { screen.urlToOpen = urlData; });
}

void Ruvo::openInviteAndEarnPage(std::int64_t offerId)
{
    if (RuvoGate::refuses())
        return;
    // Opens "RuvoInviteEarnDetail", whereas openInviteDetailsPage() opens
    // "RuvoInviteEarnDetailsVC". They are separate classes with similar names, each with its own
    // offerId.
    ScreenPresenter::pushStoryboardSceneLater<RuvoInviteEarnDetail>("RuvoInviteEarnDetail",
        [offerId](RuvoInviteEarnDetail& screen) { screen.offerId = offerId; });
}

void Ruvo::openInviteDetailsPage(std::int64_t offerId)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushStoryboardSceneLater<RuvoInviteEarnDetailsVC>("RuvoInviteEarnDetailsVC",
        [offerId](RuvoInviteEarnDetailsVC& screen) { screen.offerId = offerId; });
}

void Ruvo::openRuvoCustomInviteAndEarnVC(std::int64_t offerId, const std::string& headerColor)
{
    if (RuvoGate::refuses())
        return;
    // headerColor is copied into the closure and reaches the screen as the text the host gave;
    // nothing here checks that it names a colour.
    ScreenPresenter::pushStoryboardSceneLater<RuvoCustomInviteAndEarnVC>("RuvoCustomInviteAndEarnVC",
        [offerId, headerColor](RuvoCustomInviteAndEarnVC& screen) {
            screen.colorForRewardEarn = headerColor;
            screen.offerId = offerId;
        });
}

void Ruvo::openRuvoChallengesPage(std::int64_t offerId)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushStoryboardSceneLater<RuvoDailyOffersDetailVC>("RuvoDailyOffersDetailVC",
        [offerId](RuvoDailyOffersDetailVC& screen) { screen.offerId = offerId; });
}

void Ruvo::openTransactionPage(const std::string& rewardType)
{
    if (RuvoGate::refuses())
        return;
    // An empty rewardType is passed on like any other text.
    ScreenPresenter::pushStoryboardSceneLater<WalletTransactionVC>("WalletTransactionVC",
        [rewardType](WalletTransactionVC& screen) { screen.rewardType = rewardType; });
}

// A refused call returns before the set, so a listener given earlier stays. The parameter is taken
// by value and moved on, which hands over the caller's share without counting another reference.
void Ruvo::setSDKClosedListener(std::shared_ptr<RuvoSDKClosedListener> ruvosdkclosedlistener)
{
    if (RuvoGate::refuses())
        return;
    delegate.set(std::move(ruvosdkclosedlistener));
}

} // namespace ruvo
