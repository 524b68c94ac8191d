#pragma once

#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/graphics/Geometry.h>

#include <memory>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
class TextField;
class View;
}

namespace ruvo {

// The pieces the wallet, transactions, redemption and gift-card screens lay
// out alike: raised white cards, buttons on the primary colour and underlined
// fields. Main thread.
class WalletScreenStyle {
public:
    WalletScreenStyle() = delete;

    // White, rounded (10) and lifted off the page by a soft shadow.
    static void raise(ui::View& card);
    // A title in white, semibold, for a button drawn on the primary colour.
    static void styleFilledButton(ui::Button& button);
    // A hairline along the field's foot, for a field of the size it has now.
    static void underline(ui::TextField& field);

    // A gift card's price: the currency icon and the amount on a pill framed
    // (width 1) in the primary colour, under a button as large as the pill;
    // all four on `parent`.
    struct PriceTag {
        std::shared_ptr<ui::View> view;
        std::shared_ptr<ui::ImageView> icon;
        std::shared_ptr<ui::Label> amount;
        std::shared_ptr<ui::Button> button;
    };
    static PriceTag addPriceTag(ui::View& parent);
    // The pill as wide as its amount, its trailing edge at `trailingX`; its frame.
    static graphics::Rect placePriceTag(const PriceTag& tag, double trailingX, double y);
};

} // namespace ruvo
