#include "bonanza/RuvoBonanzaPrizeCell.h"

#include "platform/ui/Label.h"

#include <algorithm>

namespace ruvo {

namespace {

// Within the contest card's edges and a margin of its own.
constexpr double kPrizeRowInset = 32;
constexpr double kPrizeRowHeight = 40;
constexpr double kPrizeLabelHeight = 24;

} // namespace

void RuvoBonanzaPrizeCell::awakeFromNib()
{
    leftPrize = add<ui::Label>("leftPrize", { kPrizeRowInset, 8, 200, kPrizeLabelHeight });
    rightPrize = add<ui::Label>("rightPrize", { 240, 8, 118, kPrizeLabelHeight });
    rightPrize->setTextAlignment(graphics::TextAlignment::Right);
}

graphics::Size RuvoBonanzaPrizeCell::intrinsicContentSize() const
{
    return { bounds().width(), kPrizeRowHeight };
}

void RuvoBonanzaPrizeCell::layoutSubviews()
{
    // The amounts or points take what they need, the ranks or the event's label the rest.
    constexpr double kGap = 12;
    const double room = std::max(0.0, bounds().width() - 2 * kPrizeRowInset);
    const double right = std::min(rightPrize->intrinsicContentSize().width, room / 2);
    const double y = (bounds().height() - kPrizeLabelHeight) / 2;
    leftPrize->setFrame({ kPrizeRowInset, y, std::max(0.0, room - right - kGap), kPrizeLabelHeight });
    rightPrize->setFrame({ kPrizeRowInset + room - right, y, right, kPrizeLabelHeight });
}

} // namespace ruvo
