// RuvoOffersVC: what a tap on a card, on the wallet strip or on one of the
// screen's buttons opens, and the links of background pushes.

#include "offers/RuvoOffersVC.h"

#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/models/OfferActionReply.h"
#include "core/models/RuvoOfferTypeCode.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/WalletStrip.h"
#include "games/RuvoGamesListVC.h"
#include "offers/OfferDeeplink.h"
#include "offers/RuvoDailyOffersDetailVC.h"
#include "offers/RuvoOffersDetailVC.h"
#include "referrals/RuvoInviteEarnDetail.h"
#include "referrals/RuvoInviteGamificationDetail.h"
#include "rewards/RuvoRewardsVC.h"
#include "wallet/WalletTransactionVC.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TableView.h>

namespace ruvo {

namespace {

// A screen that is handed the whole reply and the offer's index, pushed animated.
template <class Screen>
void pushOfferScreen(const std::shared_ptr<ui::NavigationController>& navigation, const char* className,
    const std::optional<RuvoAppInfo>& jsonData, int section)
{
    // Screen must have public jsonData and getindex fields. The check-in detail also needs the
    // level, and the daily-offer detail names its fields differently, so those two are filled by
    // their own lambdas instead.
    ScreenPresenter::pushNibFromScreen<Screen>(navigation, className, true, [&](Screen& screen) {
        screen.jsonData = jsonData;
        screen.getindex = section;
    });
}

} // namespace

// Each offer has its own table section, so indexPath.section is the offer's index both for the
// lookup here and for the screen that opens. The type code is compared branch by branch; an offer
// without a code, or with one that no branch names, opens nothing.
void RuvoOffersVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    // Comes before the early returns, so a tap that opens nothing doesn't leave the card
    // highlighted.
    tableView.deselectRow(indexPath, false);
    const auto* offer = jsonData ? jsonData->offerAt(indexPath.section) : nullptr;
    if (!offer || !offer->offer_type_code)
        return;
    const auto& code = *offer->offer_type_code;
    const int section = indexPath.section;
    auto navigation = navigationController();
    if (code == RuvoOfferTypeCode::CHECKIN) {
        ScreenPresenter::pushNibFromScreen<RuvoOffersDetailVC>(navigation, "RuvoOffersDetailVC", true,
            [&](RuvoOffersDetailVC& screen) {
                screen.jsonData = jsonData;
                screen.getindex = section;
                // The level's text and picture are read from this screen's own header, so the
                // detail starts with what the header shows at the moment of the tap.
                screen.levelData = userLevel->text();
                screen.levelImgData = levelImg->image();
            });
    } else if (code == RuvoOfferTypeCode::BONANZA) {
        openBonanza();
    } else if (code == RuvoOfferTypeCode::INVITE_EARN) {
        pushOfferScreen<RuvoInviteEarnDetail>(navigation, "RuvoInviteEarnDetail", jsonData, section);
    } else if (code == RuvoOfferTypeCode::INVITE_EARN_GAMIFICATION) {
        pushOfferScreen<RuvoInviteGamificationDetail>(navigation, "RuvoInviteGamificationDetail", jsonData, section);
    } else if (code == RuvoOfferTypeCode::QUIZ) {
        // The quiz list gets only the navigation controller, neither the reply nor the index, so
        // which quiz card was tapped makes no difference.
        Ruvo::sharedInstance().openRuvoQuizListPage(navigation);
    } else if (code == RuvoOfferTypeCode::DAILY_OFFER || code == RuvoOfferTypeCode::VOUCHER) {
        followClickAction(*offer, section);
    } else if (code == RuvoOfferTypeCode::GAME) {
        // Without a title the games list still opens, under an empty one.
        const auto title = offer->title ? RuvoUtility::htmlAttributedText(*offer->title).text() : std::string();
        // The title is HTML; only its plain text is passed on, without the styling.
        ScreenPresenter::pushNibFromScreen<RuvoGamesListVC>(navigation, "RuvoGamesListVC", true,
            [&title](RuvoGamesListVC& screen) { screen.offersTitle = title; });
    }
}

