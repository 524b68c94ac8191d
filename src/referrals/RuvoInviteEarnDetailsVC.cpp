/*
 * Runs a screen that loads one offer by offerId and shows it as a banner row and a row of sharing
 * channels, above a fixed share button. viewDidLoad wires up the table and then starts the load,
 * and the table stays empty until the reply is in jsonData and showOfferDetails reloads it.
 * Sharing can start from the bottom button, a tap on the banner or a notification from the
 * channels row, and all three end in shareCode. Touches stay on throughout, so these paths and the
 * back button work while the loader shows.
 */
#include "referrals/RuvoInviteEarnDetailsVC.h"

#include "core/RuvoUtility.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ShareLink.h"
#include "core/widgets/StatusBarBand.h"
#include "referrals/InviteDetailBannerCell.h"
#include "referrals/InviteDetailsSharingOptCell.h"
#include "referrals/OfferDetailsLoad.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/notify/NotificationCenter.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TapGestureRecognizer.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

constexpr const char* kBannerCell = "InviteDetailBannerCell";
constexpr const char* kChannelsCell = "InviteDetailsSharingOptCell";

// A missing value gives an empty string, so a reused banner's label is cleared instead of keeping
// its former text.
std::string plain(const std::optional<std::string>& html)
{
    return html ? RuvoUtility::htmlAttributedText(*html).text() : std::string();
}

} // namespace

void RuvoInviteEarnDetailsVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    auto root = view();
    root->setBackgroundColor(graphics::Color::white());
    auto self = std::static_pointer_cast<RuvoInviteEarnDetailsVC>(shared_from_this());
    // The panel behind the bar and the banner's top.
    const auto bar = HeaderBar::referralBar();
    bgView = root->add("bgView", { 0, 0, size.width, top + bar.height + 60 });
    backBtn = HeaderBar::addBack(*root, bar);
    backBtn->addTarget(self, &RuvoInviteEarnDetailsVC::backAction, ui::ControlEvent::TouchUpInside);
    titleBtn = HeaderBar::addButton(*root, bar, "titleBtn", "My Referrals");
    titleBtn->addTarget(self, &RuvoInviteEarnDetailsVC::navigateToReferrals, ui::ControlEvent::TouchUpInside);
    HeaderBar::layOut(*root, bar, *backBtn, nullptr, { titleBtn.get() });
    // The list down to the bottom button, which stays in sight under it.
    const double listY = top + bar.height;
    // The button is 48 high and ends 16 above the window's lower edge, and the list stops 12 above
    // the button. In a window 800 high the button spans 736 to 784 and the list ends at 724.
    const double bottomY = size.height - 16 - 48;
    inviteAndEarnDetailsListView = root->add<ui::TableView>("inviteAndEarnDetailsListView",
        { 16, listY, size.width - 32, bottomY - 12 - listY });
    bottomBtn = root->add<ui::Button>("bottomBtn", { 32, bottomY, size.width - 64, 48 });
    bottomBtn->setTitle("  Invite  ");
    bottomBtn->titleLabel()->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    bottomBtn->addTarget(self, &RuvoInviteEarnDetailsVC::shareCode, ui::ControlEvent::TouchUpInside);
    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading...");
}

void RuvoInviteEarnDetailsVC::viewDidLoad()
{
    auto self = std::static_pointer_cast<RuvoInviteEarnDetailsVC>(shared_from_this());
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(true, true);
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    bottomBtn->layer().borderColor = RuvoUtility::primaryColor();
    bottomBtn->layer().borderWidth = 1;
    bottomBtn->layer().cornerRadius = 15;
    // The observation goes with the screen: a released screen hears nothing.
    m_shareObservation = notify::NotificationCenter::defaultCenter().addObserver(
        InviteDetailsSharingOptCell::kShareNotification, nullptr,
        [weak = std::weak_ptr(self)](const notify::Notification& notification) {
            // The screen holds the observation, so a strong pointer captured here would make the
            // screen keep itself alive. The lock also keeps the screen in being until the handler
            // returns.
            if (auto screen = weak.lock())
                screen->methodOfReceivedNotification(notification);
        });
    auto& table = *inviteAndEarnDetailsListView;
    table.setRowHeight(ui::TableView::kAutomaticDimension);
    table.layer().cornerRadius = 5;
    table.setClipsToBounds(true);
    table.setSeparatorColor(graphics::Color::clear());
    HeaderPanel::shape(*bgView);
    HeaderPanel::paint(*bgView);
    StatusBarBand::add(*view());
    table.registerCell(kBannerCell, kBannerCell);
    table.registerCell(kChannelsCell, kChannelsCell);
    table.setDelegate(self);
    table.setDataSource(self);
    table.setTableFooterView(std::make_shared<ui::View>());
    if (Reachability::isConnectedToNetwork()) {
        // The loader shows without turning touches off: this screen never does.
        loaderLbl->setHidden(false);
        // Comes after the table has its cells, delegate and data source, because a finished load
        // reloads it. The last argument names the member the table methods read the reply from.
        OfferDetailsLoad::start(self, offerId, &RuvoInviteEarnDetailsVC::jsonData);
    } else {
        loaderLbl->setHidden(true);
        OfflineAlert::present(self);
    }
}

