#include "wallet/GiftCardPopup.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "wallet/WalletScreenStyle.h"

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kPopupSide = 24;
constexpr double kGiftPopupPadding = 20;

} // namespace

GiftCardPopup GiftCardPopup::add(ui::View& root)
{
    const auto size = root.bounds().size;
    const double width = size.width - 2 * kPopupSide;
    const double inner = width - 2 * kGiftPopupPadding;
    GiftCardPopup popup;
    popup.transparent = root.add("transparent", { {}, size });
    popup.transparent->setBackgroundColor(graphics::Color::black().withAlpha(0.5));
    popup.buyGiftCard = root.add("buyGiftCard", { kPopupSide, 0, width, 0 });
    popup.buyGiftCard->setBackgroundColor(graphics::Color::white());
    popup.buyGiftCard->layer().cornerRadius = 16;
    popup.name = popup.buyGiftCard->add<ui::Label>("name");
    popup.name->setNumberOfLines(0);
    popup.name->setFont(graphics::Font::boldSystem(20));
    popup.value = popup.buyGiftCard->add<ui::Label>("value");
    popup.value->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    popup.requiredBalance = popup.buyGiftCard->add<ui::Label>("requiredBalance");
    popup.requiredBalance->setFont(graphics::Font::system(15));
    popup.requiredBalance->setTextColor(WalletScreenStyle::secondaryText());
    popup.nameFld = popup.buyGiftCard->add<ui::TextField>("nameFld", { kGiftPopupPadding, 0, inner, 44 });
    popup.nameFld->setPlaceholder("Reciever's Name");
    popup.emailFld = popup.buyGiftCard->add<ui::TextField>("emailFld", { kGiftPopupPadding, 0, inner, 44 });
    popup.emailFld->setPlaceholder("Reciever's Email");
    for (const auto& field : { popup.nameFld, popup.emailFld })
        WalletScreenStyle::underline(*field);
    popup.buy = popup.buyGiftCard->add<ui::Button>("buy", { kGiftPopupPadding, 0, inner, 48 });
    popup.buy->setTitle("Buy");
    WalletScreenStyle::styleFilledButton(*popup.buy);
    popup.buy->layer().cornerRadius = 8;
    popup.buy->setClipsToBounds(true);
    popup.layout();
    return popup;
}

void GiftCardPopup::layout() const
{
    // The card's texts, the two fields and the buy button down the panel,
    // which is as tall as them and centred on the screen.
    const double width = buyGiftCard->frame().width();
    const double inner = std::max(0.0, width - 2 * kGiftPopupPadding);
    double y = kGiftPopupPadding;
    auto text = [&](ui::Label& label, double gap) {
        const double height = label.sizeThatFits({ inner, 0 }).height;
        label.setFrame({ kGiftPopupPadding, y + gap, inner, height });
        y += gap + height;
    };
    auto below = [&](ui::View& view, double gap) {
        auto frame = view.frame();
        frame.origin.y = y + gap;
        view.setFrame(frame);
        y = frame.maxY();
    };
    text(*name, 0);
    text(*value, 6);
    text(*requiredBalance, 2);
    below(*nameFld, 24);
    below(*emailFld, 12);
    below(*buy, 28);
    const double height = y + kGiftPopupPadding;
    const auto parent = buyGiftCard->superview();
    const double room = parent ? parent->bounds().height() : height;
    auto frame = buyGiftCard->frame();
    frame.origin.y = std::max(0.0, (room - height) / 2);
    frame.size.height = height;
    buyGiftCard->setFrame(frame);
}

} // namespace ruvo
