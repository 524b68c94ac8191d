/*
 * Lays out a white rounded card with a picture on the left and a title over a text beside it.
 * awakeFromNib must run before the cell is measured or laid out, since both steps use the labels
 * it makes. The row height and the card's frame both come from cardHeight, so they agree.
 */
#include "stamps/StampDescriptionCell.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kDescriptionMargin = 16;
constexpr double kCardPadding = 12;
constexpr double kRulePicture = 56;
// Counted from the card's left edge, not the cell's: 12 + 56 + 12 = 80.
constexpr double kRuleTextX = kCardPadding + kRulePicture + 12;

} // namespace

void StampDescriptionCell::awakeFromNib()
{
    bgView = add("bgView");
    bgView->setBackgroundColor(graphics::Color::white());
    bgView->layer().cornerRadius = 8;
    logoImg = bgView->add<ui::ImageView>("logoImg");
    logoImg->layer().cornerRadius = 8;
    logoImg->setClipsToBounds(true);
    toptitle = bgView->add<ui::Label>("toptitle");
    toptitle->setFont(graphics::Font::boldSystem(16));
    toptitle->setNumberOfLines(0);
    desc = bgView->add<ui::Label>("desc");
    desc->setFont(graphics::Font::named("Avenir", 14));
    desc->setNumberOfLines(0);
}

double StampDescriptionCell::textWidth() const
{
    // A cell 390 wide leaves 390 - 32 - 80 - 12 = 266 for the texts; one too narrow gives 0 rather
    // than a negative width.
    return std::max(0.0, bounds().width() - 2 * kDescriptionMargin - kRuleTextX - kCardPadding);
}

double StampDescriptionCell::cardHeight() const
{
    const double width = textWidth();
    const double texts = toptitle->sizeThatFits({ width, 0 }).height + 4 + desc->sizeThatFits({ width, 0 }).height;
    // The picture sets the least height: with short texts the card is 24 + 56 = 80 high and the
    // row 92.
    return 2 * kCardPadding + std::max(kRulePicture, texts);
}

graphics::Size StampDescriptionCell::intrinsicContentSize() const
{
    return { bounds().width(), 6 + cardHeight() + 6 };
}

void StampDescriptionCell::layoutSubviews()
{
    // A card with the picture on the left and the title over the text.
    const double width = textWidth();
    bgView->setFrame({ kDescriptionMargin, 6, std::max(0.0, bounds().width() - 2 * kDescriptionMargin), cardHeight() });
    logoImg->setFrame({ kCardPadding, kCardPadding, kRulePicture, kRulePicture });
    const double titleHeight = toptitle->sizeThatFits({ width, 0 }).height;
    toptitle->setFrame({ kRuleTextX, kCardPadding, width, titleHeight });
    desc->setFrame({ kRuleTextX, kCardPadding + titleHeight + 4, width, desc->sizeThatFits({ width, 0 }).height });
}

} // namespace ruvo
