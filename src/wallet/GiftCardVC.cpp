/*
 * Shows a balance and a catalogue of gift cards, and sends a purchase for the card picked. The
 * balance comes from the text handed to the screen or, when that has no first word, from a wallet
 * request; the catalogue is requested separately, so either answer may come first. A row's button
 * passes its index to `currencyAction`, which opens the pop-up and stores what `buyAction` will
 * send. Row count and card lookup both go through `listsCatalogue`, so they agree on when there
 * are cards.
 */
#include "wallet/GiftCardVC.h"

#include "core/MessageAlert.h"
#include "core/ScreenPresenter.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/LoaderLabel.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/StatusBarBand.h"
#include "wallet/GiftCardCell.h"
#include "wallet/GiftCardDetailVC.h"
#include "wallet/GiftCardPopup.h"
#include "wallet/GiftCardTexts.h"
#include "wallet/WalletRequest.h"
#include "wallet/WalletScreenStyle.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TextField.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

// The cast relies on the object being owned by a shared_ptr, so it can't be used from a
// constructor.
std::shared_ptr<GiftCardVC> GiftCardVC::self()
{
    return std::static_pointer_cast<GiftCardVC>(shared_from_this());
}

void GiftCardVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(graphics::Color::white());
    bgView = root->add("bgView", { 0, 0, size.width, 150 });
    const auto bar = HeaderBar::walletBar();
    backBtn = HeaderBar::addBack(*bgView, bar);
    const auto titleLbl = HeaderBar::addTitle(*bgView, bar, "titleLbl", "Gift Cards");
    HeaderBar::layOut(*bgView, bar, *backBtn, titleLbl.get());
    // The balance's card over the header's foot.
    whiteView = root->add("whiteView", { 16, 104, size.width - 32, 80 });
    WalletScreenStyle::raise(*whiteView);
    currencyImg = whiteView->add<ui::ImageView>("currencyImg", { 16, 18, 44, 44 });
    const double balanceLeft = currencyImg->frame().maxX() + 12;
    // The label starts at 16 + 44 + 12 = 72 inside the white card and ends 16 short of its right
    // edge.
    balance = whiteView->add<ui::Label>("balance", { balanceLeft, 25, whiteView->frame().width() - 16 - balanceLeft, 30 });
    balance->setFont(graphics::Font::boldSystem(22));
    // The white card ends at 104 + 80 = 184, so the list starts at 196 and takes the rest of the
    // height.
    const double listTop = whiteView->frame().maxY() + 12;
    giftCardListView = root->add<ui::TableView>("giftCardListView", { 0, listTop, size.width, size.height - listTop });
    loaderLbl = LoaderLabel::add(*root, "loaderLbl");
    loaderLbl->setText("Loading Gift Cards...");

    // Added after the other views so that the dimming view lies over the header, the list and the
    // loader.
    popup = GiftCardPopup::add(*root);
    setView(root);
}

void GiftCardVC::viewDidLoad()
{
    auto screen = self();
    giftCardListView->setDataSource(screen);
    giftCardListView->setDelegate(screen);
    giftCardListView->setTableFooterView(std::make_shared<ui::View>());
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    // Also hides the pop-up, which `loadView` leaves visible.
    popup.connect(screen);
    whiteView->layer().cornerRadius = 10;
    whiteView->setClipsToBounds(false);
    HeaderPanel::paint(*bgView);
    backBtn->addTarget(screen, &GiftCardVC::backAction, ui::ControlEvent::TouchUpInside);
    balance->setText(giftCardBalance);
    loadImage(currencyImg, rewardIcon, ui::ImageView::ContentMode::ScaleToFill);
    // Follows the first `setText` and icon load, which show what the caller handed over; a wallet
    // reply replaces both later.
    readBalance();
    StatusBarBand::add(*view());
    giftCardListView->registerCell("GiftCardCell", "GiftCardCell");

    // Offline, the catalogue is not requested and the table keeps zero rows. The loader has not
    // been started yet, but it is stopped here so that the alert isn't left behind it.
    if (!Reachability::isConnectedToNetwork()) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        OfflineAlert::present(screen);
        return;
    }
    LoaderLabel::startLoading(*view(), *loaderLbl);
    fetchGiftCards();
}

