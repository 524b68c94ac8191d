/*
 * Opens the companion web site's pages in two steps. selectWebPage() turns a page name into an
 * address and a loading text, kept in PAGE_TO_OPEN and LABEL_TEXT; openStoryboard() or
 * pushWebViewController() then shows the web screen, which reads both as its view loads. The
 * selection therefore has to come first, and since all openers share these two values, the last
 * selection wins. Each method asks RuvoGate before anything else and changes nothing when it
 * refuses.
 */
#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/settings/Settings.h>

#include "core/RuvoFacadeRequest.h"
#include "core/RuvoGate.h"
#include "core/ScreenPresenter.h"

namespace ruvo {

namespace {

using NavigationControllerRef = std::shared_ptr<ui::NavigationController>;

// One row of the table in selectWebPage().
struct WebPage {
    // Compared as a whole and with regard to case.
    std::string_view name;
    // Starts with a slash, because it is appended straight to the host.
    const char* path;
    const char* labelText;
};

} // namespace

// A name that is not in the table leaves the address and the loading text as they were, so a
// screen opened afterwards shows the earlier selection.
void Ruvo::selectWebPage(std::string_view pageName)
{
    if (RuvoGate::refuses())
        return;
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
        // The setting must be a bare host, without scheme or trailing slash: the scheme goes in
        // front and the path behind, so the wallet page becomes the scheme, the host and
        // "/wallet".
        const auto host = settings::Settings::shared().string("web_page_host");
        if (host.empty()) {
            // "https:///rewards" would name no server: the screen shows no page instead.
            log::debug("web pages: no web_page_host setting; no page to open");
            // Cleared rather than left alone, or the page selected before would open under the new
            // name.
            PAGE_TO_OPEN.set(std::nullopt);
        } else {
            PAGE_TO_OPEN.set("https://" + host + page.path);
        }
        // Set with or without a host; when there is no page, the web screen hides its label.
        LABEL_TEXT.set(page.labelText);
        return;
    }
}

// Chooses no page itself: it pushes the web screen for whatever was selected last onto the given
// controller.
void Ruvo::pushWebViewController(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushNibScreen(navigationController, "WebViewController", ScreenPresenter::Bar::Kept);
}

// The way in for callers that pass no navigation controller; like the push, it relies on an
// earlier selection.
void Ruvo::openStoryboard()
{
    if (RuvoGate::refuses())
        return;
    ScreenPresenter::pushStoryboardScene("WebViewController");
}

void Ruvo::openWebOffersPage()
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(OFFERS_PAGE);
    openStoryboard();
}

void Ruvo::openWebOffersPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(OFFERS_PAGE);
    pushWebViewController(navigationController);
}

// Stores the segment and then takes the same path as the form without one.
void Ruvo::openWebOffersPage(const std::string& segmentId)
{
    if (RuvoGate::refuses())
        return;
    // A false result ends the call before a page is selected, so PAGE_TO_OPEN keeps its value and
    // no screen appears. __func__ passes the bare method name, which is the same for both segment
    // forms.
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    openWebOffersPage();
}

void Ruvo::openWebOffersPage(const std::string& segmentId, const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    if (!RuvoFacadeRequest::storeSegmentId(__func__, segmentId))
        return;
    // The controller's type picks the overload that pushes, not the one that stores a segment.
    openWebOffersPage(navigationController);
}

// This page and those below come in two forms, which differ only in how the screen is shown;
// neither takes a segment.
void Ruvo::openWebRewardsPage()
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(REWARDS_PAGE);
    openStoryboard();
}

void Ruvo::openWebRewardsPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(REWARDS_PAGE);
    pushWebViewController(navigationController);
}

void Ruvo::openWebWalletPage()
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(WALLET_PAGE);
    openStoryboard();
}

void Ruvo::openWebWalletPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(WALLET_PAGE);
    pushWebViewController(navigationController);
}

void Ruvo::openWebReferralHistoryPage()
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(REFERRAL_HISTORY_PAGE);
    openStoryboard();
}

void Ruvo::openWebReferralHistoryPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(REFERRAL_HISTORY_PAGE);
    pushWebViewController(navigationController);
}

void Ruvo::openWebGiftCardsPage()
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(GIFT_CARDS_PAGE);
    openStoryboard();
}

void Ruvo::openWebGiftCardsPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(GIFT_CARDS_PAGE);
    pushWebViewController(navigationController);
}

void Ruvo::openWebTransactionPage()
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(TRANSACTIONS_PAGE);
    openStoryboard();
}

void Ruvo::openWebTransactionPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(TRANSACTIONS_PAGE);
    pushWebViewController(navigationController);
}

void Ruvo::openTournamentsListPage()
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(TOURNAMENT_LIST_PAGE);
    openStoryboard();
}

void Ruvo::openTournamentsListPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(TOURNAMENT_LIST_PAGE);
    pushWebViewController(navigationController);
}

// The address is a fixed path and names no tournament, and the method takes no argument to choose
// one.
void Ruvo::openTournamentsDetailPage()
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(TOURNAMENT_DETAIL_PAGE);
    openStoryboard();
}

void Ruvo::openTournamentsDetailPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(TOURNAMENT_DETAIL_PAGE);
    pushWebViewController(navigationController);
}

// Opens the path "/history", separate from the transactions and referrals pages.
void Ruvo::openTournamensHistoryPage()
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(TOURNAMENT_HISTORY_PAGE);
    openStoryboard();
}

void Ruvo::openTournamensHistoryPage(const NavigationControllerRef& navigationController)
{
    if (RuvoGate::refuses())
        return;
    selectWebPage(TOURNAMENT_HISTORY_PAGE);
    pushWebViewController(navigationController);
}

} // namespace ruvo
