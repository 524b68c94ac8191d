/*
 * Builds the wallet as a table whose sections follow the decoded reply: section i is
 * wallet_data[i], and one more section after the last entry holds the referral earnings.
 * viewDidLoad wires the table and starts the request; the reply arrives in handleWalletReply,
 * which stores it in jsonData before reloading, because the section count and the cells are read
 * from there. The section number also becomes the tag of a card's buttons, so a tap finds its
 * entry through the same bounds-checked lookup that chose the cell.
 */
#include "wallet/RuvoWalletVC.h"

#include "core/ScreenPresenter.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/ScreenStyle.h"
#include "core/widgets/StatusBarBand.h"
#include "wallet/RuvoWalletBalanceCell.h"
#include "wallet/WalletEntryStyle.h"
#include "wallet/WalletReferralCell.h"
#include "wallet/WalletRequest.h"
#include "wallet/WalletRoutes.h"
#include "wallet/WalletScreenStyle.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/RuvoSDKClosedListener.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

// shared_from_this returns the base type, hence the cast. It works only once a shared_ptr owns the
// screen, so it must not be called from a constructor.
std::shared_ptr<RuvoWalletVC> RuvoWalletVC::self()
{
    return std::static_pointer_cast<RuvoWalletVC>(shared_from_this());
}

void RuvoWalletVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(ScreenStyle::pageBackground());
    bgView = root->add("bgView", { 0, 0, size.width, 104 });
    const auto bar = HeaderBar::walletBar();
    backBtn = HeaderBar::addBack(*bgView, bar);
    const auto titleLbl = HeaderBar::addTitle(*bgView, bar, "titleLbl", "My Wallet");
    HeaderBar::layOut(*bgView, bar, *backBtn, titleLbl.get());
    // With a header 104 high the list starts at 110 and takes the rest of the height, so its
    // bottom meets the root's.
    const double listTop = bgView->frame().maxY() + 6;
    walletListView = root->add<ui::TableView>("walletListView", { 0, listTop, size.width, size.height - listTop });
    // Room under the last card.
    walletListView->setTableFooterView(std::make_shared<ui::View>(graphics::Rect(0, 0, size.width, 16)));
    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading Wallet...");
    setView(root);
}

void RuvoWalletVC::viewDidLoad()
{
    auto screen = self();
    walletListView->setDataSource(screen);
    walletListView->setDelegate(screen);
    // The 44 is only an estimate; with the automatic dimension a row gets its real height from its
    // cell.
    walletListView->setEstimatedRowHeight(44);
    walletListView->setRowHeight(ui::TableView::kAutomaticDimension);
    backBtn->addTarget(screen, &RuvoWalletVC::backAction, ui::ControlEvent::TouchUpInside);
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    StatusBarBand::add(*view());
    // Each cell is registered under its own class name, and the dequeue calls in balanceCard and
    // referralCard must use the same strings.
    for (const char* cell : { "RuvoWalletBalanceCell", "WalletReferralCell" })
        walletListView->registerCell(cell, cell);
    HeaderPanel::paint(*bgView);

    // Offline, no request is sent: jsonData stays empty, so the table has no sections behind the
    // alert.
    if (!Reachability::isConnectedToNetwork()) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        OfflineAlert::present(screen);
        return;
    }
    // The loader goes up before the request starts, so that handleWalletReply has one to take down
    // however the reply turns out.
    LoaderLabel::startLoading(*view(), *loaderLbl);
    fetchWallet();
}

void RuvoWalletVC::fetchWallet()
{
    // A weak pointer goes in, so a pending request need not keep a popped screen alive.
    WalletRequest::get<RuvoWalletModel>(std::weak_ptr(self()), "v1/web_wallet",
        [](RuvoWalletVC& screen, std::optional<RuvoWalletModel> reply) { screen.handleWalletReply(std::move(reply)); });
}

void RuvoWalletVC::handleWalletReply(std::optional<RuvoWalletModel> reply)
{
    if (!reply) {
        // The request has said why on the console; the screen is never left locked.
        LoaderLabel::recover(*view(), *loaderLbl, *backBtn);
        return;
    }
    // A decoded refusal is stored as well, replacing what was there. The table is reloaded only on
    // success; a refusal shows its message if it has one.
    jsonData = std::move(reply);
    LoaderLabel::stopLoading(*view(), *loaderLbl);
    if (jsonData->success)
        walletListView->reloadData();
    else if (jsonData->message)
        ScreenAlert::show(*this, *jsonData->message);
}

void RuvoWalletVC::redeemAction(ui::Button& sender)
{
    // The pointer leads into jsonData and is good only until the next reply is stored, so it is
    // used at once and not kept.
    const auto* entry = WalletEntryStyle::entryAt(jsonData, sender.tag());
    if (!entry)
        return;
    // The cash route gets the whole reply and the index, from which the entry can be looked up
    // again; the gift card route gets the entry alone.
    if (WalletEntryStyle::isCash(*entry))
        WalletRoutes::openRedemption(navigationController(), jsonData, sender.tag());
    else
        WalletRoutes::openGiftCards(navigationController(), *entry);
}

