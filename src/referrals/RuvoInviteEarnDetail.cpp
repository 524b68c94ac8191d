/*
 * Runs a screen that lists one referral offer in three table sections: the offer, its events and
 * the campaign's end. The offer comes either from a list reply set before the view loads or from a
 * reply fetched by offerId, and the table code reaches it through shownOffer. A fetch turns
 * touches off and hides the table, and the outcome methods turn touches on again. The rows share
 * friendWinCheck, which decides in the list's case whether they leave room for what the friend
 * wins.
 */
#include "referrals/RuvoInviteEarnDetail.h"

#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/OfferTexts.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ShareLink.h"
#include "core/widgets/StatusBarBand.h"
#include "referrals/OfferDetailsLoad.h"
#include "referrals/RuvoInviteEarnCell.h"
#include "referrals/RuvoInviteEarnDateCell.h"
#include "referrals/RuvoInviteEarnEventListCell.h"

#include <ruvo/Reachability.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

constexpr const char* kOfferCell = "RuvoInviteEarnCell";
constexpr const char* kEventCell = "RuvoInviteEarnEventListCell";
constexpr const char* kInviteDateCell = "RuvoInviteEarnDateCell";
constexpr const char* kYes = "yes";
// How far a column moves over when the friend's side is left out.
constexpr double kFriendlessShift = 100;

// The rupee sign whatever currency the offer names.
std::string rewardRange(const std::optional<std::int64_t>& low, const std::optional<std::int64_t>& high)
{
    // A missing bound counts as 0 and digits are not grouped: 100 and 5000 read as 100 to 5000,
    // while 100 without an upper bound reads as 100 to 0, each number with the sign before it.
    return "\u20B9" + std::to_string(low.value_or(0)) + " to \u20B9" + std::to_string(high.value_or(0));
}

// A row's width: the table's, which a cell only takes once it is placed,
// after it has been filled.
double rowWidth(const ui::TableView& tableView)
{
    return tableView.bounds().width();
}

} // namespace

void RuvoInviteEarnDetail::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    auto root = view();
    root->setBackgroundColor(graphics::Color::white());
    auto self = std::static_pointer_cast<RuvoInviteEarnDetail>(shared_from_this());
    // The panel behind the bar and the picture at the top of the offer's card.
    const auto bar = HeaderBar::referralBar();
    bgView = root->add("bgView", { 0, 0, size.width, top + bar.height + 60 });
    backBtn = HeaderBar::addBack(*root, bar);
    backBtn->addTarget(self, &RuvoInviteEarnDetail::backAction, ui::ControlEvent::TouchUpInside);
    shareBtn = HeaderBar::addButton(*root, bar, "shareBtn", "Share");
    shareBtn->addTarget(self, &RuvoInviteEarnDetail::shareAction, ui::ControlEvent::TouchUpInside);
    HeaderBar::layOut(*root, bar, *backBtn, nullptr, { shareBtn.get() });
    const double listY = top + bar.height;
    // The table starts at the bar's lower edge, so the panel, 60 taller than the bar, reaches
    // behind its top. A margin of 16 stays free below and on both sides.
    earnView = root->add<ui::TableView>("earnView", { 16, listY, size.width - 32, size.height - listY - 16 });
    earnView->setDataSource(self);
    earnView->setDelegate(self);
}

void RuvoInviteEarnDetail::viewDidLoad()
{
    earnView->setEstimatedRowHeight(44);
    earnView->setRowHeight(ui::TableView::kAutomaticDimension);
    earnView->layer().cornerRadius = 5;
    earnView->setClipsToBounds(true);
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    HeaderPanel::shape(*bgView);
    HeaderPanel::paint(*bgView);
    StatusBarBand::add(*view());
    earnView->registerCell(kOfferCell, kOfferCell);
    earnView->registerCell(kEventCell, kEventCell);
    earnView->registerCell(kInviteDateCell, kInviteDateCell);
    // With the list's reply at hand the table has its data already; the rest is for an offer known
    // only by its id. The reply must therefore be set before the view loads.
    if (jsonData)
        return;
    if (!Reachability::isConnectedToNetwork()) {
        view()->setUserInteractionEnabled(true);
        OfflineAlert::present(shared_from_this());
        return;
    }
    // This stops the back button too, so each way the load ends has to undo it, as
    // showOfferDetails, showLoadFailure and endLoading do.
    view()->setUserInteractionEnabled(false);
    earnView->setHidden(true);
    OfferDetailsLoad::start(std::static_pointer_cast<RuvoInviteEarnDetail>(shared_from_this()), offerId,
        &RuvoInviteEarnDetail::offerDetailsData);
}

// Expects the reply in offerDetailsData by now, since the reload makes the rows ask shownOffer for
// it.
void RuvoInviteEarnDetail::showOfferDetails()
{
    earnView->setHidden(false);
    view()->setUserInteractionEnabled(true);
    earnView->reloadData();
}

// The table stays hidden as viewDidLoad left it, because there is no offer to fill it with.
void RuvoInviteEarnDetail::showLoadFailure(const std::string& message)
{
    view()->setUserInteractionEnabled(true);
    ScreenAlert::show(*this, message);
}

void RuvoInviteEarnDetail::endLoading()
{
    // Nothing to show; back must keep working.
    view()->setUserInteractionEnabled(true);
}

