#pragma once

#include "core/models/RuvoWalletModel.h"
#include "core/widgets/SpinnerAlert.h"
#include "wallet/WalletRedeemModel.h"

#include <ruvo/platform/ui/ViewController.h>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {
class Button;
class Label;
class TextField;
}

namespace ruvo {

// Pays the cash balance of one wallet entry out to a bank account or a UPI
// id: two forms prefilled from the account on file and the host's values,
// and a withdraw that posts the chosen form. A confirmed request returns to
// the opener after a second; a refused one leaves the forms as they were.
class WalletRedeemVC : public ui::ViewController {
public:
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::View> whiteView;
    std::shared_ptr<ui::Label> price;
    std::shared_ptr<ui::Label> upiPrice;
    std::shared_ptr<ui::Button> withdrawBtn;
    std::shared_ptr<ui::Button> upiWithdrawBtn;
    std::shared_ptr<ui::TextField> acctNum;
    std::shared_ptr<ui::TextField> ifsc;
    std::shared_ptr<ui::TextField> acctName;
    std::shared_ptr<ui::TextField> upiId;
    std::shared_ptr<ui::View> upiView;
    std::shared_ptr<ui::Button> bankBtn;
    std::shared_ptr<ui::Button> upiBtn;
    std::shared_ptr<ui::Button> backBtn;

    // "Bank" or "Upi": the form in use.
    std::string checkView;
    std::optional<WalletRedeemModel> jsonData;
    // Set by the opener: the wallet reply and the index of its cash entry.
    std::optional<RuvoWalletModel> jsonWallet;
    std::int64_t getindex = 0;

    void bankAction();
    void UpiAction();
    void withdrawAction();
    void backAction();
    // The return key: account number, IFSC, holder's name, then the keyboard closes.
    bool textFieldShouldReturn(ui::TextField& textField);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void prefill();
    void submitTransferRequest();
    nlohmann::json transferBody() const;
    void handleTransferReply(std::optional<WalletRedeemModel> reply);
    // The wait alert gone and touches back.
    void endWaiting();
    void confirm(const std::optional<std::string>& message);
    std::shared_ptr<WalletRedeemVC> self();

    // From the submission until its reply, or until the screen goes.
    SpinnerAlert m_waitAlert;
};

} // namespace ruvo
