/*
 * Opens the page a deep link's action names. The table is searched from the top for the first row
 * whose text occurs anywhere in the action, and that row alone decides what happens. An action
 * that matches no row does nothing.
 */
#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>

#include <functional>

namespace ruvo {

void RuvoUtility::routeDeepLink(std::string_view action)
{
    struct Route {
        std::string_view contained;
        // Empty: the action is known and opens nothing, so no later row can match it.
        std::function<void(Ruvo&)> open;
    };
    // Captures the pointer, not the text: viewName must outlive the route, as the string literals
    // below do.
    auto scene = [](const char* viewName) { return [viewName](Ruvo& ruvo) { ruvo.openRuvoStoryboard(viewName); }; };
    // Row order matters when an action contains several names: "ruvo_quiz_ruvo_wallet" opens the
    // wallet, because its row comes first.
    const Route routes[] = {
        { "ruvo_offers", scene("RuvoOffersVC") },
        { "ruvo_rewards", scene("RuvoRewardsVC") },
        { "ruvo_wallet", scene("RuvoWalletVC") },
        { "ruvo_gift_cards", scene("GiftCardVC") },
        { "ruvo_transactions", [](Ruvo& ruvo) { ruvo.openTransactionPage(""); } },
        { "ruvo_referrals", scene("ReferralHistoryVC") },
        { "ruvo_quiz", {} },
        { "quiz_history", {} },
        { "ruvo_tournament_detail", [](Ruvo& ruvo) { ruvo.openTournamentsDetailPage(); } },
        { "ruvo_tournament_history", [](Ruvo& ruvo) { ruvo.openTournamensHistoryPage(); } },
        { "ruvo_tournaments_list", [](Ruvo& ruvo) { ruvo.openTournamentsListPage(); } },
        { "collection_campaign", {} },
        { "shares", {} },
        { "campaign_home", {} },
    };
    for (const auto& route : routes) {
        if (action.find(route.contained) == std::string_view::npos)
            continue;
        if (route.open)
            route.open(Ruvo::sharedInstance());
        return;
    }
}

} // namespace ruvo
