#include "wallet/GiftCardPopup.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace ruvo {

GiftCardPopup GiftCardPopup::add(ui::View& root)
{
    const auto size = root.bounds().size;
    const double width = size.width - 80;
    GiftCardPopup popup;
    popup.transparent = root.add("transparent", { {}, size });
    popup.transparent->setBackgroundColor(graphics::Color::black().withAlpha(0.5));
    popup.buyGiftCard = root.add("buyGiftCard", { 24, 180, size.width - 48, 320 });
    popup.buyGiftCard->setBackgroundColor(graphics::Color::white());
    popup.name = popup.buyGiftCard->add<ui::Label>("name", { 16, 16, width, 24 });
    popup.value = popup.buyGiftCard->add<ui::Label>("value", { 16, 44, 140, 20 });
    popup.requiredBalance = popup.buyGiftCard->add<ui::Label>("requiredBalance", { 16, 68, width, 20 });
    popup.nameFld = popup.buyGiftCard->add<ui::TextField>("nameFld", { 16, 104, width, 40 });
    popup.nameFld->setPlaceholder("Reciever's Name");
    popup.emailFld = popup.buyGiftCard->add<ui::TextField>("emailFld", { 16, 156, width, 40 });
    popup.emailFld->setPlaceholder("Reciever's Email");
    popup.buy = popup.buyGiftCard->add<ui::Button>("buy", { 16, 252, width, 44 });
    popup.buy->setTitle("Buy");
    return popup;
}

} // namespace ruvo