// Reads jsonData without a check, so the reply must be stored before this is called.
void RuvoInviteEarnDetailsVC::showOfferDetails()
{
    // Without a button text the title set in loadView stays. With the text Refer, the title
    // becomes that word with two spaces on either side.
    if (jsonData->button_text)
        bottomBtn->setTitle("  " + *jsonData->button_text + "  ");
    bottomBtn->setTitleColor(RuvoUtility::primaryColor());
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    inviteAndEarnDetailsListView->reloadData();
}

// The loader goes first, so the message does not appear over a screen that still says it is
// loading. The rows depend on jsonData alone, so nothing is reloaded here.
void RuvoInviteEarnDetailsVC::showLoadFailure(const std::string& message)
{
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    ScreenAlert::show(*this, message);
}

// Ends a load that has neither an offer nor a message to show; removing the loader is enough, as
// touches were not turned off.
void RuvoInviteEarnDetailsVC::endLoading()
{
    LoaderLabel::stopLoading(*view(), *loaderLbl);
}

int RuvoInviteEarnDetailsVC::numberOfSections(ui::TableView&)
{
    return 2;
}

int RuvoInviteEarnDetailsVC::numberOfRows(ui::TableView&, int section)
{
    // Once there is a reply, the banner gets its row even if the reply holds no offer, while the
    // channels need at least one share option. A list that is present but empty counts as none.
    if (!jsonData)
        return 0;
    if (section == 0)
        return 1;
    return jsonData->share_options && !jsonData->share_options->empty() ? 1 : 0;
}

std::shared_ptr<ui::TableViewCell> RuvoInviteEarnDetailsVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    if (indexPath.section == 1) {
        auto channels = tableView.dequeue<InviteDetailsSharingOptCell>(kChannelsCell, indexPath);
        if (channels && jsonData)
            channels->configure(*jsonData, indexPath.section);
        return channels;
    }
    auto banner = tableView.dequeue<InviteDetailBannerCell>(kBannerCell, indexPath);
    // Null both before the reply and for a reply without an offer; the banner is then returned as
    // dequeued, without a tap recogniser added.
    const auto* offer = jsonData && jsonData->offer ? &*jsonData->offer : nullptr;
    if (!banner || !offer)
        return banner;
    if (offer->image_url)
        loadImage(banner->banner, *offer->image_url, ui::ImageView::ContentMode::ScaleToFill);
    banner->offerDescription->setText(plain(offer->description));
    banner->offerDetails->setText(plain(offer->details));
    // This is the offer's own button text, while the bottom button takes the one at the top of the
    // reply. Without it the label holds just the leading space.
    banner->shareCode->setText(" " + plain(offer->button_text));
    banner->bgView->setBackgroundColor(RuvoUtility::primaryColor());
    // One recogniser per banner cell, however often it is filled.
    if (banner->bgView->gestureRecognizers().empty()) {
        auto tap = std::make_shared<ui::TapGestureRecognizer>();
        tap->addTarget(std::static_pointer_cast<RuvoInviteEarnDetailsVC>(shared_from_this()),
            &RuvoInviteEarnDetailsVC::shareCode);
        banner->bgView->addGestureRecognizer(tap);
    }
    return banner;
}

std::optional<double> RuvoInviteEarnDetailsVC::heightForRow(ui::TableView&, ui::IndexPath indexPath)
{
    // The banner's height follows its content, as its texts vary in length; the channels row has a
    // fixed one.
    return indexPath.section == 0 ? ui::TableView::kAutomaticDimension : kRowHeight;
}

// The headers serve as gaps between the sections: the height comes from here, and viewForHeader
// supplies an empty clear view so that nothing is drawn in them.
std::optional<double> RuvoInviteEarnDetailsVC::heightForHeader(ui::TableView&, int)
{
    return cellSpacingHeight;
}

std::shared_ptr<ui::View> RuvoInviteEarnDetailsVC::viewForHeader(ui::TableView&, int)
{
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(graphics::Color::clear());
    return header;
}

void RuvoInviteEarnDetailsVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
}

// The default centre is shared, so a channels cell of another screen can be the sender. Only a
// cell now visible in this screen's own table leads to a share, and the return limits that to one
// share for each notification.
void RuvoInviteEarnDetailsVC::methodOfReceivedNotification(const notify::Notification& notification)
{
    // Addresses only: an unknown sender is never cast.
    for (const auto& cell : inviteAndEarnDetailsListView->visibleCells()) {
        const auto* channels = dynamic_cast<const InviteDetailsSharingOptCell*>(cell.get());
        // The sender has to post the address of the InviteDetailsSharingOptCell object itself: as
        // plain addresses, a pointer to a base class placed elsewhere in the object would not
        // compare equal.
        if (channels && static_cast<const void*>(channels) == notification.object) {
            shareCode();
            return;
        }
    }
}

// Uses offerId, not the reply, so sharing from the bottom button does not have to wait for the
// load. Storing the result replaces the one from an earlier share.
void RuvoInviteEarnDetailsVC::shareCode()
{
    m_shareProgress = ShareLink::share(shared_from_this(), offerId, ShareLink::Sheet::AtOnce);
}

void RuvoInviteEarnDetailsVC::navigateToReferrals()
{
    ScreenPresenter::pushNibFromScreen(navigationController(), "ReferralHistoryVC", true);
}

void RuvoInviteEarnDetailsVC::backAction()
{
    // Outside a navigation controller there is nothing to pop, and the tap has no effect.
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

} // namespace ruvo
