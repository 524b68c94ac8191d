#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Geometry.h"

#include <memory>

namespace ruvo::graphics {
class Image;
}
namespace ruvo::ui {
class Button;
class ImageView;
class Label;
class TextField;
class View;
}

namespace ruvo {

// The pieces the wallet, transactions, redemption and gift-card screens lay
// out alike: raised white cards, buttons on the primary colour, underlined
// fields and pictures at their own proportions. Main thread.
class WalletScreenStyle {
public:
    WalletScreenStyle() = delete;

    // Secondary texts: captions, headings, dates.
    static graphics::Color secondaryText();
    // Behind the cards of a page.
    static graphics::Color pageBackground();

    // White, rounded (10) and lifted off the page by a soft shadow.
    static void raise(ui::View& card);
    // A title in white, semibold, for a button drawn on the primary colour.
    static void styleFilledButton(ui::Button& button);
    // A hairline along the field's foot, for a field of the size it has now.
    static void underline(ui::TextField& field);
    // Where a picture of `natural` size sits, whole and undistorted, centred
    // in `box`; the box itself for a picture of no size.
    static graphics::Rect fitted(graphics::Size natural, graphics::Rect box);
    static graphics::Rect fitted(const std::shared_ptr<const graphics::Image>& picture, graphics::Rect box);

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