void RuvoWalletVC::transactionAction(ui::Button& sender)
{
    // The entry itself is not needed here; the lookup only keeps a tag outside wallet_data from
    // opening a screen.
    if (WalletEntryStyle::entryAt(jsonData, sender.tag()))
        WalletRoutes::openTransactions(navigationController(), jsonData, sender.tag());
}

void RuvoWalletVC::historyAction()
{
    ScreenPresenter::pushNibFromScreen(navigationController(), "ReferralHistoryVC", true);
}

void RuvoWalletVC::backAction()
{
    // The listener is told before the pop, while this screen is still on the stack, and also when
    // there is no navigation controller to pop from.
    if (auto listener = Ruvo::sharedInstance().delegate.get())
        listener->onSDKClosed("Wallet");
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

// Table -------------------------------------------------------------------

int RuvoWalletVC::numberOfSections(ui::TableView&)
{
    // Before a reply there is no section at all, not even the referral card. Afterwards two
    // entries give three sections, and an absent or empty list gives one.
    if (!jsonData)
        return 0;
    return static_cast<int>(jsonData->wallet_data ? jsonData->wallet_data->size() : 0) + 1;
}

int RuvoWalletVC::numberOfRows(ui::TableView&, int)
{
    return 1;
}

std::shared_ptr<ui::TableViewCell> RuvoWalletVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    // The lookup fails just for the section after the last entry: with two entries, sections 0 and
    // 1 become balance cards and section 2 the referral card.
    if (WalletEntryStyle::entryAt(jsonData, indexPath.section))
        return balanceCard(tableView, indexPath);
    return referralCard(tableView, indexPath);
}

std::shared_ptr<ui::TableViewCell> RuvoWalletVC::balanceCard(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto cell = tableView.dequeue<RuvoWalletBalanceCell>("RuvoWalletBalanceCell", indexPath);
    // Dereferenced without a test because cellForRow has already found this entry; call
    // balanceCard only for a section that entryAt accepts.
    const auto& entry = *WalletEntryStyle::entryAt(jsonData, indexPath.section);
    if (!cell)
        return cell;
    // Emptied when absent: a reused card would show another entry's message and icon.
    cell->walletMessage->setText(entry.wallet_message.value_or(""));
    loadImage(cell->rewardImg, entry.reward_icon, ui::ImageView::ContentMode::ScaleToFill);
    cell->balance->setText(WalletEntryStyle::amount(entry, entry.balance));
    cell->earned->setText(WalletEntryStyle::amount(entry, entry.total_earned));
    cell->redeemed->setText(WalletEntryStyle::amount(entry, entry.total_redeemed));
    // The whole reply goes along because a button for anything but cash depends on the reply's
    // active currency, not just on the entry.
    WalletEntryStyle::styleRedeem(*cell->redeem, *jsonData, entry);
    auto screen = self();
    // A reused card still carries the tag of its former section; unless it is overwritten, its
    // buttons would act on another entry.
    for (const auto& button : { cell->redeem, cell->transactions })
        button->setTag(indexPath.section);
    cell->redeem->addTarget(screen, &RuvoWalletVC::redeemAction, ui::ControlEvent::TouchUpInside);
    cell->transactions->addTarget(screen, &RuvoWalletVC::transactionAction, ui::ControlEvent::TouchUpInside);
    return cell;
}

std::shared_ptr<ui::TableViewCell> RuvoWalletVC::referralCard(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto cell = tableView.dequeue<WalletReferralCell>("WalletReferralCell", indexPath);
    if (!cell)
        return cell;
    // jsonData can be dereferenced here because the table has no sections until a reply is stored.
    const auto& referrals = jsonData->referral_data;
    // Only a first entry that names its currency says what was earned;
    // without one the card shows no earnings of a wallet shown before.
    const auto* first = referrals && !referrals->empty() && referrals->front().prize_type ? &referrals->front() : nullptr;
    // A first entry with the prize type "Coins" and a total of 150 gives "Total Coins Earned from
    // Referrals" and "150 Coins"; an absent total counts as 0.
    cell->referralTitle->setText(first ? "Total " + *first->prize_type + " Earned from Referrals" : "");
    cell->referralPoint->setText(first ? std::to_string(first->total_value.value_or(0)) + " " + *first->prize_type : "");
    cell->history->addTarget(self(), &RuvoWalletVC::historyAction, ui::ControlEvent::TouchUpInside);
    return cell;
}

std::optional<double> RuvoWalletVC::heightForRow(ui::TableView&, ui::IndexPath)
{
    return ui::TableView::kAutomaticDimension;
}

std::optional<double> RuvoWalletVC::heightForHeader(ui::TableView&, int)
{
    return cellSpacingHeight;
}

std::shared_ptr<ui::View> RuvoWalletVC::viewForHeader(ui::TableView&, int)
{
    // The view is empty and clear, so the page background shows through as the gap between cards.
    auto header = std::make_shared<ui::View>();
    header->setBackgroundColor(graphics::Color::clear());
    return header;
}

void RuvoWalletVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    // The highlight is dropped at once, without animation: a card is used through its buttons, not
    // by selecting its row.
    tableView.deselectRow(indexPath, false);
}

} // namespace ruvo
