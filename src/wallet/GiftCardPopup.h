#pragma once

#include "wallet/GiftCardPurchase.h"

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/TapGestureRecognizer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {
class Label;
class TextField;
class View;
class ViewController;
}

namespace ruvo {

struct GiftCardData;

// The purchase pop-up of the gift-card list and detail: a dimming view over
// the whole screen and a panel with the card's name, value and price, the
// recipient's name and e-mail, and the buy button. The screens keep its
// outlets in one of these, and it keeps the purchase of each form it shows.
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
    // The return key leads from the name to the e-mail, then ends the
    // root's editing.
    static GiftCardPopup add(ui::View& root);

    // Closed, its buy button in the primary colour; a tap on the dimming
    // view runs the screen's hideGiftCardView, the buy button its buyAction.
    template <class Screen>
    void connect(const std::shared_ptr<Screen>& screen) const
    {
        auto dimmingTap = std::make_shared<ui::TapGestureRecognizer>();
        dimmingTap->addTarget(screen, &Screen::hideGiftCardView);
        buy->addTarget(screen, &Screen::buyAction, ui::ControlEvent::TouchUpInside);
        prepare(dimmingTap);
    }

    // Shown for a card the balance pays for (a price equal to it included);
    // for one it does not, the screen's "Not enough balance" alert instead.
    // False when it stays closed, also for no card. Each opening is a
    // purchase form of its own.
    bool open(ui::ViewController& screen, const GiftCardData* card, std::int64_t balance) const;
    // The dimming view and the panel hidden; no form is shown.
    void close() const;
    // The card's name, value and price, the panel laid out again for them.
    void fill(const GiftCardData& card) const;
    // The panel as tall as its texts, centred on the screen.
    void layout() const;

    // Buys the card for the recipient in the fields, from the form opened
    // last, unless that form's purchase runs (false, nothing sent): a
    // purchase sent from an earlier form does not hold the buy back. `done`
    // runs as GiftCardPurchase's, told whether the form it was sent from is
    // still shown; it should hold its screen weakly.
    bool sendPurchase(const std::string& sku, const std::string& price,
        std::function<void(std::optional<GiftCardPurchase::Reply> reply, bool formShown)> done) const;

private:
    struct Forms {
        // Numbered from 1 as the pop-up opens; shown is 0 while it is closed.
        std::uint64_t opened = 0;
        std::uint64_t shown = 0;
        // The purchase of the form opened last.
        GiftCardPurchase purchase;
    };

    void prepare(const std::shared_ptr<ui::TapGestureRecognizer>& dimmingTap) const;
    void setShown(bool shown) const;

    // Shared by the copies of the pop-up, and held weakly by its purchases.
    std::shared_ptr<Forms> m_forms = std::make_shared<Forms>();
};

} // namespace ruvo
