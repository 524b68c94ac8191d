#include "wallet/RuvoWalletBalanceCell.h"

#include "core/RuvoUtility.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void RuvoWalletBalanceCell::awakeFromNib()
{
    bgView = add("bgView", { 16, 0, 343, 180 });
    bgView->setBackgroundColor(graphics::Color::white());
    bgView->layer().cornerRadius = 10;
    bgView->setClipsToBounds(false);
    rewardImg = bgView->add<ui::ImageView>("rewardImg", { 16, 16, 40, 40 });
    balance = bgView->add<ui::Label>("balance", { 68, 16, 259, 24 });
    balance->setFont(graphics::Font::boldSystem(20));
    walletMessage = bgView->add<ui::Label>("walletMessage", { 68, 42, 259, 32 });
    walletMessage->setNumberOfLines(0);
    earned = bgView->add<ui::Label>("earned", { 16, 84, 150, 20 });
    redeemed = bgView->add<ui::Label>("redeemed", { 177, 84, 150, 20 });
    redeem = bgView->add<ui::Button>("redeem", { 16, 124, 150, 40 });
    redeem->setTitle("Redeem");
    redeem->layer().cornerRadius = 5;
    redeem->setClipsToBounds(true);
    redeem->setBackgroundColor(RuvoUtility::primaryColor());
    transactions = bgView->add<ui::Button>("transactions", { 177, 124, 150, 40 });
    transactions->setTitle("Transactions");
}

graphics::Size RuvoWalletBalanceCell::intrinsicContentSize() const
{
    return { -1, bgView ? bgView->frame().maxY() : -1 };
}

} // namespace ruvo
