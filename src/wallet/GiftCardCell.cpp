/*
 * Builds a gift-card row in code and places its parts by hand: awakeFromNib creates the views, and
 * layoutSubviews measures the texts and sets the frames from the cell's current size. Layout uses
 * the views without a null check, so awakeFromNib must have run first.
 */
#include "wallet/GiftCardCell.h"

#include "core/widgets/ScreenStyle.h"
#include "wallet/WalletScreenStyle.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

void GiftCardCell::awakeFromNib()
{
    cardImg = add<ui::ImageView>("cardImg");
    name = add<ui::Label>("name");
    name->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    value = add<ui::Label>("value");
    value->setFont(graphics::Font::system(15));
    value->setTextColor(ScreenStyle::secondaryText());
    const auto tag = WalletScreenStyle::addPriceTag(*this);
    currencyView = tag.view;
    currencyImg = tag.icon;
    currencyBal = tag.amount;
    currency = tag.button;
}

void GiftCardCell::layoutSubviews()
{
    // The picture at its own proportions in the leading box; the name and
    // value beside it; the price at the trailing edge under them.
    constexpr double margin = 16;
    const auto size = bounds().size;
    const graphics::Rect pictureBox { margin, 10, 112, std::max(0.0, size.height - 20) };
    cardImg->setFrame(graphics::aspectFit(cardImg->image(), pictureBox));
    // The text column starts at 16 + 112 + 12 = 140; in a cell 343 wide it gets 343 - 16 - 140 =
    // 187.
    const double textLeft = pictureBox.maxX() + 12;
    const double textWidth = std::max(0.0, size.width - margin - textLeft);
    name->setFrame({ textLeft, 12, textWidth, name->sizeThatFits({ textWidth, 0 }).height });
    const auto price = WalletScreenStyle::placePriceTag({ currencyView, currencyImg, currencyBal, currency },
        size.width - margin, size.height - 10 - 32);
    // The tag is placed first because the value has to stop 8 short of its left edge; in a narrow
    // cell the width is held at zero.
    const double valueWidth = std::max(0.0, price.x() - 8 - textLeft);
    value->setFrame({ textLeft, name->frame().maxY() + 2, valueWidth, value->sizeThatFits({ valueWidth, 0 }).height });
}

} // namespace ruvo
