#include "wallet/GiftCardCell.h"

#include "core/RuvoUtility.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void GiftCardCell::awakeFromNib()
{
    cardImg = add<ui::ImageView>("cardImg", { 16, 10, 100, 70 });
    name = add<ui::Label>("name", { 128, 10, 231, 22 });
    value = add<ui::Label>("value", { 128, 34, 120, 20 });
    currencyView = add("currencyView", { 259, 48, 100, 32 });
    currencyView->layer().borderWidth = 1;
    currencyView->layer().borderColor = RuvoUtility::primaryColor();
    currencyImg = currencyView->add<ui::ImageView>("currencyImg", { 6, 6, 20, 20 });
    currencyBal = currencyView->add<ui::Label>("currencyBal", { 30, 6, 64, 20 });
    currency = currencyView->add<ui::Button>("currency", { 0, 0, 100, 32 });
}

} // namespace ruvo
