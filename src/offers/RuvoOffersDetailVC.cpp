/*
 * Shows one check-in offer as a single table row and runs its button. The row and the tap both
 * look the offer up in jsonData by getindex, so those two members are the screen's whole state and
 * must stay in step. A tap either opens the offer's link or sends the check-in; a successful
 * check-in starts a refresh, whose reply replaces jsonData, moves getindex to the same offer and
 * reloads the table. Replies hold the screen weakly, so closing it does not wait for them.
 */
#include "offers/RuvoOffersDetailVC.h"

#include "core/RuvoUtility.h"
#include "core/models/OfferActionReply.h"
#include "core/widgets/DisplayFlags.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "offers/OfferDeeplink.h"
#include "offers/OfferDetailCard.h"
#include "offers/RuvoOffersDetailCell.h"

#include <ruvo/platform/text/Unicode.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

// Registered by viewDidLoad and dequeued by cellForRow; both must use the same identifier.
constexpr const char* kOffersDetailCell = "RuvoOffersDetailCell";

// The check-in button's title for the offer.
std::string checkinTitle(const RuvoOffers& offer)
{
    // A completed check-in wins over the server's caption. Otherwise "Claim now" becomes "CLAIM
    // NOW", and an absent or empty text gives "CHECK IN".
    if (offer.checked_in == true)
        return "CHECKED IN";
    const auto text = offer.button_text.value_or("");
    return text.empty() ? "CHECK IN" : text::Unicode::uppercased(text);
}

} // namespace

void RuvoOffersDetailVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    const auto card = OfferDetailCard::add(*view(), 16);
    bgView = card.bgView;
    backBtn = card.backBtn;
    offerDetailView = card.offerDetailView;
    backBtn->addTarget(std::static_pointer_cast<RuvoOffersDetailVC>(shared_from_this()), &RuvoOffersDetailVC::backAction,
        ui::ControlEvent::TouchUpInside);
}

void RuvoOffersDetailVC::viewDidLoad()
{
    auto self = std::static_pointer_cast<RuvoOffersDetailVC>(shared_from_this());
    offerDetailView->setDataSource(self);
    offerDetailView->setDelegate(self);
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    OfferDetailCard::prepare(*view(), *bgView, *offerDetailView, kOffersDetailCell);
}

int RuvoOffersDetailVC::numberOfRows(ui::TableView&, int)
{
    return 1;
}

// When the reply has no offer at getindex, the cell goes back unfilled and its button gets no
// target here.
std::shared_ptr<ui::TableViewCell> RuvoOffersDetailVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto cell = tableView.dequeue<RuvoOffersDetailCell>(kOffersDetailCell, indexPath);
    const auto* offer = jsonData ? jsonData->offerAt(getindex) : nullptr;
    if (!cell || !offer)
        return cell;

    cell->configure(*jsonData, getindex);
    // Emptied when absent: a refreshed offer without them shows none of the offer before.
    const auto& detail = offer->details ? offer->details : offer->offer_terms;
    OfferDetailCard::fill(*cell->checkinTitle, *cell->checkinDesc, *cell->checkinDetail, cell->mainImg, *offer,
        detail.value_or(""));
    cell->checkinDate->setText(offer->ends_at ? "Campaign ends on " + RuvoUtility::displayDate(*offer->ends_at) : "");
    cell->checkinBtn->setTitle(checkinTitle(*offer));
    cell->checkinBtn->addTarget(std::static_pointer_cast<RuvoOffersDetailVC>(shared_from_this()),
        &RuvoOffersDetailVC::checkinAction, ui::ControlEvent::TouchUpInside);
    return cell;
}

void RuvoOffersDetailVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
}

void RuvoOffersDetailVC::checkinAction(ui::Button&)
{
    // Looked up again at the tap, because a refresh may have replaced the reply since the row was
    // built.
    const auto* offer = jsonData ? jsonData->offerAt(getindex) : nullptr;
    if (!offer)
        return;
    // An offer without an event checks in directly. One with an event never sends the check-in; if
    // it also lacks a link, the tap does nothing.
    if (!offer->event_id) {
        sendCheckin();
        return;
    }
    if (offer->deeplink)
        OfferDeeplink::open(navigationController(), *offer->deeplink, levelData, levelImgData);
}

void RuvoOffersDetailVC::sendCheckin()
{
    std::weak_ptr weak = std::static_pointer_cast<RuvoOffersDetailVC>(shared_from_this());
    ScreenRequest::get<OfferActionReply>("checkin", [weak](std::optional<OfferActionReply> reply) {
        if (!reply)
            return;
        // Success and message are handled separately: a refused check-in that carries a message
        // shows the alert without a refresh, and a success without a message refreshes silently.
        if (reply->success)
            refreshAppInfo(weak);
        auto screen = weak.lock();
        if (screen && reply->message)
            ScreenAlert::show(*screen, *reply->message);
    });
}

void RuvoOffersDetailVC::refreshAppInfo(std::weak_ptr<RuvoOffersDetailVC> screen)
{
    // On the main queue, with the check-in's reply.
    LatestRequest::Ticket refresh {};
    // Once the screen is gone the ticket keeps its default value, which is harmless: the reply
    // compares tickets only while the screen is alive.
    if (auto live = screen.lock())
        refresh = live->m_latestRefresh.begin();
    ScreenRequest::get<RuvoAppInfo>("v7/ruvo_app_info", [screen, refresh](std::optional<RuvoAppInfo> reply) {
        auto live = screen.lock();
        if (!reply || (live && !live->m_latestRefresh.wants(refresh)))
            return;
        // A reference into the reply, so the flags have to be filled before the reply is moved
        // into applyRefresh.
        const auto& info = reply->info;
        DisplayFlags::fill(info.offers_show_currency_name, info.offers_show_currency_list,
            info.show_action_button_in_rewards);
        if (live) {
            live->m_latestRefresh.shown(refresh);
            live->applyRefresh(std::move(*reply));
        }
    });
}

void RuvoOffersDetailVC::applyRefresh(RuvoAppInfo reply)
{
    // The list dropped the stamp campaigns before it counted the index: so
    // does the refresh, and the offer shown is found again by its id.
    reply.dropStampCampaigns();
    // Points into the old jsonData, so the search must finish before jsonData is replaced below.
    // If the offer with id 7 was at index 2 and the refreshed list has it first, getindex becomes
    // 0. Without an id or a list, getindex stays as it was.
    const auto* shown = jsonData ? jsonData->offerAt(getindex) : nullptr;
    if (shown && shown->id && reply.info.offers) {
        const auto& offers = *reply.info.offers;
        for (std::size_t i = 0; i < offers.size(); ++i) {
            if (offers[i].id == shown->id) {
                getindex = static_cast<std::int64_t>(i);
                break;
            }
        }
    }
    jsonData = std::move(reply);
    view()->setUserInteractionEnabled(true);
    offerDetailView->reloadData();
}

void RuvoOffersDetailVC::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

} // namespace ruvo
