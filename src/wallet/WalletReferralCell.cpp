#include "wallet/WalletReferralCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace ruvo {

void WalletReferralCell::awakeFromNib()
{
    bgView = add("bgView", { 16, 0, 343, 110 });
    bgView->setBackgroundColor(graphics::Color::white());
    bgView->layer().cornerRadius = 10;
    bgView->setClipsToBounds(false);
    referralTitle = bgView->add<ui::Label>("referralTitle", { 16, 16, 311, 20 });
    referralPoint = bgView->add<ui::Label>("referralPoint", { 16, 40, 311, 24 });
    referralPoint->setFont(graphics::Font::boldSystem(20));
    history = bgView->add<ui::Button>("history", { 16, 70, 150, 30 });
    history->setTitle("View history");
}

} // namespace ruvo
