/*
 * Shows one gift card out of a catalogue set by the caller and lets the user buy it. loadView
 * builds the views, viewDidLoad connects them and fills the header and pop-up, and the table then
 * reads the card again through cardAt(getindex) each time it asks for a row. The arrows change
 * only checkTerm and reload, which adds or removes the terms section. A purchase runs from the
 * price button to the pop-up, then through buyAction, which closes the pop-up, checks the
 * connection and the card, sends the request and shows the server's message.
 */
#include "wallet/GiftCardDetailVC.h"

#include "core/RuvoUtility.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/HtmlLabel.h"
#include "core/widgets/ImageLoading.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenAlert.h"
#include "core/widgets/StatusBarBand.h"
#include "wallet/GiftCardConditionCell.h"
#include "wallet/GiftCardDetailCell.h"
#include "wallet/GiftCardPopup.h"
#include "wallet/GiftCardPurchase.h"
#include "wallet/GiftCardTexts.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TextField.h>
#include <ruvo/platform/ui/Window.h>

namespace ruvo {

namespace {

// The description and the terms: one font and one colour whatever the HTML asks for.
void fillHtml(ui::Label& label, const std::optional<std::string>& html)
{
    // A missing text is passed on as an empty one, so the label is still filled and a dequeued
    // cell is not simply skipped.
    HtmlLabel::fill(label, html.value_or(""), graphics::Font::named("Avenir", 14), std::nullopt,
        RuvoUtility::colorFromHex("#9D9D9D"));
}

} // namespace

// The cast is needed because shared_from_this gives the base type. The screen must already be
// owned by a shared_ptr, so this cannot be called from its constructor.
std::shared_ptr<GiftCardDetailVC> GiftCardDetailVC::self()
{
    return std::static_pointer_cast<GiftCardDetailVC>(shared_from_this());
}

void GiftCardDetailVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(graphics::Color::white());
    // The header: the back button, then the balance with its currency icon.
    bgView = root->add("bgView", { 0, 0, size.width, 108 });
    const auto bar = HeaderBar::walletBar();
    backBtn = HeaderBar::addBack(*bgView, bar);
    HeaderBar::layOut(*bgView, bar, *backBtn, nullptr);
    currencyImg = bgView->add<ui::ImageView>("currencyImg", { 52, 57, 30, 30 });
    // The balance starts at 92 and is 108 narrower than the screen, which leaves a margin of 16 at
    // the right.
    balance = bgView->add<ui::Label>("balance", { 92, 57, size.width - 108, 30 });
    balance->setTextColor(graphics::Color::white());
    balance->setFont(graphics::Font::boldSystem(22));
    const double listTop = bgView->frame().maxY() + 12;
    cardDetailView = root->add<ui::TableView>("cardDetailView", { 16, listTop, size.width - 32, size.height - listTop });

    // Added after the header and the list, so what it puts in the root lies above them.
    popup = GiftCardPopup::add(*root);
    setView(root);
}

// Reads jsonData, getindex, giftCardBalance and rewardIcon, so the caller has to set them before
// the view loads. The header and the pop-up are filled only here; a later change to those fields
// would not reach them.
void GiftCardDetailVC::viewDidLoad()
{
    auto screen = self();
    cardDetailView->setDataSource(screen);
    cardDetailView->setDelegate(screen);
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    // Has to be set before the reload below, since numberOfSections takes anything but "Up" as
    // open terms.
    checkTerm = "Up";
    popup.connect(screen);
    cardDetailView->setEstimatedRowHeight(44);
    // Rows differ in height with their texts, so the table is told to size them from the cells; 44
    // is only the estimate until then.
    cardDetailView->setRowHeight(ui::TableView::kAutomaticDimension);
    cardDetailView->layer().cornerRadius = 5;
    cardDetailView->setClipsToBounds(true);
    HeaderPanel::shape(*bgView);
    HeaderPanel::paint(*bgView);
    backBtn->addTarget(screen, &GiftCardDetailVC::backAction, ui::ControlEvent::TouchUpInside);
    balance->setText(giftCardBalance);
    loadImage(currencyImg, rewardIcon, ui::ImageView::ContentMode::ScaleToFill);
    // This screen never asks for the wallet: an empty first word is no balance.
    mainBalance = GiftCardTexts::balance(giftCardBalance);
    // Without its card the pop-up keeps its builder's texts.
    if (const auto* card = cardAt(getindex))
        popup.fill(*card);
    StatusBarBand::add(*view());
    for (const char* cell : { "GiftCardDetailCell", "GiftCardConditionCell" })
        cardDetailView->registerCell(cell, cell);
    // Everything it shows is here already.
    cardDetailView->reloadData();
}

// Null when there is no catalogue, and otherwise whatever the model gives for the index; code that
// reads the card's fields has to test for null first.
const GiftCardData* GiftCardDetailVC::cardAt(std::int64_t index) const
{
    return jsonData ? jsonData->cardAt(index) : nullptr;
}

void GiftCardDetailVC::currencyAction(ui::Button& sender)
{
    // Its texts are those of the screen's card, filled when the screen loaded.
    popup.open(*this, cardAt(sender.tag()), mainBalance);
}

void GiftCardDetailVC::upAction()
{
    setTermsOpen(false);
}