// "1500 Coins" gives 1500 without a request. An empty text, or one that starts with a space, has
// no first word and asks the wallet. A first word that is no number isn't empty, so it counts as 0
// and no request is made.
void GiftCardVC::readBalance()
{
    const auto first = std::string_view(giftCardBalance).substr(0, giftCardBalance.find(' '));
    if (first.empty()) {
        fetchWallet();
        return;
    }
    mainBalance = GiftCardTexts::balance(first);
}

void GiftCardVC::fetchWallet()
{
    // Returns without an alert because `viewDidLoad` checks the connection too and shows one.
    if (!Reachability::isConnectedToNetwork())
        return;
    WalletRequest::get<RuvoWalletModel>(std::weak_ptr(self()), "v1/web_wallet",
        [](GiftCardVC& screen, std::optional<RuvoWalletModel> reply) { screen.handleWalletReply(std::move(reply)); });
}

void GiftCardVC::handleWalletReply(std::optional<RuvoWalletModel> reply)
{
    if (!reply)
        return;
    jsonWalletData = std::move(reply);
    if (!jsonWalletData->success) {
        if (jsonWalletData->message)
            ScreenAlert::show(*this, *jsonWalletData->message);
        return;
    }
    // The last non-cash currency of the wallet is the one that stays.
    if (jsonWalletData->wallet_data) {
        for (const auto& entry : *jsonWalletData->wallet_data) {
            // `applyWalletEntry` dereferences the type and the balance, so entries lacking either
            // must be skipped here. With Cash 50, Coins 1500 and Gems 20, the screen ends on "20
            // Gems".
            if (entry.reward_type && *entry.reward_type != "Cash" && entry.balance)
                applyWalletEntry(entry);
        }
    }
}

// Rebuilds the balance text in the form the redeem routes use, number first, because
// `didSelectRow` passes it on to the detail screen. The number and the text must change together,
// or prices would be checked against a balance other than the one shown.
void GiftCardVC::applyWalletEntry(const RuvoWalletData& entry)
{
    giftCardBalance = std::to_string(*entry.balance) + " " + *entry.reward_type;
    balance->setText(giftCardBalance);
    mainBalance = *entry.balance;
    // An entry without an icon shows none, not the icon of a currency before it.
    rewardIcon = entry.reward_icon.value_or("");
    loadImage(currencyImg, rewardIcon, ui::ImageView::ContentMode::ScaleToFill);
    // The rows draw the currency icon as well, so they are reloaded even though the cards are the
    // same.
    giftCardListView->reloadData();
}

void GiftCardVC::fetchGiftCards()
{
    WalletRequest::get<GiftCardModel>(std::weak_ptr(self()), "gift_cards",
        [](GiftCardVC& screen, std::optional<GiftCardModel> reply) { screen.handleGiftCardsReply(std::move(reply)); });
}

void GiftCardVC::handleGiftCardsReply(std::optional<GiftCardModel> reply)
{
    if (!reply) {
        // The request has said why on the console; the screen is never left locked.
        LoaderLabel::recover(*view(), *loaderLbl, *backBtn);
        return;
    }
    // A refused reply is stored too; `listsCatalogue` is what keeps its cards out of the table.
    jsonData = std::move(reply);
    if (jsonData->success) {
        LoaderLabel::stopLoading(*view(), *loaderLbl);
        giftCardListView->reloadData();
        return;
    }
    LoaderLabel::recover(*view(), *loaderLbl, *backBtn);
    if (jsonData->message)
        ScreenAlert::show(*this, *jsonData->message);
}

bool GiftCardVC::listsCatalogue() const
{
    // A refused catalogue's cards are none to buy, whatever reloads the table later.
    return jsonData && jsonData->success;
}

// The pointer leads into `jsonData` and is good only until that is replaced, so callers use it at
// once and keep the index or copied strings.
const GiftCardData* GiftCardVC::cardAt(std::int64_t index) const
{
    return listsCatalogue() ? jsonData->cardAt(index) : nullptr;
}

void GiftCardVC::currencyAction(ui::Button& sender)
{
    const auto* card = cardAt(sender.tag());
    // `open` returns false for a null card, which makes the dereferences below valid. A refused
    // card also leaves the stored code and price untouched.
    if (!popup.open(*this, card, mainBalance))
        return;
    popup.fill(*card);
    skuData = card->sku.value_or("");
    // This is the card's `value`, sent as the purchase price; the balance was checked against
    // `currency_req` instead.
    priceData = card->value.value_or("");
}

