#include "bonanza/RuvoBonanzaPrizeCell.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

// Within the contest card's edges and a margin of its own.
constexpr double kPrizeRowInset = 32;
constexpr double kPrizeRowPadding = 8;
constexpr double kPrizeLabelHeight = 24;
constexpr double kPrizeColumnGap = 12;

} // namespace

void RuvoBonanzaPrizeCell::awakeFromNib()
{
    leftPrize = add<ui::Label>("leftPrize", { kPrizeRowInset, kPrizeRowPadding, 200, kPrizeLabelHeight });
    // A long event takes a line more rather than being cut.
    leftPrize->setNumberOfLines(0);
    leftPrize->setLineBreakMode(ui::Label::LineBreakMode::WordWrapping);
    rightPrize = add<ui::Label>("rightPrize", { 240, kPrizeRowPadding, 118, kPrizeLabelHeight });
    rightPrize->setTextAlignment(graphics::TextAlignment::Right);
}

RuvoBonanzaPrizeCell::Columns RuvoBonanzaPrizeCell::columns() const
{
    // The amounts or points take what they need, the ranks or the event's label the rest.
    const double room = std::max(0.0, bounds().width() - 2 * kPrizeRowInset);
    const double right = std::min(rightPrize->intrinsicContentSize().width, room / 2);
    const double leftWidth = std::max(0.0, room - right - kPrizeColumnGap);
    const double leftHeight = std::max(kPrizeLabelHeight,
        leftPrize->sizeThatFits({ leftWidth, std::numeric_limits<double>::max() }).height);
    return { { kPrizeRowInset, kPrizeRowPadding, leftWidth, leftHeight },
        { kPrizeRowInset + room - right, kPrizeRowPadding, right, kPrizeLabelHeight } };
}

graphics::Size RuvoBonanzaPrizeCell::intrinsicContentSize() const
{
    return { bounds().width(), columns().left.maxY() + kPrizeRowPadding };
}

void RuvoBonanzaPrizeCell::layoutSubviews()
{
    const auto frames = columns();
    leftPrize->setFrame(frames.left);
    rightPrize->setFrame(frames.right);
}

} // namespace ruvo