void RuvoOffersVC::followClickAction(const RuvoOffers& offer, int section)
{
    // Without a click action the offer's own link is the whole answer to the tap: it is opened if
    // there is one, and the detail screen is not reached.
    if (!offer.click_action) {
        if (offer.deeplink)
            openOfferDeeplink(*offer.deeplink);
        return;
    }
    if (*offer.click_action == "deeplink")
        return;
    // The detail screen asks the server about the offer by its id: without one
    // it would accept the terms of no offer, or of offer 0.
    if (!offer.id) {
        log::debug("offers: a daily offer without an id has no detail to open");
        return;
    }
    // Set before the push because the lambda reads the member, not the offer.
    offerId = *offer.id;
    ScreenPresenter::pushNibFromScreen<RuvoDailyOffersDetailVC>(navigationController(), "RuvoDailyOffersDetailVC",
        true, [&](RuvoDailyOffersDetailVC& screen) {
            screen.offerId = offerId;
            screen.tncData = sendTncData;
            screen.jsonInfoData = jsonData;
            screen.getIndex = section;
        });
}

void RuvoOffersVC::openBonanza()
{
    // Only the storyboard scene has the segue; a list created from its nib
    // pushes the bonanza scene as the segue would.
    if (!performSegue("showBonanza"))
        ScreenPresenter::pushSceneFromScreen(navigationController(), "RuvoBonanzaVC", true);
}

// The shared end of three routes: daily-offer and voucher cards without a click action, check-in
// buttons whose offer has an event id, and background pushes. Each link goes out together with the
// level currently shown in the header.
void RuvoOffersVC::openOfferDeeplink(const std::string& link)
{
    OfferDeeplink::open(navigationController(), link, userLevel->text(), levelImg->image());
}

void RuvoOffersVC::didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    collectionView.deselectItem(indexPath, true);
    // The lookup only checks that the tapped item has a wallet entry. The transactions screen is
    // given the whole wallet reply and the index, so both screens must count the entries in the
    // same order.
    if (!WalletStrip::entry(jsonWalletData, indexPath.item()))
        return;
    ScreenPresenter::pushNibFromScreen<WalletTransactionVC>(navigationController(), "WalletTransactionVC", true,
        [&](WalletTransactionVC& screen) {
            screen.jsonData = jsonWalletData;
            screen.getindex = indexPath.item();
        });
}

void RuvoOffersVC::rewardAction()
{
    ScreenPresenter::pushNibFromScreen<RuvoRewardsVC>(navigationController(), "RuvoRewardsVC", true,
        [&](RuvoRewardsVC& screen) {
            screen.levelData = userLevel->text();
            screen.levelImgData = levelImg->image();
            screen.navigationInfo = "yes";
        });
}

// The button knows its offer only by its tag: a tag of 2 looks up the offer of section 2, so the
// tag has to be set anew whenever a card is built for another section. An offer with an event id
// but no link does nothing. Selecting the card's row is a separate route, through didSelectRow to
// the detail screen.
void RuvoOffersVC::checkInAction(ui::Button& sender)
{
    const auto* offer = jsonData ? jsonData->offerAt(sender.tag()) : nullptr;
    if (!offer)
        return;
    if (!offer->event_id)
        requestCheckin();
    else if (offer->deeplink)
        openOfferDeeplink(*offer->deeplink);
}

void RuvoOffersVC::requestCheckin()
{
    // The request is given a weak pointer, so a check-in still under way is no reason for the list
    // to stay alive. The reply arrives with the screen as an argument, which is why the lambda
    // captures nothing.
    ScreenRequest::get<OfferActionReply>(std::weak_ptr(self()), "checkin",
        [](RuvoOffersVC& screen, std::optional<OfferActionReply> reply) {
            // An empty reply leaves the list as it is.
            if (reply)
                screen.handleCheckinReply(*reply);
        });
}

// Nothing is changed locally on success: the offers are fetched again, so the cards show the
// server's state. A refusal without a message leaves the screen unchanged.
void RuvoOffersVC::handleCheckinReply(const OfferActionReply& reply)
{
    // The list shows a check-in through its reloaded offers, without a message.
    if (reply.success)
        loadAppInfo();
    else if (reply.message)
        ScreenAlert::show(*this, *reply.message);
}

void RuvoOffersVC::backgroundNotification(const notify::Notification& notification)
{
    // end() stands both for a userInfo that is no object and for a missing key, so one comparison
    // below covers the two. It must stay ahead of is_string, since end() can't be dereferenced. A
    // "userData" of "abc" is opened as a link; one of 5 is ignored.
    const auto link = notification.userInfo.is_object() ? notification.userInfo.find("userData")
                                                         : notification.userInfo.end();
    if (link != notification.userInfo.end() && link->is_string())
        openOfferDeeplink(link->get<std::string>());
}

} // namespace ruvo
