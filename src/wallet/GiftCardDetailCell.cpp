/*
 * Stacks a gift card's picture, texts, price and arrow buttons from top to bottom. layoutFor works
 * out the positions from the texts the labels hold, and both intrinsicContentSize and
 * layoutSubviews go through it, so the height the row reports and the frames it sets agree while
 * the width stays the same. The texts therefore have to be in the labels before the row is
 * measured.
 */
#include "wallet/GiftCardDetailCell.h"

#include "core/RuvoUtility.h"
#include "core/widgets/ScreenStyle.h"
#include "wallet/WalletScreenStyle.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

// Fixed height of the row shared by value and price; the value's text is centred in it and does
// not stretch it.
constexpr double kDetailPriceRow = 32;
constexpr double kDetailArrowsHeight = 40;

} // namespace

void GiftCardDetailCell::awakeFromNib()
{
    cardImg = add<ui::ImageView>("cardImg");
    name = add<ui::Label>("name");
    name->setNumberOfLines(0);
    name->setFont(graphics::Font::system(20, graphics::Font::Weight::Semibold));
    value = add<ui::Label>("value");
    value->setFont(graphics::Font::system(17, graphics::Font::Weight::Medium));
    validity = add<ui::Label>("validity");
    validity->setNumberOfLines(0);
    validity->setFont(graphics::Font::system(15));
    validity->setTextColor(ScreenStyle::secondaryText());
    about = add<ui::Label>("about");
    about->setNumberOfLines(0);
    const auto tag = WalletScreenStyle::addPriceTag(*this);
    currencyView = tag.view;
    currencyImg = tag.icon;
    currencyBal = tag.amount;
    currency = tag.button;
    upBtn = add<ui::Button>("upBtn");
    upBtn->setTitle("Terms and conditions \u25B4");
    downBtn = add<ui::Button>("downBtn");
    downBtn->setTitle("Terms and conditions \u25BE");
    for (const auto& arrows : { upBtn, downBtn }) {
        arrows->setTitleColor(RuvoUtility::primaryColor());
        arrows->titleLabel()->setFont(graphics::Font::system(15, graphics::Font::Weight::Semibold));
        arrows->setContentHorizontalAlignment(ui::Button::ContentHorizontalAlignment::Left);
    }
}

GiftCardDetailCell::Layout GiftCardDetailCell::layoutFor(double width) const
{
    // The picture, then the name; the value beside the price; the validity,
    // the description and the terms' arrows.
    Layout layout;
    layout.picture = { 0, 12, width, 170 };
    // With a name 24 high, the picture ends at 182, the name runs from 198 to 222, the price row
    // starts at 230 and the validity at 230 + 32 + 6 = 268.
    layout.name = { 0, layout.picture.maxY() + 16, width, name->sizeThatFits({ width, 0 }).height };
    layout.priceRowTop = layout.name.maxY() + 8;
    layout.validity = { 0, layout.priceRowTop + kDetailPriceRow + 6, width,
        validity->sizeThatFits({ width, 0 }).height };
    layout.about = { 0, layout.validity.maxY() + 12, width, about->sizeThatFits({ width, 0 }).height };
    layout.arrows = { 0, layout.about.maxY() + 8, width, kDetailArrowsHeight };
    return layout;
}

graphics::Size GiftCardDetailCell::intrinsicContentSize() const
{
    // The arrows close the stack, with 8 left under them. The test on name stands for all the
    // labels, which awakeFromNib makes together; before that there is nothing to measure.
    return { -1, name ? layoutFor(bounds().width()).arrows.maxY() + 8 : -1 };
}

void GiftCardDetailCell::layoutSubviews()
{
    const double width = bounds().width();
    const auto layout = layoutFor(width);
    cardImg->setFrame(graphics::aspectFit(cardImg->image(), layout.picture));
    name->setFrame(layout.name);
    const auto price = WalletScreenStyle::placePriceTag({ currencyView, currencyImg, currencyBal, currency }, width,
        layout.priceRowTop);
    const double valueHeight = value->sizeThatFits({ 0, 0 }).height;
    // A value 20 high starts (32 - 20) / 2 = 6 below the row's top; its width ends 8 before the
    // price tag.
    value->setFrame({ 0, layout.priceRowTop + (kDetailPriceRow - valueHeight) / 2, std::max(0.0, price.x() - 8),
        valueHeight });
    validity->setFrame(layout.validity);
    about->setFrame(layout.about);
    // Both arrows take the same place, so whoever fills the cell has to hide one of them.
    upBtn->setFrame(layout.arrows);
    downBtn->setFrame(layout.arrows);
}

} // namespace ruvo
