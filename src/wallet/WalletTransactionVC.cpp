#include "wallet/WalletTransactionVC.h"

#include "core/RuvoUtility.h"
#include "core/ServerTime.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/StatusBarBand.h"
#include "wallet/WalletEntryStyle.h"
#include "wallet/WalletRequest.h"
#include "wallet/WalletRoutes.h"
#include "wallet/WalletScreenStyle.h"
#include "wallet/WalletTransactionCell.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/net/URL.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

// The first entry of the currency; none when the wallet lists no such entry.
std::optional<std::int64_t> indexOfCurrency(const RuvoWalletModel& wallet, const std::string& rewardType)
{
    if (!wallet.wallet_data)
        return std::nullopt;
    for (std::size_t i = 0; i < wallet.wallet_data->size(); ++i) {
        if ((*wallet.wallet_data)[i].reward_type == rewardType)
            return static_cast<std::int64_t>(i);
    }
    return std::nullopt;
}

const std::vector<WalletTransactionAllLogs>* loggedTransactions(const std::optional<WalletTransactionModel>& reply)
{
    return reply && reply->all_logs ? &*reply->all_logs : nullptr;
}

// The amount in the currency of the logs, as the header writes it.
void fillRow(WalletTransactionCell& cell, const WalletTransactionAllLogs& log, const std::string& currency)
{
    cell.message->setText(log.message.value_or(""));
    const bool earned = log.is_earned == "true";
    cell.points->setText((earned ? "+ " : "- ") + WalletEntryStyle::amount(currency, log.value));
    cell.points->setTextColor(RuvoUtility::colorFromHex(earned ? "#407b07" : "#db2609"));
    const auto& reference = earned ? log.credit_reference : log.debit_reference;
    cell.credit->setText("#" + reference.value_or("Ruvo"));
    cell.dateLbl->setText(log.created_at ? ServerTime::display(*log.created_at, "IST", "dd MMMM yyyy, h:mm a") : "");
}

} // namespace

std::shared_ptr<WalletTransactionVC> WalletTransactionVC::self()
{
    return std::static_pointer_cast<WalletTransactionVC>(shared_from_this());
}

void WalletTransactionVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(graphics::Color::white());
    bgView = root->add("bgView", { 0, 0, size.width, 150 });
    const auto bar = HeaderBar::walletBar();
    backBtn = HeaderBar::addBack(*bgView, bar);
    const auto titleLbl = HeaderBar::addTitle(*bgView, bar, "titleLbl", "Transactions");
    HeaderBar::layOut(*bgView, bar, *backBtn, titleLbl.get());
    // The wallet's card over the header's foot.
    whiteView = root->add("whiteView", { 16, 104, size.width - 32, 80 });
    WalletScreenStyle::raise(*whiteView);
    const double cardWidth = whiteView->frame().width();
    rewardImg = whiteView->add<ui::ImageView>("rewardImg", { 16, 18, 44, 44 });
    redeem = whiteView->add<ui::Button>("redeem", { cardWidth - 16 - 110, 20, 110, 40 });
    redeem->setTitle("Redeem");
    WalletScreenStyle::styleFilledButton(*redeem);
    const double balanceLeft = rewardImg->frame().maxX() + 12;
    balance = whiteView->add<ui::Label>("balance",
        { balanceLeft, 25, redeem->frame().x() - 8 - balanceLeft, 30 });
    balance->setFont(graphics::Font::boldSystem(22));
    const double listTop = whiteView->frame().maxY() + 12;
    transactionsListView = root->add<ui::TableView>("transactionsListView",
        { 0, listTop, size.width, size.height - listTop });
    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading Transactions...");
    setView(root);
}

void WalletTransactionVC::viewDidLoad()
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    auto screen = self();
    transactionsListView->setDataSource(screen);
    transactionsListView->setDelegate(screen);
    redeem->addTarget(screen, &WalletTransactionVC::redeemAction, ui::ControlEvent::TouchUpInside);
    backBtn->addTarget(screen, &WalletTransactionVC::backAction, ui::ControlEvent::TouchUpInside);
    if (Reachability::isConnectedToNetwork())
        fetchWallet();
    transactionsListView->setEstimatedRowHeight(44);
    transactionsListView->setRowHeight(ui::TableView::kAutomaticDimension);
    transactionsListView->setTableFooterView(std::make_shared<ui::View>());
    whiteView->layer().cornerRadius = 10;
    whiteView->setClipsToBounds(false);
    bgView->setBackgroundColor(RuvoUtility::primaryColor());
    redeem->layer().cornerRadius = 5;
    redeem->setClipsToBounds(true);
    // Off until a wallet says whether it may be redeemed.
    WalletEntryStyle::setRedeemEnabled(*redeem, false);
    StatusBarBand::add(*view());
    transactionsListView->registerCell("WalletTransactionCell", "WalletTransactionCell");
}

