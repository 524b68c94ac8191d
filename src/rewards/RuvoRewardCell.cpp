#include "rewards/RuvoRewardCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace ruvo {

RuvoRewardCell::RuvoRewardCell()
{
    // The outlets are declared before the background that holds them.
    bgView = add("bgView");
    pointsimg = bgView->add<ui::ImageView>("pointsimg");
    points = bgView->add<ui::Label>("points");
    bgView->setBackgroundColor(graphics::Color::white());
    points->setTextAlignment(graphics::TextAlignment::Center);
    points->setFont(graphics::Font::boldSystem(16));
}

void RuvoRewardCell::awakeFromNib()
{
    bgView->layer().cornerRadius = 10;
    bgView->setClipsToBounds(true);
}

void RuvoRewardCell::layoutSubviews()
{
    // The picture in the upper part, the text in a line below it.
    const auto size = bounds().size;
    bgView->setFrame({ {}, size });
    constexpr double inset = 10;
    constexpr double textHeight = 24;
    const double picture = std::max(0.0, std::min(size.width, size.height - textHeight) - 2 * inset);
    pointsimg->setFrame({ (size.width - picture) / 2, inset, picture, picture });
    points->setFrame({ inset, size.height - textHeight - inset, std::max(0.0, size.width - 2 * inset), textHeight });
}

} // namespace ruvo
