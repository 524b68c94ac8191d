#include "referrals/ShareOptionsCell.h"

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

ShareOptionsCell::ShareOptionsCell()
{
    // The tile under the icon and the name.
    bgView = add("bgView");
    icon = add<ui::ImageView>("icon");
    title = add<ui::Button>("title");
    title->setTitleColor(graphics::Color::white());
    title->titleLabel()->setFont(graphics::Font::system(15, graphics::Font::Weight::Semibold));
}

void ShareOptionsCell::awakeFromNib()
{
    bgView->layer().cornerRadius = 5;
}

void ShareOptionsCell::layoutSubviews()
{
    // The tile fills the item; the icon on its left, the name across the rest.
    const auto size = bounds().size;
    bgView->setFrame({ {}, size });
    const double side = std::max(0.0, size.height - 12);
    icon->setFrame({ 8, 6, side, side });
    title->setFrame({ 8 + side + 4, 0, std::max(0.0, size.width - side - 16), size.height });
}

} // namespace ruvo
