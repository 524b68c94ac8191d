#include "wallet/GiftCardDetailCell.h"

#include "core/RuvoUtility.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

void GiftCardDetailCell::awakeFromNib()
{
    cardImg = add<ui::ImageView>("cardImg", { 16, 12, 311, 160 });
    name = add<ui::Label>("name", { 16, 184, 311, 24 });
    value = add<ui::Label>("value", { 16, 212, 150, 20 });
    validity = add<ui::Label>("validity", { 16, 236, 311, 20 });
    about = add<ui::Label>("about", { 16, 264, 311, 60 });
    about->setNumberOfLines(0);
    currencyView = add("currencyView", { 227, 208, 100, 32 });
    currencyView->layer().borderWidth = 1;
    currencyView->layer().borderColor = RuvoUtility::primaryColor();
    currencyImg = currencyView->add<ui::ImageView>("currencyImg", { 6, 6, 20, 20 });
    currencyBal = currencyView->add<ui::Label>("currencyBal", { 30, 6, 64, 20 });
    currency = currencyView->add<ui::Button>("currency", { 0, 0, 100, 32 });
    upBtn = add<ui::Button>("upBtn", { 16, 332, 311, 32 });
    upBtn->setTitle("Terms and conditions \u25B4");
    downBtn = add<ui::Button>("downBtn", { 16, 332, 311, 32 });
    downBtn->setTitle("Terms and conditions \u25BE");
}

graphics::Size GiftCardDetailCell::intrinsicContentSize() const
{
    // The picture's top margin again below the arrows.
    return { -1, downBtn ? downBtn->frame().maxY() + cardImg->frame().y() : -1 };
}

} // namespace ruvo
