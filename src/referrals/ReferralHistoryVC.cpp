/*
 * Shows the user's referral code, reward balances and referred friends, all drawn from one reply.
 * loadView builds and places the views, then viewDidLoad colours them, registers the cells and,
 * when online, starts the load. The reply is stored before anything is shown, because the list,
 * the balance strip and the greeting read it from jsonData. The rows share that same object, and
 * the buttons find their friend in it by tag. Network callbacks hold the screen weakly, so a
 * pending request does not keep it alive.
 */
#include "referrals/ReferralHistoryVC.h"

#include "core/RuvoUtility.h"
#include "core/RuvoNetworkCalls.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ReferralWalletCell.h"
#include "core/widgets/RowFit.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenRequest.h"
#include "core/widgets/ShareLink.h"
#include "core/widgets/StatusBarBand.h"
#include "referrals/ReferralHistoryTableCell.h"
#include "referrals/ReferralHistoryWalletData.h"

#include <nlohmann/json.hpp>
#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/device/Device.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/json/Decoder.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/CollectionView.h>
#include <ruvo/platform/ui/FlowLayout.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

#include <cstddef>
#include <string>

namespace ruvo {

namespace {

constexpr const char* kRowCell = "ReferralHistoryTableCell";
constexpr const char* kBalanceCell = "ReferralWalletCell";
constexpr double kHistoryMargin = 16;
constexpr double kGreetingHeight = 88;

// A balance as the strip shows it.
std::string historyBalanceText(const ReferralHistoryWalletData& balance)
{
    // A missing balance reads as 0. Both the cell's text and its width come from this function, so
    // the leading space is measured too.
    return " " + std::to_string(balance.balance.value_or(0));
}

nlohmann::json idOrNull(const std::optional<std::int64_t>& id)
{
    // A missing id becomes an explicit JSON null, so its key still appears in the request body.
    return id ? nlohmann::json(*id) : nlohmann::json(nullptr);
}

} // namespace

void ReferralHistoryVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    const double top = device::Device::current().facts().statusBarHeight;
    const double width = size.width - 2 * kHistoryMargin;
    setView(std::make_shared<ui::View>(graphics::Rect({}, size)));
    auto root = view();
    root->setBackgroundColor(graphics::Color::white());
    auto self = std::static_pointer_cast<ReferralHistoryVC>(shared_from_this());

    // The panel behind the bar, the greeting's card and the balances.
    const auto bar = HeaderBar::referralBar();
    // Each part is placed from the one above it: a card at y = 76 puts the balances at 76 + 88 +
    // 12 = 176. The coloured panel ends 16 points below the balances and the list starts 8 below
    // the panel, so changing one height moves what follows.
    const double cardY = top + bar.height;
    const double stripY = cardY + kGreetingHeight + 12;
    const double panelHeight = stripY + kBalanceSize.height + 16;
    bgView = root->add("bgView", { 0, 0, size.width, panelHeight });
    backBtn = HeaderBar::addBack(*root, bar);
    HeaderBar::layOut(*root, bar, *backBtn, nullptr);
    backBtn->addTarget(self, &ReferralHistoryVC::backAction, ui::ControlEvent::TouchUpInside);
    whiteView = root->add("whiteView", { kHistoryMargin, cardY, width, kGreetingHeight });
    whiteView->setBackgroundColor(graphics::Color::white());
    userName = whiteView->add<ui::Label>("userName", { 16, 14, width - 32, 24 });
    userName->setFont(graphics::Font::boldSystem(18));
    // The share control, the icon before its title, on the code's line.
    shareBtn = whiteView->add<ui::Button>("shareBtn");
    shareBtn->setTitle("Share");
    shareBtn->titleLabel()->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    // Measured after the title and font are set, since both affect the width. The icon and the
    // code's label are placed from this value.
    const double shareWidth = shareBtn->intrinsicContentSize().width;
    shareBtn->setFrame({ width - 16 - shareWidth, 42, shareWidth, 32 });
    shareBtn->addTarget(self, &ReferralHistoryVC::shareAction, ui::ControlEvent::TouchUpInside);
    shareIcon = whiteView->add<ui::Button>("shareIcon", { width - 16 - shareWidth - 40, 42, 32, 32 });
    shareIcon->setTitle("\u2197");
    shareIcon->setTitleColor(graphics::Color::white());
    shareIcon->titleLabel()->setFont(graphics::Font::boldSystem(16));
    shareIcon->layer().cornerRadius = 16;
    shareIcon->addTarget(self, &ReferralHistoryVC::shareAction, ui::ControlEvent::TouchUpInside);
    // Fills what the share control leaves. With a card 343 wide and a share title 50 wide, the
    // icon starts at 343 - 16 - 50 - 40 = 237, and the code runs from 16 for 221 points, ending
    // exactly there.
    referralCode = whiteView->add<ui::Label>("referralCode", { 16, 44, width - 16 - shareWidth - 56, 28 });
    referralCode->setFont(graphics::Font::system(17, graphics::Font::Weight::Medium));
    walletData = root->add<ui::CollectionView>("walletData", { kHistoryMargin, stripY, width, kBalanceSize.height });
    auto strip = std::make_shared<ui::FlowLayout>();
    strip->setScrollDirection(ui::FlowLayout::ScrollDirection::Horizontal);
    strip->setMinimumLineSpacing(10);
    walletData->setCollectionViewLayout(strip);
    // The screen serves two views: the collection callbacks below belong to this strip, the table
    // callbacks to the list.
    walletData->setDataSource(self);
    walletData->setDelegate(self);
    const double listY = panelHeight + 8;
    historyListView = root->add<ui::TableView>("historyListView", { kHistoryMargin, listY, width, size.height - listY });
    historyListView->setDataSource(self);
    historyListView->setDelegate(self);
    // Starts with no height; showReferralHistoryMessage gives it one once there is a text to
    // measure.
    msgLbl = root->add<ui::Label>("msgLbl", { kHistoryMargin, listY + 40, width, 0 });
    msgLbl->setNumberOfLines(0);
    msgLbl->setTextAlignment(graphics::TextAlignment::Center);
    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading...");
}

