#pragma once

#include "rewards/RuvoUserOffer.h"

#include <ruvo/platform/ui/ViewController.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
class ScrollView;
}

namespace ruvo {

// The voucher overlay: one won voucher over the whole of the top-most
// screen (showOverTopViewController), with its code to copy, a redeem button
// and a close control. Filled once, when its view loads, from the user offer
// its opener handed it: the decoded card (navigationInfo "Yes") or the
// "user_offer" object of a claim reply (any other value). It sends nothing
// to the server and stores nothing. Main thread.
class RuvoRewardVoucherVC : public ui::ViewController {
public:
    std::shared_ptr<ui::View> voucherInnerView;
    std::shared_ptr<ui::View> bottomView;
    std::shared_ptr<ui::View> voucherCongratsView;
    // The expired notice.
    std::shared_ptr<ui::View> voucherExpiryView;
    // The copy control.
    std::shared_ptr<ui::Label> copyBottom;
    std::shared_ptr<ui::Button> redeemBtn;
    // The reward's logo.
    std::shared_ptr<ui::ImageView> scratchImg;
    std::shared_ptr<ui::Label> topTitle;
    std::shared_ptr<ui::Label> voucherScratchTitle;
    std::shared_ptr<ui::Label> refNum;
    std::shared_ptr<ui::Label> earnedOn;
    std::shared_ptr<ui::Label> voucherTopTitle;
    std::shared_ptr<ui::Label> voucherTitle;
    std::shared_ptr<ui::Label> voucherCode;
    std::shared_ptr<ui::Label> expiryDateHdng;
    std::shared_ptr<ui::Label> expiryDate;
    // The expiry date in the expired notice.
    std::shared_ptr<ui::Label> expiryDateLbl;
    std::shared_ptr<ui::Label> detailHdng;
    // The voucher's details, from HTML.
    std::shared_ptr<ui::Label> detail;
    std::shared_ptr<ui::Label> voucherExpire;
    std::shared_ptr<ui::ScrollView> scrollView;

    // The "user_offer" object of a claim reply; read unless navigationInfo is "Yes".
    std::optional<nlohmann::json> getVoucherDetail;
    // The card as the rewards list decoded it; read when navigationInfo is "Yes".
    std::optional<RuvoUserOffer> userVoucher;
    std::string navigationInfo;

    // The overlay as its openers make it, through the screen registry: for
    // the "user_offer" object of a claim reply ("No"), or for a card of the
    // rewards list ("Yes"). None when the registry has no overlay.
    static std::shared_ptr<RuvoRewardVoucherVC> forClaim(const nlohmann::json& userOffer);
    static std::shared_ptr<RuvoRewardVoucherVC> forCard(const RuvoUserOffer& card);

    // Puts the code on the general pasteboard and says so.
    void copyVoucherCodeWith_sender();
    // "webview": the redemption page pushed on the overlay's navigation
    // controller; anything else: the address handed to the system, which
    // opens only what the URL-open policy allows.
    void redeemAction();
    // Takes the overlay off its parent screen.
    void closeAction();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // The texts, the logo and the state from the source navigationInfo names.
    void fill();
    // Each row as tall as its text, the panel as tall as them all within the
    // screen, centred.
    void layoutVoucher();
};

} // namespace ruvo