// A list reply wins whenever there is one: if it yields no offer, the loaded one is not tried.
// Callers must check for null, and should not keep the pointer past a change of either reply, as
// the loaded offer lives inside the member.
const RuvoOffers* RuvoInviteEarnDetail::shownOffer() const
{
    if (jsonData)
        return jsonData->offerAt(getindex);
    return offerDetailsData && offerDetailsData->offer ? &*offerDetailsData->offer : nullptr;
}

int RuvoInviteEarnDetail::numberOfSections(ui::TableView&)
{
    return 3;
}

int RuvoInviteEarnDetail::numberOfRows(ui::TableView&, int section)
{
    // The first and the last section keep their one row even without an offer; their cells are
    // then returned as dequeued.
    if (section != 1)
        return 1;
    const auto* offer = shownOffer();
    return offer && offer->offer_events ? static_cast<int>(offer->offer_events->size()) : 0;
}

// Sets the flag and never clears it, so repeating the scan for each row does no harm. One
// rewarding event among ten is enough to give all ten rows the friend's column.
void RuvoInviteEarnDetail::scanFriendRewards(const RuvoOffers& offer)
{
    if (!offer.offer_events)
        return;
    for (const auto& event : *offer.offer_events)
        if (event.reward_referee == true)
            friendWinCheck = kYes;
}

std::shared_ptr<ui::TableViewCell> RuvoInviteEarnDetail::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    if (indexPath.section == 0)
        return offerRow(tableView, indexPath);
    if (indexPath.section == 1)
        return eventRow(tableView, indexPath);
    auto cell = tableView.dequeue<RuvoInviteEarnDateCell>(kInviteDateCell, indexPath);
    if (const auto* offer = shownOffer(); cell && offer)
        cell->fill(*offer);
    return cell;
}

std::shared_ptr<ui::TableViewCell> RuvoInviteEarnDetail::offerRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto cell = tableView.dequeue<RuvoInviteEarnCell>(kOfferCell, indexPath);
    const auto* offer = shownOffer();
    if (!cell || !offer)
        return cell;
    OfferTexts::fill(*cell->inviteTitle, *cell->inviteDesc, *offer);
    // A loaded offer leaves here, with the note and its distance as the cell has them.
    if (!fromAppInfo())
        return cell;
    scanFriendRewards(*offer);
    const double half = rowWidth(tableView) * 0.5;
    const bool friendWins = friendWinCheck == kYes;
    // In a table 360 wide the constant is 180 with a friend's side and 80 without. eventRow uses
    // the same two values, which keeps the note in line with the column under it.
    cell->distanceConstraint->setConstant(friendWins ? half : half - kFriendlessShift);
    cell->friendWin->setHidden(!friendWins);
    cell->friendImg->setHidden(!friendWins);
    return cell;
}

std::shared_ptr<ui::TableViewCell> RuvoInviteEarnDetail::eventRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    const auto* offer = shownOffer();
    // Scanned before the columns are placed, so an event row does not depend on the offer row
    // having been built first.
    if (offer && fromAppInfo())
        scanFriendRewards(*offer);
    auto cell = tableView.dequeue<RuvoInviteEarnEventListCell>(kEventCell, indexPath);
    // A negative row has to be turned away before the cast to size_t below, where -1 would become
    // a huge index.
    if (!cell || !offer || !offer->offer_events || indexPath.row < 0
        || indexPath.row >= static_cast<int>(offer->offer_events->size()))
        return cell;
    const auto& event = (*offer->offer_events)[static_cast<std::size_t>(indexPath.row)];
    cell->titleLbl->setText(event.name.value_or(""));

    const bool friendRewarded = event.reward_referee == true;
    if (fromAppInfo()) {
        const double half = rowWidth(tableView) * 0.5;
        const bool friendColumn = friendWinCheck == kYes;
        cell->youWinConstraint->setConstant(friendColumn ? half : half - kFriendlessShift);
        // The dash stands in the friend's column for an event that rewards only the user. When no
        // event rewards the friend, the column is left out and the dash with it.
        cell->refreeDashLbl->setHidden(friendRewarded || !friendColumn);
    }
    // Set on each fill, for showing as well as hiding, because a reused cell still has the state
    // of its last event.
    cell->refreeRewardLbl->setHidden(!friendRewarded);
    cell->refreePrize->setHidden(!friendRewarded);
    cell->refreeRewardImg->setHidden(!friendRewarded);

    cell->rewardLbl->setText(offer->currency_label.value_or(""));
    cell->prize->setTitle(rewardRange(event.min_reward_referrer, event.max_reward_referrer));
    // An offer without an icon shows none, not the one of the row this cell showed before.
    loadImage(cell->rewardImg, offer->currency_icon_url, ui::ImageView::ContentMode::ScaleToFill);
    if (friendRewarded) {
        cell->refreeRewardLbl->setText(offer->currency_label.value_or(""));
        cell->refreePrize->setTitle(rewardRange(event.min_reward_referee, event.max_reward_referee));
        loadImage(cell->refreeRewardImg, offer->currency_icon_url, ui::ImageView::ContentMode::ScaleToFill);
    }
    return cell;
}

void RuvoInviteEarnDetail::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
}

void RuvoInviteEarnDetail::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

void RuvoInviteEarnDetail::shareAction()
{
    // The id comes from the offer shown, since offerId need not be set when the screen was opened
    // with the list's reply. Without an offer, or without an id in it, 0 is passed.
    const auto* offer = shownOffer();
    m_shareProgress
        = ShareLink::share(shared_from_this(), offer ? offer->id.value_or(0) : 0, ShareLink::Sheet::AfterDismissal);
}

} // namespace ruvo
