#pragma once

#include "core/models/RuvoWalletModel.h"

#include <ruvo/platform/ui/TableViewDataSource.h>
#include <ruvo/platform/ui/TableViewDelegate.h>
#include <ruvo/platform/ui/ViewController.h>

#include <memory>
#include <optional>

namespace ruvo::ui {
class Button;
class Label;
class TableView;
}

namespace ruvo {

class RuvoWalletBalanceCell;
class WalletReferralCell;

// The wallet: one card per currency of the wallet reply, loaded once when the
// screen loads, then the referral earnings. From a card the user goes on to
// the redemption screen (cash), the gift cards (any other currency) or the
// currency's transactions.
class RuvoWalletVC : public ui::ViewController,
                     public ui::TableViewDataSource,
                     public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> walletListView;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::Button> backBtn;

    // The last wallet reply that decoded.
    std::optional<RuvoWalletModel> jsonData;
    static constexpr double cellSpacingHeight = 10;

    // A balance card's buttons; the sender's tag is the card's section, the
    // index of its entry in wallet_data. A tag that is no entry's does nothing.
    void redeemAction(ui::Button& sender);
    void transactionAction(ui::Button& sender);
    // The referral card's button.
    void historyAction();
    // Tells the host's listener "Wallet", then pops.
    void backAction();

    // Table: a card per wallet entry and the referral card, each in its own
    // section under a clear 10-point header.
    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForHeader(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::View> viewForHeader(ui::TableView& tableView, int section) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void fetchWallet();
    void handleWalletReply(std::optional<RuvoWalletModel> reply);
    std::shared_ptr<ui::TableViewCell> balanceCard(ui::TableView& tableView, ui::IndexPath indexPath);
    std::shared_ptr<ui::TableViewCell> referralCard(ui::TableView& tableView, ui::IndexPath indexPath);
    std::shared_ptr<RuvoWalletVC> self();
};

} // namespace ruvo
