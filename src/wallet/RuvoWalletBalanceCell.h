#pragma once

#include <ruvo/platform/graphics/Geometry.h>
#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Button;
class ImageView;
class Label;
}

namespace ruvo {

// One currency's card on the wallet screen: balance, totals, the wallet's
// message and icon, and its redeem and transactions buttons.
class RuvoWalletBalanceCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> balance;
    std::shared_ptr<ui::Label> walletMessage;
    std::shared_ptr<ui::Label> earned;
    std::shared_ptr<ui::Label> redeemed;
    std::shared_ptr<ui::ImageView> rewardImg;
    std::shared_ptr<ui::Button> redeem;
    std::shared_ptr<ui::Button> transactions;
    std::shared_ptr<ui::View> bgView;

    // Builds the outlets, as the cell's nib would: the card rounded (10, not
    // clipped), redeem rounded (5, clipped) in the primary colour.
    void awakeFromNib() override;
    // The row is as tall as the card, whose message takes its text's height.
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    struct Layout {
        graphics::Rect card;
        graphics::Rect icon;
        graphics::Rect balance;
        graphics::Rect message;
        graphics::Rect earnedCaption;
        graphics::Rect redeemedCaption;
        graphics::Rect earned;
        graphics::Rect redeemed;
        graphics::Rect redeem;
        graphics::Rect transactions;
    };
    // Where everything goes in a row of this width, from the texts it holds.
    Layout layoutFor(double width) const;

    std::shared_ptr<ui::Label> m_earnedCaption;
    std::shared_ptr<ui::Label> m_redeemedCaption;
};

} // namespace ruvo
