#include "core/widgets/ReferralWalletCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace ruvo {

ReferralWalletCell::ReferralWalletCell()
    : whiteView(add("whiteView"))
    , balance(whiteView->add<ui::Label>("balance"))
    , rewardType(whiteView->add<ui::Label>("rewardType"))
    , rewardIcon(whiteView->add<ui::ImageView>("rewardIcon"))
{
    whiteView->setBackgroundColor(graphics::Color::white());
}

void ReferralWalletCell::awakeFromNib()
{
    whiteView->layer().cornerRadius = 15;
    whiteView->setClipsToBounds(false);
}

void ReferralWalletCell::layoutSubviews()
{
    // The panel fills the cell; the icon on its left, balance over label beside it.
    const auto size = bounds().size;
    whiteView->setFrame({ {}, size });
    constexpr double inset = 8;
    const double icon = std::max(0.0, std::min(size.height - 2 * inset, 32.0));
    rewardIcon->setFrame({ inset, (size.height - icon) / 2, icon, icon });
    const double textX = inset + icon + inset;
    const double textWidth = std::max(0.0, size.width - textX - inset);
    balance->setFrame({ textX, size.height / 2 - 20, textWidth, 20 });
    rewardType->setFrame({ textX, size.height / 2, textWidth, 16 });
}

} // namespace ruvo