void GiftCardDetailVC::downAction()
{
    setTermsOpen(true);
}

// The state changes at once, but the table reloads in a later turn of the main queue, after the
// arrow's tap handler has returned. Tapping the down arrow sets "Down", and the reload then finds
// two sections instead of one. The weak pointer lets the screen go away before the reload runs.
void GiftCardDetailVC::setTermsOpen(bool open)
{
    checkTerm = open ? "Down" : "Up";
    dispatch::MainQueue::async([weak = std::weak_ptr(self())] {
        if (auto screen = weak.lock())
            screen->cardDetailView->reloadData();
    });
}

void GiftCardDetailVC::buyAction()
{
    // The pop-up closes first, whatever follows; the fields keep their texts.
    // Opened again while this purchase runs, it sends the next one.
    popup.close();
    // Checked before the card, so an offline user sees the offline alert even for a card that
    // cannot be sold.
    if (!Reachability::isConnectedToNetwork()) {
        OfflineAlert::present(shared_from_this());
        return;
    }
    // No purchase without the server's product code and price.
    const auto* card = cardAt(getindex);
    // This test also guards the call below, which dereferences sku and value without looking at
    // them again.
    if (!card || !GiftCardPurchase::isSellable(*card)) {
        log::debug("buy_gift_cards: the card has no sku or value");
        ScreenAlert::show(*this, "This gift card is not available");
        return;
    }
    // The callback holds the screen weakly, so a purchase still under way does not keep a closed
    // screen alive, and a reply that arrives after it has gone shows nothing.
    popup.sendPurchase(*card->sku, *card->value,
        [weak = std::weak_ptr(self())](std::optional<GiftCardPurchase::Reply> reply, bool) {
            auto screen = weak.lock();
            // Success or not, the server's message is all this screen shows.
            if (screen && reply && reply->message)
                ScreenAlert::show(*screen, *reply->message);
        });
}

void GiftCardDetailVC::hideGiftCardView()
{
    popup.close();
}

void GiftCardDetailVC::backAction()
{
    // Without a navigation controller there is nothing to pop, and the tap does nothing.
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

// Table -------------------------------------------------------------------

int GiftCardDetailVC::numberOfSections(ui::TableView&)
{
    // Section 0 is the card and section 1 the terms; each holds a single row, so opening the terms
    // adds a section, not a row.
    return checkTerm == "Up" ? 1 : 2;
}

int GiftCardDetailVC::numberOfRows(ui::TableView&, int)
{
    return 1;
}

std::shared_ptr<ui::TableViewCell> GiftCardDetailVC::cellForRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    return indexPath.section == 0 ? cardRow(tableView, indexPath) : termsRow(tableView, indexPath);
}

std::shared_ptr<ui::TableViewCell> GiftCardDetailVC::cardRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto cell = tableView.dequeue<GiftCardDetailCell>("GiftCardDetailCell", indexPath);
    const auto* card = cardAt(getindex);
    // Without a card the row is returned unfilled, with no targets on its buttons.
    if (!cell || !card)
        return cell;
    cell->name->setText(card->name.value_or(""));
    cell->value->setText(GiftCardTexts::value(*card));
    cell->validity->setText(card->expiry.value_or(""));
    fillHtml(*cell->about, card->description);
    cell->currencyBal->setText(std::to_string(GiftCardTexts::price(*card)));
    loadImage(cell->currencyImg, rewardIcon, ui::ImageView::ContentMode::ScaleToFill);
    loadImage(cell->cardImg, card->image_url, ui::ImageView::ContentMode::ScaleToFill);
    // Exactly one arrow is visible: down while the terms are closed, up while they are open. The
    // cell gives both the same frame, so they would overlap if both were shown.
    const bool closed = checkTerm == "Up";
    cell->upBtn->setHidden(closed);
    cell->downBtn->setHidden(!closed);
    // currencyAction reads this tag back as the card's index, so the pop-up opens for the card
    // shown in the row.
    cell->currency->setTag(static_cast<int>(getindex));
    auto screen = self();
    cell->currency->addTarget(screen, &GiftCardDetailVC::currencyAction, ui::ControlEvent::TouchUpInside);
    cell->upBtn->addTarget(screen, &GiftCardDetailVC::upAction, ui::ControlEvent::TouchUpInside);
    cell->downBtn->addTarget(screen, &GiftCardDetailVC::downAction, ui::ControlEvent::TouchUpInside);
    return cell;
}

std::shared_ptr<ui::TableViewCell> GiftCardDetailVC::termsRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    auto cell = tableView.dequeue<GiftCardConditionCell>("GiftCardConditionCell", indexPath);
    // Needs both the cell and the card; otherwise the row goes back with its label untouched.
    if (const auto* card = cardAt(getindex); cell && card)
        fillHtml(*cell->term, card->tnc_content);
    return cell;
}

std::optional<double> GiftCardDetailVC::heightForRow(ui::TableView&, ui::IndexPath)
{
    // Gives the same answer as the row height set in viewDidLoad, for both the card and the terms.
    return ui::TableView::kAutomaticDimension;
}

void GiftCardDetailVC::didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath)
{
    // Selecting a row leads nowhere, so only the highlight is taken off; the buttons inside the
    // card do the work.
    tableView.deselectRow(indexPath, true);
}

} // namespace ruvo
