/*
 * Sizes a row to its wrapped terms; the label and the row's height are measured at the same cell
 * width, so they agree.
 */
#include "wallet/GiftCardConditionCell.h"

#include <ruvo/platform/ui/Label.h>

namespace ruvo {

namespace {

constexpr double kTermsTop = 4;
constexpr double kTermsBottom = 16;

} // namespace

void GiftCardConditionCell::awakeFromNib()
{
    term = add<ui::Label>("term");
    term->setNumberOfLines(0);
}

graphics::Size GiftCardConditionCell::intrinsicContentSize() const
{
    // A text 100 high gives 4 + 100 + 16 = 120; until awakeFromNib has made the label the height
    // is -1.
    return { -1, term ? kTermsTop + term->sizeThatFits({ bounds().width(), 0 }).height + kTermsBottom : -1 };
}

void GiftCardConditionCell::layoutSubviews()
{
    const double width = bounds().width();
    term->setFrame({ 0, kTermsTop, width, term->sizeThatFits({ width, 0 }).height });
}

} // namespace ruvo
