/*
 * Shows a bold heading and sizes its row from the same label measurement that layoutSubviews uses.
 */
#include "stamps/StampHeadingCell.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

void StampHeadingCell::awakeFromNib()
{
    topTitle = add<ui::Label>("topTitle");
    topTitle->setFont(graphics::Font::boldSystem(18));
}

graphics::Size StampHeadingCell::intrinsicContentSize() const
{
    // The 12 is the label's y in layoutSubviews, so change both together; 4 stays free below.
    return { bounds().width(), 12 + topTitle->sizeThatFits({}).height + 4 };
}

void StampHeadingCell::layoutSubviews()
{
    topTitle->setFrame({ 16, 12, std::max(0.0, bounds().width() - 32), topTitle->sizeThatFits({}).height });
}

} // namespace ruvo
