#include "quiz/RuvoQuizPrizeDetailCell.h"

#include <ruvo/platform/ui/TextView.h>

#include <algorithm>

namespace ruvo {

void RuvoQuizPrizeDetailCell::awakeFromNib()
{
    txtView = add<ui::TextView>("txtView");
    txtView->setEditable(false);
}

void RuvoQuizPrizeDetailCell::layoutSubviews()
{
    const auto size = bounds().size;
    // The text (5 points in from the text view's edges) lines up with the
    // prize table's above it.
    txtView->setFrame({ 23, 0, std::max(0.0, size.width - 46), size.height });
}

} // namespace ruvo