void ReferralHistoryVC::viewDidLoad()
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    historyListView->setTableFooterView(std::make_shared<ui::View>());
    whiteView->layer().cornerRadius = 10;
    whiteView->setClipsToBounds(false);
    shareIcon->setBackgroundColor(RuvoUtility::primaryColor());
    shareBtn->setTitleColor(RuvoUtility::primaryColor());
    bgView->setBackgroundColor(RuvoUtility::primaryColor());
    msgLbl->setHidden(true);
    StatusBarBand::add(*view());
    // Cells are registered before the load starts, so the identifiers are known by the time a
    // reply reloads the list and the strip.
    historyListView->registerCell(kRowCell, kRowCell);
    walletData->registerCell(kBalanceCell, kBalanceCell);
    // The connection is checked once, here. Offline, no request is sent: the loader is stopped and
    // an alert takes its place.
    if (Reachability::isConnectedToNetwork()) {
        LoaderLabel::startLoading(*view(), *loaderLbl);
        loadReferralHistory();
    } else {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        OfflineAlert::present(shared_from_this());
    }
}

void ReferralHistoryVC::loadReferralHistory()
{
    // The screen is passed as a weak pointer and comes back to the handler as a reference, so the
    // lambda captures nothing that would keep it alive.
    ScreenRequest::get<ReferralHistoryModel>(std::weak_ptr(std::static_pointer_cast<ReferralHistoryVC>(shared_from_this())),
        "v1/referral_history?page=1", [](ReferralHistoryVC& screen, std::optional<ReferralHistoryModel> reply) {
            screen.handleReferralHistory(std::move(reply));
        });
}

// Sorts the outcomes of the load: a success shows the history, a refusal with a message shows that
// text, and no reply or a refusal without a message only stops the loader. Each path ends the
// loading, directly or through the function it calls.
void ReferralHistoryVC::handleReferralHistory(std::optional<ReferralHistoryModel> reply)
{
    if (!reply) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        return;
    }
    // A new reply gets a new object and the old one is never altered. A row still holding the
    // earlier pointer therefore keeps valid data until it is filled again.
    jsonData = std::make_shared<const ReferralHistoryModel>(std::move(*reply));
    if (jsonData->success)
        showReferralHistory();
    else if (jsonData->message)
        showReferralHistoryMessage(*jsonData->message);
    else
        LoaderLabel::stopLoading(*view(), *loaderLbl);
}