// The checks run in order and stop at the first failure, so the user sees one alert per tap.
// Sending comes last, once both fields hold some text; their form is not checked here.
void GiftCardVC::buyAction()
{
    if (!Reachability::isConnectedToNetwork()) {
        OfflineAlert::present(shared_from_this());
        return;
    }
    // No purchase without the server's product code and price.
    if (skuData.empty() || priceData.empty()) {
        log::debug("buy_gift_cards: the card has no sku or value");
        ScreenAlert::show(*this, "This gift card is not available");
        return;
    }
    if (popup.nameFld->text().empty()) {
        presentMessageAlert(shared_from_this(), "Please fill Reciever's Name");
        return;
    }
    if (popup.emailFld->text().empty()) {
        presentMessageAlert(shared_from_this(), "Please fill Reciever's Email");
        return;
    }
    // The result is ignored: false means this form's purchase is still running, and the second tap
    // is dropped.
    popup.sendPurchase(skuData, priceData,
        [weak = std::weak_ptr(self())](std::optional<GiftCardPurchase::Reply> reply, bool formShown) {
            if (auto screen = weak.lock())
                screen->handlePurchaseReply(std::move(reply), formShown);
        });
}

// Without a reply the form stays open with its fields filled, ready for another try. If form 1
// succeeds while form 2 is open, its message is shown but form 2 keeps its texts.
void GiftCardVC::handlePurchaseReply(std::optional<GiftCardPurchase::Reply> reply, bool formShown)
{
    if (!reply)
        return;
    // Only the form it was sent from closes: another card's, or one opened
    // since, is a purchase the user has yet to send.
    if (reply->success && formShown)
        hideGiftCardView();
    if (reply->message)
        ScreenAlert::show(*this, *reply->message);
}

// Also runs after a successful purchase. Emptying the fields keeps one recipient from being
// carried over to the next card.
void GiftCardVC::hideGiftCardView()
{
    popup.close();
    popup.nameFld->setText("");
    popup.emailFld->setText("");
}

void GiftCardVC::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

// Table -------------------------------------------------------------------

int GiftCardVC::numberOfSections(ui::TableView&)
{
    return 1;
}

int GiftCardVC::numberOfRows(ui::TableView&, int)
{
    // Zero before the reply, after a refusal and for a reply without a list.
    return listsCatalogue() && jsonData->gift_cards ? static_cast<int>(jsonData->gift_cards->size()) : 0;
}

std::shared_ptr<ui::TableViewCell> GiftCardVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto cell = tableView.dequeue<GiftCardCell>("GiftCardCell", indexPath);
    const auto* card = cardAt(indexPath.row);
    if (!cell || !card)
        return cell;
    cell->name->setText(card->name.value_or(""));
    cell->value->setText(GiftCardTexts::value(*card));
    cell->currencyBal->setText(std::to_string(GiftCardTexts::price(*card)));
    // Emptied when absent: a reused row would show another card's picture.
    loadImage(cell->cardImg, card->image_url, ui::ImageView::ContentMode::ScaleToFill);
    loadImage(cell->currencyImg, rewardIcon, ui::ImageView::ContentMode::ScaleToFill);
    // `currencyAction` looks the card up by this tag, so it must be set anew each time a cell is
    // reused for another row.
    cell->currency->setTag(indexPath.row);
    cell->currency->addTarget(self(), &GiftCardVC::currencyAction, ui::ControlEvent::TouchUpInside);
    return cell;
}

std::optional<double> GiftCardVC::heightForRow(ui::TableView&, ui::IndexPath)
{
    return 90;
}

void GiftCardVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    tableView.deselectRow(indexPath, true);
    ScreenPresenter::pushNibFromScreen<GiftCardDetailVC>(navigationController(), "GiftCardDetailVC", true,
        [&](GiftCardDetailVC& screen) {
            screen.jsonData = jsonData;
            // The index is a position in the catalogue passed just above, so the two belong
            // together.
            screen.getindex = indexPath.row;
            screen.giftCardBalance = giftCardBalance;
            screen.rewardIcon = rewardIcon;
        });
}

} // namespace ruvo
