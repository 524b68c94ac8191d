#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/settings/Settings.h>

#include "core/RuvoFacadeRequest.h"
#include "core/ScreenPresenter.h"

namespace ruvo {

namespace {

using NavigationControllerRef = std::shared_ptr<ui::NavigationController>;

struct WebPage {
    const std::string& name;
    const char* path;
    const char* labelText;
};

} // namespace

void Ruvo::selectWebPage(const std::string& pageName)
{
    const WebPage pages[] = {
        { OFFERS_PAGE, "/", "Loading Offers..." },
        { REWARDS_PAGE, "/rewards", "Loading Rewards..." },
        { WALLET_PAGE, "/wallet", "Loading Wallet..." },
        { TRANSACTIONS_PAGE, "/transactions", "Loading Transactions..." },
        { GIFT_CARDS_PAGE, "/gift-cards", "Loading Gift Cards..." },
        { REFERRAL_HISTORY_PAGE, "/referrals", "Loading Referrals..." },
        { TOURNAMENT_LIST_PAGE, "/game-zone", "Loading Tournaments..." },
        { TOURNAMENT_DETAIL_PAGE, "/tournament", "Loading Tournament..." },
        { TOURNAMENT_HISTORY_PAGE, "/history", "Loading History..." },
    };
    for (const auto& page : pages) {
        if (page.name != pageName)
            continue;
        const auto host = settings::Settings::shared().string("web_page_host");
        if (host.empty()) {
            // "https:///rewards" would name no server: the screen shows no page instead.
            log::debug("web pages: no web_page_host setting; no page to open");
            PAGE_TO_OPEN.set(std::nullopt);
        } else {
            PAGE_TO_OPEN.set("https://" + host + page.path);
        }
        LABEL_TEXT.set(page.labelText);
        return;
    }
}

void Ruvo::pushWebViewController(const NavigationControllerRef& navigationController)
{
    ScreenPresenter::pushNibScreen(navigationController, "WebViewController", ScreenPresenter::Bar::Kept);
}

void Ruvo::openStoryboard()
{
    ScreenPresenter::pushStoryboardScene("WebViewController");
}

void Ruvo::openWebOffersPage()
{
    selectWebPage(OFFERS_PAGE);
    openStoryboard();
}

void Ruvo::openWebOffersPage(const NavigationControllerRef& navigationController)
{
    selectWebPage(OFFERS_PAGE);
    pushWebViewController(navigationController);
}

void Ruvo::openWebOffersPage(const std::string& segmentId)
{
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    openWebOffersPage();
}

void Ruvo::openWebOffersPage(const std::string& segmentId, const NavigationControllerRef& navigationController)
{
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    openWebOffersPage(navigationController);
}

void Ruvo::openWebRewardsPage()
{
    selectWebPage(REWARDS_PAGE);
    openStoryboard();
}

void Ruvo::openWebRewardsPage(const NavigationControllerRef& navigationController)
{
    selectWebPage(REWARDS_PAGE);
    pushWebViewController(navigationController);
}

void Ruvo::openWebWalletPage()
{
    selectWebPage(WALLET_PAGE);
    openStoryboard();
}

void Ruvo::openWebWalletPage(const NavigationControllerRef& navigationController)
{
    selectWebPage(WALLET_PAGE);
    pushWebViewController(navigationController);
}

void Ruvo::openWebReferralHistoryPage()
{
    selectWebPage(REFERRAL_HISTORY_PAGE);
    openStoryboard();
}

void Ruvo::openWebReferralHistoryPage(const NavigationControllerRef& navigationController)
{
    selectWebPage(REFERRAL_HISTORY_PAGE);
    pushWebViewController(navigationController);
}

void Ruvo::openWebGiftCardsPage()
{
    selectWebPage(GIFT_CARDS_PAGE);
    openStoryboard();
}

void Ruvo::openWebGiftCardsPage(const NavigationControllerRef& navigationController)
{
    selectWebPage(GIFT_CARDS_PAGE);
    pushWebViewController(navigationController);
}

void Ruvo::openWebTransactionPage()
{
    selectWebPage(TRANSACTIONS_PAGE);
    openStoryboard();
}

void Ruvo::openWebTransactionPage(const NavigationControllerRef& navigationController)
{
    selectWebPage(TRANSACTIONS_PAGE);
    pushWebViewController(navigationController);
}

void Ruvo::openTournamentsListPage()
{
    selectWebPage(TOURNAMENT_LIST_PAGE);
    openStoryboard();
}

void Ruvo::openTournamentsListPage(const NavigationControllerRef& navigationController)
{
    selectWebPage(TOURNAMENT_LIST_PAGE);
    pushWebViewController(navigationController);
}

void Ruvo::openTournamentsDetailPage()
{
    selectWebPage(TOURNAMENT_DETAIL_PAGE);
    openStoryboard();
}

void Ruvo::openTournamentsDetailPage(const NavigationControllerRef& navigationController)
{
    selectWebPage(TOURNAMENT_DETAIL_PAGE);
    pushWebViewController(navigationController);
}

void Ruvo::openTournamensHistoryPage()
{
    selectWebPage(TOURNAMENT_HISTORY_PAGE);
    openStoryboard();
}

void Ruvo::openTournamensHistoryPage(const NavigationControllerRef& navigationController)
{
    selectWebPage(TOURNAMENT_HISTORY_PAGE);
    pushWebViewController(navigationController);
}

} // namespace ruvo
