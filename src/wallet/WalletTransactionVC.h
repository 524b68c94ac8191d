#pragma once

#include "core/models/RuvoWalletModel.h"
#include "core/widgets/LatestRequest.h"
#include "wallet/WalletTransactionModel.h"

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

// The transactions of one currency: a header with the wallet's balance, icon
// and redeem button, and page 1 of its logs, asked for on every appearance.
// A wallet card or strip hands it the wallet reply and the entry's index; the
// facade only a currency label. Either way it refreshes the wallet itself,
// staying on the currency it shows (a refused refresh changes nothing), and
// the header follows the wallet it holds; redeem stays off until it has one.
class WalletTransactionVC : public ui::ViewController,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate {
public:
    std::shared_ptr<ui::TableView> transactionsListView;
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::View> whiteView;
    std::shared_ptr<ui::Label> balance;
    std::shared_ptr<ui::ImageView> rewardImg;
    std::shared_ptr<ui::Button> redeem;
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::Button> backBtn;

    // The whole wallet reply, with getindex its shown wallet_data entry.
    std::optional<RuvoWalletModel> jsonData;
    // The last logs shown; a refused reply leaves them.
    std::optional<WalletTransactionModel> jsonTransactionData;
    std::int64_t getindex = 0;
    // The currency label sent as prize_type; with a wallet reply held, the
    // shown entry's.
    std::string rewardType;

    void redeemAction();
    void backAction();

    // Table: one section, a row per log.
    int numberOfSections(ui::TableView& tableView) override;
    int numberOfRows(ui::TableView& tableView, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<double> heightForRow(ui::TableView& tableView, ui::IndexPath indexPath) override;
    void didSelectRow(ui::TableView& tableView, ui::IndexPath indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void fetchWallet();
    void handleWalletReply(std::optional<RuvoWalletModel> reply);
    void loadTransactions();
    // `currency`: the label the logs were asked for. Whether the reply
    // replaced the logs.
    bool handleTransactionsReply(std::optional<WalletTransactionModel> reply, const std::string& currency);
    void fillHeader();
    std::shared_ptr<WalletTransactionVC> self();

    LatestRequest m_logsRequest;
    // The currency of jsonTransactionData's logs, in which the rows write their amounts.
    std::string m_logsCurrency;
};

} // namespace ruvo
