#pragma once

#include "wallet/GiftCardModel.h"
#include "wallet/GiftCardPopup.h"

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

// One gift card of the catalogue the list hands over: the card, its terms
// opened and closed by two arrows, and its own purchase pop-up. Sends no
// request of its own but the purchase.
class GiftCardDetailVC : public ui::ViewController,
                         public ui::TableViewDataSource,
                         public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> cardDetailView;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Label> balance;
    // The purchase pop-up's outlets, as the list's.
    GiftCardPopup popup;
    std::shared_ptr<ui::ImageView> currencyImg;
    std::shared_ptr<ui::Button> backBtn;

    // The whole catalogue, with getindex its card.
    std::optional<GiftCardModel> jsonData;
    // The balance text and the currency's icon address, as the list shows them.
    std::string giftCardBalance;
    std::int64_t mainBalance = 0;
    // "Up": the terms closed; anything else: open.
    std::string checkTerm;
    std::int64_t getindex = 0;
    std::string rewardIcon;

    // The card's price button; its tag is the card's index.
    void currencyAction(ui::Button& sender);
    void upAction();
    void downAction();
    void buyAction();
    // The dimming view's tap; the fields keep their texts.
    void hideGiftCardView();
    void backAction();

    // Table: the card, and under it the terms while they are open.
    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    const GiftCardData* cardAt(std::int64_t index) const;
    std::shared_ptr<ui::TableViewCell> cardRow(ui::TableView& tableView, ui::IndexPath indexPath);
    std::shared_ptr<ui::TableViewCell> termsRow(ui::TableView& tableView, ui::IndexPath indexPath);
    void setTermsOpen(bool open);
    std::shared_ptr<GiftCardDetailVC> self();
};

} // namespace ruvo
