#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
}

namespace ruvo {

// One card of the gift-card list: picture, name, value, and its price on a
// button that opens the purchase pop-up.
class GiftCardCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> name;
    std::shared_ptr<ui::Label> value;
    std::shared_ptr<ui::Label> currencyBal;
    std::shared_ptr<ui::Button> currency;
    std::shared_ptr<ui::ImageView> cardImg;
    std::shared_ptr<ui::ImageView> currencyImg;
    std::shared_ptr<ui::View> currencyView;

    // Builds the outlets, as the cell's nib would: the price framed (width 1)
    // in the primary colour.
    void awakeFromNib() override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