void ReferralHistoryVC::showReferralHistory()
{
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    msgLbl->setHidden(true);
    // Relies on jsonData being set, as the handler does before coming here; the two reloads then
    // ask for counts and cells from that same reply.
    showGreetingAndCode();
    historyListView->reloadData();
    walletData->reloadData();
}

void ReferralHistoryVC::showReferralHistoryMessage(const std::string& message)
{
    msgLbl->setHidden(false);
    msgLbl->setText(message);
    auto frame = msgLbl->frame();
    // The width is kept and only the height is measured, so a long message wraps within the
    // margins.
    frame.size.height = msgLbl->sizeThatFits({ frame.width(), 0 }).height;
    msgLbl->setFrame(frame);
    showGreetingAndCode();
    LoaderLabel::stopLoading(*view(), *loaderLbl);
}

void ReferralHistoryVC::showGreetingAndCode()
{
    const auto name = Ruvo::RUVO_USER_NAME.get();
    // The name comes from the stored user setting, not from the reply's user_name; without one the
    // greeting is "Hello User". The code does come from the reply and is blank when absent.
    userName->setText(name ? "Hello " + *name : "Hello User");
    referralCode->setText(jsonData->refer_code.value_or(""));
}

int ReferralHistoryVC::numberOfRows(ui::TableView&, int)
{
    // Before the first reply, or when it has no referrals, the list is simply empty.
    return jsonData && jsonData->referrals ? static_cast<int>(jsonData->referrals->size()) : 0;
}

std::shared_ptr<ui::TableViewCell> ReferralHistoryVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto row = tableView.dequeue<ReferralHistoryTableCell>(kRowCell, indexPath);
    if (row)
        fillRow(*row, indexPath.row);
    return row;
}

// Fills a new or reused row for the friend at `index`. The row's parts depend on one another: the
// strip draws from the row's reply and its own tag, and the remind button later finds its friend
// by its tag.
void ReferralHistoryVC::fillRow(ReferralHistoryTableCell& row, int index)
{
    if (const auto* referral = jsonData ? jsonData->referralAt(index) : nullptr) {
        // The reply and the tag come before the reload, because the strip's callbacks use both to
        // find the events. Reloading first would show the friend this row held before.
        row.jsonData = jsonData;
        row.offerEventsView->setTag(index);
        row.offerEventsView->reloadData();
        row.name->setText(referral->user_name.value_or(""));
        row.currency->setText(std::to_string(referral->total_amount_won.value_or(0)));
        // A referral without an icon shows none, not the one of the row this cell showed before.
        loadImage(row.currencyIcon, referral->currency_icon_url, ui::ImageView::ContentMode::ScaleToFill);
        // The last event decides; a referral without events shows the button
        // as a fresh row does, whatever the reused row showed before.
        const bool done = referral->offer_events && !referral->offer_events->empty()
            && referral->offer_events->back().is_completed;
        // Enabled state and colour are set in both cases. With events done, pending the button is
        // active; with pending, done it is disabled and grey, although an earlier event is still
        // open.
        row.remindBtn->setEnabled(!done);
        row.remindBtn->setBackgroundColor(done ? RuvoUtility::colorFromHex("#d8d8d8") : RuvoUtility::primaryColor());
    }
    // This is the index remindAction passes to referralAt, so it has to change whenever the row is
    // reused.
    row.remindBtn->setTag(index);
    row.remindBtn->addTarget(std::static_pointer_cast<ReferralHistoryVC>(shared_from_this()),
        &ReferralHistoryVC::remindAction, ui::ControlEvent::TouchUpInside);
}

std::optional<double> ReferralHistoryVC::heightForRow(ui::TableView&, ui::IndexPath)
{
    return kRowHeight;
}

void ReferralHistoryVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
}

