/*
 * Shows one label of any number of lines and makes the row as high as the wrapped text needs.
 */
#include "stamps/StampRuleCell.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kRulesMargin = 16;

} // namespace

void StampRuleCell::awakeFromNib()
{
    rulesLbl = add<ui::Label>("rulesLbl");
    rulesLbl->setNumberOfLines(0);
}

graphics::Size StampRuleCell::intrinsicContentSize() const
{
    // Must stay equal to the width in layoutSubviews, or the text would wrap differently from the
    // height reserved for it.
    const double width = std::max(0.0, bounds().width() - 2 * kRulesMargin);
    return { bounds().width(), 8 + rulesLbl->sizeThatFits({ width, 0 }).height + 24 };
}

void StampRuleCell::layoutSubviews()
{
    const double width = std::max(0.0, bounds().width() - 2 * kRulesMargin);
    rulesLbl->setFrame({ kRulesMargin, 8, width, rulesLbl->sizeThatFits({ width, 0 }).height });
}

} // namespace ruvo
