#pragma once

#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
}

namespace ruvo {

// The card on the gift-card detail: picture, name, value, validity, the
// description, its price on a button, and the arrows of the terms.
class GiftCardDetailCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> name;
    std::shared_ptr<ui::Label> value;
    std::shared_ptr<ui::Label> validity;
    std::shared_ptr<ui::Label> about;
    std::shared_ptr<ui::Button> currency;
    std::shared_ptr<ui::Button> upBtn;
    std::shared_ptr<ui::Button> downBtn;
    std::shared_ptr<ui::ImageView> cardImg;
    std::shared_ptr<ui::ImageView> currencyImg;
    std::shared_ptr<ui::View> currencyView;
    std::shared_ptr<ui::Label> currencyBal;

    // Builds the outlets, as the cell's nib would: the price framed (width 1)
    // in the primary colour.
    void awakeFromNib() override;
    // The row holds the card down to the terms' arrows, its name and
    // description taking their texts' height.
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    struct Layout {
        graphics::Rect picture;
        graphics::Rect name;
        double priceRowTop = 0;
        graphics::Rect validity;
        graphics::Rect about;
        graphics::Rect arrows;
    };
    // Where the rows go in a cell of this width, from the texts it holds;
    // the picture's box, which the picture fills at its own proportions.
    Layout layoutFor(double width) const;
};

} // namespace ruvo
