#pragma once

#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Button;
class Label;
}

namespace ruvo {

// The last card of the wallet screen: the referral earnings and the way to
// the referral history.
class WalletReferralCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::View> bgView;
    std::shared_ptr<ui::Label> referralPoint;
    std::shared_ptr<ui::Label> referralTitle;
    std::shared_ptr<ui::Button> history;

    // Builds the outlets, as the cell's nib would: the card rounded (10, not clipped).
    void awakeFromNib() override;
    // The row is as tall as the card, whose title takes its text's height.
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    struct Layout {
        graphics::Rect card;
        graphics::Rect title;
        graphics::Rect point;
        graphics::Rect history;
    };
    // Where everything goes in a row of this width, from the texts it holds.
    Layout layoutFor(double width) const;
};

} // namespace ruvo