void WalletTransactionVC::viewWillAppear(bool)
{
    // Touches are left alone: the list stays usable while its logs load.
    if (jsonData) {
        fillHeader();
        loaderLbl->setHidden(true);
        transactionsListView->setHidden(false);
    } else {
        loaderLbl->setHidden(false);
        transactionsListView->setHidden(true);
    }
    if (Reachability::isConnectedToNetwork())
        loadTransactions();
}

void WalletTransactionVC::fetchWallet()
{
    WalletRequest::get<RuvoWalletModel>(std::weak_ptr(self()), "v1/web_wallet",
        [](WalletTransactionVC& screen, std::optional<RuvoWalletModel> reply) {
            screen.handleWalletReply(std::move(reply));
        });
}

void WalletTransactionVC::handleWalletReply(std::optional<RuvoWalletModel> reply)
{
    // A refused refresh would put a wallet of nothing behind a header that
    // still shows the opener's: the screen keeps the wallet it has.
    if (!reply || !reply->success)
        return;
    // The header, the redeem route and the logs stay on the currency shown,
    // wherever the refresh lists it (a refresh without it leaves the wallet
    // as it was); opened by a currency label, they follow that label, else
    // the first entry.
    const auto* shown = WalletEntryStyle::entryAt(jsonData, getindex);
    const auto index = indexOfCurrency(*reply, shown && shown->reward_type ? *shown->reward_type : rewardType);
    if (!index && shown)
        return;
    getindex = index.value_or(0);
    jsonData = std::move(reply);
    // The logs may have come first: the header need not wait for the next appearance.
    fillHeader();
}

void WalletTransactionVC::loadTransactions()
{
    if (const auto* entry = WalletEntryStyle::entryAt(jsonData, getindex); entry && entry->reward_type)
        rewardType = *entry->reward_type;
    // Each appearance asks again, maybe for another currency: a slower earlier
    // reply must not replace the logs of a later one, nor logs of a currency
    // no longer asked for show.
    m_logsRequest.askFor(rewardType);
    WalletRequest::get<WalletTransactionModel>(self(), &WalletTransactionVC::m_logsRequest,
        "web_cash_transactions?page=1&prize_type=" + net::URL::encodeComponent(rewardType),
        [currency = rewardType](WalletTransactionVC& screen, std::optional<WalletTransactionModel> reply) {
            return screen.handleTransactionsReply(std::move(reply), currency);
        });
}

bool WalletTransactionVC::handleTransactionsReply(std::optional<WalletTransactionModel> reply, const std::string& currency)
{
    // Whatever came, the loader goes and the list shows what it holds. Only
    // logs the table is reloaded with replace the held ones: rows built as
    // the list scrolls read them.
    const bool shown = reply && reply->success;
    if (shown) {
        jsonTransactionData = std::move(reply);
        m_logsCurrency = currency;
        transactionsListView->reloadData();
    } else if (reply && reply->message) {
        ScreenAlert::show(*this, *reply->message);
    }
    loaderLbl->setHidden(true);
    transactionsListView->setHidden(false);
    fillHeader();
    return shown;
}

void WalletTransactionVC::fillHeader()
{
    const auto* entry = WalletEntryStyle::entryAt(jsonData, getindex);
    if (!entry)
        return;
    // A refreshed entry without an icon shows none.
    loadImage(rewardImg, entry->reward_icon, ui::ImageView::ContentMode::ScaleToFill);
    balance->setText(WalletEntryStyle::amount(*entry, entry->balance));
    WalletEntryStyle::styleRedeem(*redeem, *jsonData, *entry);
}

void WalletTransactionVC::redeemAction()
{
    const auto* entry = WalletEntryStyle::entryAt(jsonData, getindex);
    if (entry && entry->reward_type)
        rewardType = *entry->reward_type;
    if (rewardType == "Cash" || rewardType == "cash")
        WalletRoutes::openRedemption(navigationController(), jsonData, getindex);
    else if (entry)
        WalletRoutes::openGiftCards(navigationController(), *entry);
}

void WalletTransactionVC::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

// Table -------------------------------------------------------------------

int WalletTransactionVC::numberOfSections(ui::TableView&)
{
    return 1;
}

int WalletTransactionVC::numberOfRows(ui::TableView&, int)
{
    const auto* logs = loggedTransactions(jsonTransactionData);
    return logs ? static_cast<int>(logs->size()) : 0;
}

std::shared_ptr<ui::TableViewCell> WalletTransactionVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto cell = tableView.dequeue<WalletTransactionCell>("WalletTransactionCell", indexPath);
    const auto* logs = loggedTransactions(jsonTransactionData);
    if (cell && logs && indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < logs->size())
        fillRow(*cell, (*logs)[static_cast<std::size_t>(indexPath.row)], m_logsCurrency);
    return cell;
}

std::optional<double> WalletTransactionVC::heightForRow(ui::TableView&, ui::IndexPath)
{
    return ui::TableView::kAutomaticDimension;
}

void WalletTransactionVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
}

} // namespace ruvo
