/*
 * Shows one of two forms lying in the same place, bank or UPI, and posts the chosen one as a
 * transfer request. checkView is the shared switch: the tab actions set it together with the
 * forms' visibility, and transferBody reads it to pick the fields. A withdrawal locks the view and
 * raises the wait alert, the network callback decodes the reply and passes it to the main queue,
 * and handleTransferReply unlocks the view before showing the outcome. jsonWallet and getindex
 * must be set before the view loads, because prefill reads them from viewDidLoad.
 */
#include "wallet/WalletRedeemVC.h"

#include "core/RuvoNetworkCalls.h"
#include "core/RuvoUtility.h"
#include "core/widgets/HeaderBar.h"
#include "core/widgets/OfflineAlert.h"
#include "core/widgets/ScreenStyle.h"
#include "core/widgets/SpinnerAlert.h"
#include "core/widgets/StatusBarBand.h"
#include "wallet/WalletEntryStyle.h"
#include "wallet/WalletScreenStyle.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/TextField.h>
#include <ruvo/platform/ui/Window.h>

#include <nlohmann/json.hpp>

namespace ruvo {

namespace {

// The confirmation's time on screen before the return.
constexpr double kConfirmationSeconds = 1.0;

constexpr double kRedeemFieldHeight = 44;

// The form must already have its width, since the field takes that width less 16 on either side.
std::shared_ptr<ui::TextField> addField(ui::View& form, const char* name, double y, const char* placeholder)
{
    auto field = form.add<ui::TextField>(name, { 16, y, form.frame().width() - 32, kRedeemFieldHeight });
    field->setPlaceholder(placeholder);
    WalletScreenStyle::underline(*field);
    return field;
}

std::shared_ptr<ui::Button> addWithdraw(ui::View& form, const char* name)
{
    // The y of 0 is provisional: placeAmountAndWithdraw moves the button once the height of the
    // amount text is known.
    auto button = form.add<ui::Button>(name, { 16, 0, form.frame().width() - 32, 48 });
    button->setTitle("Withdraw");
    WalletScreenStyle::styleFilledButton(*button);
    button->layer().cornerRadius = 5;
    button->setClipsToBounds(true);
    button->setBackgroundColor(RuvoUtility::primaryColor());
    return button;
}

std::shared_ptr<ui::Label> addAmount(ui::View& form, const char* name)
{
    auto label = form.add<ui::Label>(name);
    // Zero lines means no limit, so the sentence wraps and the label's height depends on its text.
    // It gets no frame here for that reason.
    label->setNumberOfLines(0);
    label->setFont(graphics::Font::system(15));
    label->setTextColor(ScreenStyle::secondaryText());
    return label;
}

// The amount, as tall as its text, under the form's last field; the
// withdraw button under it; the form as tall as them.
void placeAmountAndWithdraw(ui::View& form, ui::View& lastField, ui::Label& amount, ui::View& withdraw)
{
    const double width = form.frame().width() - 32;
    // The text must be set before this, as its height is measured here. For a last field ending at
    // 172 and a text 36 high, the amount spans 192 to 228, the button 252 to 300, and the form
    // becomes 316 high.
    amount.setFrame({ 16, lastField.frame().maxY() + 20, width, amount.sizeThatFits({ width, 0 }).height });
    auto button = withdraw.frame();
    button.origin.y = amount.frame().maxY() + 24;
    withdraw.setFrame(button);
    auto frame = form.frame();
    frame.size.height = button.maxY() + 16;
    form.setFrame(frame);
}

} // namespace

std::shared_ptr<WalletRedeemVC> WalletRedeemVC::self()
{
    return std::static_pointer_cast<WalletRedeemVC>(shared_from_this());
}

void WalletRedeemVC::loadView()
{
    const auto size = ui::Window::kDefaultSize;
    auto root = std::make_shared<ui::View>(graphics::Rect({}, size));
    root->setBackgroundColor(ScreenStyle::pageBackground());
    bgView = root->add("bgView", { 0, 0, size.width, 150 });
    const auto bar = HeaderBar::walletBar();
    backBtn = HeaderBar::addBack(*bgView, bar);
    const auto titleLbl = HeaderBar::addTitle(*bgView, bar, "titleLbl", "Redeem");
    HeaderBar::layOut(*bgView, bar, *backBtn, titleLbl.get());
    // The two ways to be paid, side by side under the title.
    const double tabWidth = (size.width - 48) / 2;
    // The 48 taken off the width is three gaps of 16: left, between and right. At a width of 375
    // each tab is 163.5 wide and the second starts at 195.5.
    bankBtn = bgView->add<ui::Button>("bankBtn", { 16, 100, tabWidth, 36 });
    bankBtn->setTitle("Bank");
    upiBtn = bgView->add<ui::Button>("upiBtn", { 32 + tabWidth, 100, tabWidth, 36 });
    upiBtn->setTitle("UPI");
    for (const auto& tab : { bankBtn, upiBtn }) {
        WalletScreenStyle::styleFilledButton(*tab);
        tab->layer().cornerRadius = 18;
        tab->layer().borderWidth = 1;
        tab->layer().borderColor = graphics::Color::white();
    }

    // The two forms in the same place; viewDidLoad sizes them to their amounts.
    const graphics::Rect formFrame { 16, bgView->frame().maxY() + 16, size.width - 32, 0 };
    whiteView = root->add("whiteView", formFrame);
    WalletScreenStyle::raise(*whiteView);
    acctNum = addField(*whiteView, "acctNum", 16, "Account number");
    ifsc = addField(*whiteView, "ifsc", acctNum->frame().maxY() + 12, "IFSC code");
    acctName = addField(*whiteView, "acctName", ifsc->frame().maxY() + 12, "Account holder's name");
    price = addAmount(*whiteView, "price");
    withdrawBtn = addWithdraw(*whiteView, "withdrawBtn");

    upiView = root->add("upiView", formFrame);
    WalletScreenStyle::raise(*upiView);
    upiId = addField(*upiView, "upiId", 16, "UPI id");
    upiPrice = addAmount(*upiView, "upiPrice");
    upiWithdrawBtn = addWithdraw(*upiView, "upiWithdrawBtn");
    setView(root);
}

void WalletRedeemVC::viewDidLoad()
{
    setOverrideUserInterfaceStyle(InterfaceStyle::Light);
    // Must agree with the form left visible below: transferBody treats any value other than "Bank"
    // as UPI, so an unset checkView would send the hidden form.
    checkView = "Bank";
    upiView->setHidden(true);
    for (const auto& panel : { whiteView, upiView }) {
        panel->layer().cornerRadius = 10;
        panel->setClipsToBounds(false);
    }
    bgView->setBackgroundColor(RuvoUtility::primaryColor());

    auto screen = self();
    // Both buttons share one action; which form is sent follows from checkView, not from the
    // button tapped.
    for (const auto& withdraw : { withdrawBtn, upiWithdrawBtn })
        withdraw->addTarget(screen, &WalletRedeemVC::withdrawAction, ui::ControlEvent::TouchUpInside);
    bankBtn->addTarget(screen, &WalletRedeemVC::bankAction, ui::ControlEvent::TouchUpInside);
    upiBtn->addTarget(screen, &WalletRedeemVC::UpiAction, ui::ControlEvent::TouchUpInside);
    backBtn->addTarget(screen, &WalletRedeemVC::backAction, ui::ControlEvent::TouchUpInside);
    for (const auto& field : { acctNum, ifsc, acctName, upiId }) {
        // The screen owns the fields and the fields own this handler, so a strong capture would be
        // a cycle that keeps the screen alive. If the screen has gone, the handler just returns
        // true.
        field->shouldReturn = [weak = std::weak_ptr(screen)](ui::TextField& textField) {
            auto screen = weak.lock();
            return !screen || screen->textFieldShouldReturn(textField);
        };
    }
    // This has to come before the two placements, which measure the amount labels: with the texts
    // still unset the forms would be sized for empty labels.
    prefill();
    placeAmountAndWithdraw(*whiteView, *acctName, *price, *withdrawBtn);
    placeAmountAndWithdraw(*upiView, *upiId, *upiPrice, *upiWithdrawBtn);
    StatusBarBand::add(*view());
}

void WalletRedeemVC::prefill()
{
    // A null entry, from a missing reply or an index outside the list, is allowed: the account on
    // file is skipped and the amount reads as 0. A detail that is absent leaves its field
    // untouched.
    const auto* entry = WalletEntryStyle::entryAt(jsonWallet, getindex);
    if (entry && entry->account_details) {
        const auto& details = *entry->account_details;
        if (details.number)
            acctNum->setText(*details.number);
        if (details.ifsc)
            ifsc->setText(*details.ifsc);
        if (details.name)
            acctName->setText(*details.name);
        if (details.upi_id)
            upiId->setText(*details.upi_id);
    }
    // The host's values win over the account on file, an empty one included.
    if (auto number = Ruvo::acctnumber.get())
        acctNum->setText(*number);
    if (auto code = Ruvo::ifscNum.get())
        ifsc->setText(*code);
    if (auto name = Ruvo::acctname.get())
        acctName->setText(*name);
    if (auto upi = Ruvo::upiIdNum.get())
        upiId->setText(*upi);

    // A missing entry and a missing balance both count as 0. A balance of 500 makes the sentence
    // start with "₹500", and both forms show the same text.
    const auto balance = entry ? entry->balance.value_or(0) : 0;
    const auto amount = "\u20B9" + std::to_string(balance) + " will be transferred into above mentioned bank account";
    price->setText(amount);
    upiPrice->setText(amount);
}

void WalletRedeemVC::bankAction()
{
    // The switch and the two visibilities change together here and in UpiAction; setting one
    // without the others would post a form the user does not see.
    checkView = "Bank";
    upiView->setHidden(true);
    whiteView->setHidden(false);
}

void WalletRedeemVC::UpiAction()
{
    checkView = "Upi";
    upiView->setHidden(false);
    whiteView->setHidden(true);
}

bool WalletRedeemVC::textFieldShouldReturn(ui::TextField& textField)
{
    // Fields are told apart by address. The holder's name and the UPI id both reach the last
    // branch, each being the final field of its form.
    if (&textField == acctNum.get())
        ifsc->becomeFirstResponder();
    else if (&textField == ifsc.get())
        acctName->becomeFirstResponder();
    else
        view()->endEditing();
    return true;
}

void WalletRedeemVC::backAction()
{
    if (auto navigation = navigationController())
        navigation->popViewController(true);
}

void WalletRedeemVC::withdrawAction()
{
    // The connection is checked before anything is locked, so an offline tap sends nothing and
    // leaves the form usable.
    if (!Reachability::isConnectedToNetwork()) {
        view()->setUserInteractionEnabled(true);
        OfflineAlert::present(shared_from_this());
        return;
    }
    // Touches go off before the request is sent, which keeps a second tap from posting the
    // transfer twice. endWaiting turns them back on.
    view()->setUserInteractionEnabled(false);
    submitTransferRequest();
}

nlohmann::json WalletRedeemVC::transferBody() const
{
    // Text typed into the form not chosen stays out of the body. The nested lists become a JSON
    // object because each inner list is a pair that starts with a string.
    if (checkView == "Bank")
        return { { "ac_type", "bank" }, { "number", acctNum->text() }, { "ifsc", ifsc->text() },
            { "name", acctName->text() } };
    return { { "ac_type", "upi" }, { "upi_id", upiId->text() } };
}

void WalletRedeemVC::submitTransferRequest()
{
    // The alert is kept in a member because it is dismissed later, in endWaiting, after this
    // method has returned.
    m_waitAlert = SpinnerAlert::present(*this, "   Please wait..");
    // The body holds the user's account: it is never written to the console.
    RuvoNetworkCalls::sendJSONRequest(Ruvo::MAIN_URL.get() + "transfer_requests", transferBody(), "POST",
        [weak = std::weak_ptr(self())](bool success, std::string data) {
            // Stays empty for a failed request, an empty body and a reply that does not decode, so
            // the screen has a single failure case to handle; the log alone tells them apart.
            std::optional<WalletRedeemModel> reply;
            if (!success)
                log::debug("transfer_requests: no reply");
            else if (data.empty())
                log::debug("transfer_requests: empty reply");
            else {
                std::string error;
                reply = json::Decoder::decode<WalletRedeemModel>(data, &error);
                if (!reply)
                    log::debug("transfer_requests: reply does not decode: " + error);
            }
            // Views are touched only on the main queue, so the decoded reply is handed over there.
            // The weak pointer is locked after the hop, and a reply for a screen that has gone is
            // dropped. The lambda is mutable so that the reply can be moved out of its capture.
            dispatch::MainQueue::async([weak, reply = std::move(reply)]() mutable {
                if (auto screen = weak.lock())
                    screen->handleTransferReply(std::move(reply));
            });
        });
}

void WalletRedeemVC::handleTransferReply(std::optional<WalletRedeemModel> reply)
{
    // Runs before any branch: the early return for a missing reply would otherwise leave the wait
    // alert up and the view locked.
    endWaiting();
    // A request that brought no reply ends as a refusal without a message.
    if (!reply)
        return;
    // Only a decoded reply is stored, so a failed request leaves the previous jsonData in place.
    jsonData = std::move(reply);
    if (jsonData->success)
        confirm(jsonData->message);
    else if (jsonData->message)
        RuvoUtility::showToast(shared_from_this(), *jsonData->message, kConfirmationSeconds);
}

void WalletRedeemVC::endWaiting()
{
    m_waitAlert.dismiss();
    view()->setUserInteractionEnabled(true);
}

void WalletRedeemVC::confirm(const std::optional<std::string>& message)
{
    RuvoUtility::showToast(shared_from_this(), message.value_or(""), kConfirmationSeconds);
    // The delay equals the toast's duration, so the return comes as its time runs out. The weak
    // capture lets the screen go in the meantime, and the delayed block then does nothing.
    dispatch::MainQueue::asyncAfter(kConfirmationSeconds, [weak = std::weak_ptr(self())] {
        auto screen = weak.lock();
        auto navigation = screen ? screen->navigationController() : nullptr;
        // Only this screen returns: one pushed over it meanwhile stays.
        if (navigation && navigation->topViewController() == screen)
            navigation->popViewController(true);
    });
}

} // namespace ruvo
