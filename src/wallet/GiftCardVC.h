#pragma once

#include "core/models/RuvoWalletModel.h"
#include "wallet/GiftCardModel.h"
#include "wallet/GiftCardPopup.h"
#include "wallet/GiftCardPurchase.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
class TableView;
}

namespace ruvo {

// Spends the balance of one non-cash currency on a gift card for someone
// else: the balance and its icon, the catalogue, a purchase pop-up per card
// and the way to a card's detail. Loads once, when the screen loads.
class GiftCardVC : public ui::ViewController,
                   public ui::TableViewDataSource,
                   public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> giftCardListView;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::View> whiteView;
    std::shared_ptr<ui::Label> balance;
    std::shared_ptr<ui::Label> loaderLbl;
    // The purchase pop-up's outlets; its return keys lead from the name to
    // the e-mail, then close the keyboard.
    GiftCardPopup popup;
    std::shared_ptr<ui::ImageView> currencyImg;
    std::shared_ptr<ui::Button> backBtn;

    std::optional<GiftCardModel> jsonData;
    std::optional<RuvoWalletModel> jsonWalletData;
    // Set by the redeem routes: the balance text ("1500 Coins"), whose first
    // word is the balance, and the currency's icon address. Empty: the
    // screen reads them from the wallet.
    std::string giftCardBalance;
    std::string rewardIcon;
    // The balance the cards' prices are checked against.
    std::int64_t mainBalance = 0;
    // The product code and price of the card in the pop-up; "" when absent.
    std::string skuData;
    std::string priceData;

    // A row's price button; its tag is the card's index. An index that is no
    // card's does nothing.
    void currencyAction(ui::Button& sender);
    void buyAction();
    // The dimming view's tap: the pop-up closes, its fields emptied.
    void hideGiftCardView();
    void backAction();

    // Table: one section, a 90-point row per card.
    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void readBalance();
    void fetchWallet();
    void handleWalletReply(std::optional<RuvoWalletModel> reply);
    void applyWalletEntry(const RuvoWalletData& entry);
    void fetchGiftCards();
    void handleGiftCardsReply(std::optional<GiftCardModel> reply);
    void handlePurchaseReply(std::optional<GiftCardPurchase::Reply> reply, bool formShown);
    bool listsCatalogue() const;
    const GiftCardData* cardAt(std::int64_t index) const;
    std::shared_ptr<GiftCardVC> self();
};

} // namespace ruvo
