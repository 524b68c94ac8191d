#include "rewards/RuvoRewardCell.h"

#include "core/widgets/ScreenStyle.h"

#include <ruvo/platform/graphics/Image.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

void RuvoRewardCell::awakeFromNib()
{
    // Built once the cell is owned, so that its views know it: the picture
    // and the text lie on the cell, over the background, and a new text or
    // picture lays the card out again.
    bgView = add("bgView");
    pointsimg = add<ui::ImageView>("pointsimg");
    points = add<ui::Label>("points");
    bgView->setBackgroundColor(ScreenStyle::pageBackground());
    bgView->layer().cornerRadius = 10;
    bgView->setClipsToBounds(true);
    points->setTextAlignment(graphics::TextAlignment::Center);
    points->setFont(graphics::Font::boldSystem(16));
}

void RuvoRewardCell::layoutSubviews()
{
    // The text in a line at the foot; the picture above it, as large as the
    // room allows at its own proportions.
    const auto size = bounds().size;
    bgView->setFrame({ {}, size });
    constexpr double inset = 12;
    const double width = std::max(0.0, size.width - 2 * inset);
    const double textHeight = points->sizeThatFits({ width, 0 }).height;
    const double textTop = size.height - inset - textHeight;
    points->setFrame({ inset, textTop, width, textHeight });
    const graphics::Rect room { inset, inset, width, std::max(0.0, textTop - 8 - inset) };
    pointsimg->setFrame(graphics::aspectFit(pointsimg->image(), room));
}

} // namespace ruvo
