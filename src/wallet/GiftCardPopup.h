#pragma once

#include <memory>

namespace ruvo::ui {
class Button;
class Label;
class TextField;
class View;
}

namespace ruvo {

// The purchase pop-up of the gift-card list and detail: a dimming view over
// the whole screen and a panel with the card's name, value and price, the
// recipient's name and e-mail, and the buy button.
struct GiftCardPopup {
    std::shared_ptr<ui::View> transparent;
    std::shared_ptr<ui::View> buyGiftCard;
    std::shared_ptr<ui::Label> name;
    std::shared_ptr<ui::Label> value;
    std::shared_ptr<ui::Label> requiredBalance;
    std::shared_ptr<ui::TextField> nameFld;
    std::shared_ptr<ui::TextField> emailFld;
    std::shared_ptr<ui::Button> buy;

    // Builds it on top of a screen's root view, as the screen's nib would.
    static GiftCardPopup add(ui::View& root);
    // The panel as tall as its texts, centred on the screen: again once they are set.
    void layout() const;
};

} // namespace ruvo