int ReferralHistoryVC::numberOfItems(ui::CollectionView&, int)
{
    return jsonData && jsonData->wallet_data ? static_cast<int>(jsonData->wallet_data->size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell> ReferralHistoryVC::cellForItem(ui::CollectionView& collectionView,
    ui::IndexPath indexPath)
{
    auto item = collectionView.dequeue<ReferralWalletCell>(kBalanceCell, indexPath);
    const auto* balances = jsonData && jsonData->wallet_data ? &*jsonData->wallet_data : nullptr;
    // Without a balance at this index the dequeued item is returned as it is, and the list is
    // never read out of range.
    if (!item || !balances || indexPath.row < 0 || indexPath.row >= static_cast<int>(balances->size()))
        return item;
    const auto& balance = (*balances)[static_cast<std::size_t>(indexPath.row)];
    item->balance->setText(historyBalanceText(balance));
    item->rewardType->setText(balance.reward_type.value_or(""));
    loadImage(item->rewardIcon, balance.reward_icon, ui::ImageView::ContentMode::ScaleToFill);
    return item;
}

std::optional<graphics::Size> ReferralHistoryVC::sizeForItem(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    // As wide as the balance and the currency's name need: the strip scrolls.
    const auto* balances = jsonData && jsonData->wallet_data ? &*jsonData->wallet_data : nullptr;
    if (!balances || indexPath.row < 0 || indexPath.row >= static_cast<int>(balances->size()))
        return kBalanceSize;
    const auto& balance = (*balances)[static_cast<std::size_t>(indexPath.row)];
    // Measures the same two texts that cellForItem sets, so the item's width matches its content.
    // An index without a balance gets the standard size instead.
    const double needs
        = ReferralWalletCell::widthShowing(historyBalanceText(balance), balance.reward_type.value_or(""));
    return graphics::Size { RowFit::width(needs, kBalanceSize.width, collectionView.bounds().width()), kBalanceSize.height };
}

void ReferralHistoryVC::didSelectItem(ui::CollectionView& collectionView, ui::IndexPath indexPath)
{
    collectionView.deselectItem(indexPath, true);
}

void ReferralHistoryVC::backAction()
{
    // Outside a navigation controller the tap does nothing.
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

void ReferralHistoryVC::remindAction(ui::Button& sender)
{
    // The tag is checked against the current reply, so a tap that matches no friend is dropped
    // before the connection is even tested.
    const auto* referral = jsonData ? jsonData->referralAt(sender.tag()) : nullptr;
    if (!referral)
        return;
    if (!Reachability::isConnectedToNetwork()) {
        OfflineAlert::present(shared_from_this());
        return;
    }
    sendReminder(*referral);
}

void ReferralHistoryVC::sendReminder(const ReferralHistoryReferralsData& referral)
{
    // The friend's last pending event; none pending names none.
    const ReferralsOfferEventsData* pending = nullptr;
    // The loop runs to the end without stopping, so a later pending event replaces an earlier one.
    // For done, pending, pending, done it picks the third. The pointer refers into the referral's
    // own list and is used only while the body is built.
    if (referral.offer_events) {
        for (const auto& event : *referral.offer_events)
            if (!event.is_completed)
                pending = &event;
    }
    // user_id comes from the friend, while the offer and event ids come from the chosen event.
    // With none pending, those two are sent as null and the request still goes out.
    const nlohmann::json body {
        { "user_id", idOrNull(referral.user_id) },
        { "offer_id", idOrNull(pending ? pending->offer_id : std::nullopt) },
        { "event_id", idOrNull(pending ? pending->event_id : std::nullopt) },
    };
    std::weak_ptr weak = std::static_pointer_cast<ReferralHistoryVC>(shared_from_this());
    RuvoNetworkCalls::sendJSONRequest(Ruvo::MAIN_URL.get() + "remind_user", body, "POST",
        [weak](bool success, std::string data) {
            // A failed call, an empty answer or one that does not decode ends here without a
            // message to the user.
            if (!success || data.empty())
                return;
            auto decoded = json::Decoder::decode<ReferralRemindModel>(data);
            if (!decoded)
                return;
            // The stored reply and the alert belong to the screen, so they are handled on the main
            // queue. The weak pointer is locked only there, as the screen may have closed while
            // the request or the queued task was waiting.
            dispatch::MainQueue::async([weak, reply = std::move(*decoded)] {
                auto screen = weak.lock();
                if (!screen)
                    return;
                screen->jsonRemindData = reply;
                // Only a refusal that carries a message is shown; a successful reminder is stored
                // without an alert.
                if (!reply.success && reply.message)
                    ScreenAlert::show(*screen, *reply.message);
            });
        });
}

// Serves both the share title and the round icon beside it, so the two behave alike. Offline it
// shows the alert and shares nothing.
void ReferralHistoryVC::shareAction()
{
    if (!Reachability::isConnectedToNetwork()) {
        OfflineAlert::present(shared_from_this());
        return;
    }
    ShareLink::shareWithoutProgress(shared_from_this());
}

} // namespace ruvo
