#include "referrals/RuvoInviteEarnEventListCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "referrals/PrizeButton.h"

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kEventHeight = 110;
constexpr double kEventMargin = 16;

} // namespace

void RuvoInviteEarnEventListCell::awakeFromNib()
{
    titleLbl = add<ui::Label>("titleLbl");
    titleLbl->setFont(graphics::Font::boldSystem(15));
    rewardImg = add<ui::ImageView>("rewardImg");
    rewardLbl = add<ui::Label>("rewardLbl");
    prize = add<ui::Button>("prize");
    refreeRewardImg = add<ui::ImageView>("refreeRewardImg");
    refreeRewardLbl = add<ui::Label>("refreeRewardLbl");
    refreePrize = add<ui::Button>("refreePrize");
    refreeDashLbl = add<ui::Label>("refreeDashLbl");
    refreeDashLbl->setText("-");
    refreeDashLbl->setTextAlignment(graphics::TextAlignment::Center);
    youWinConstraint = std::make_shared<ui::LayoutConstraint>(refreePrize, ui::LayoutConstraint::Attribute::Leading,
        shared_from_this(), ui::LayoutConstraint::Attribute::Leading, 1, 100);
    addConstraint(youWinConstraint);
    PrizeButton::style(*prize);
    PrizeButton::style(*refreePrize);
}

graphics::Size RuvoInviteEarnEventListCell::intrinsicContentSize() const
{
    return { bounds().width(), kEventHeight };
}

void RuvoInviteEarnEventListCell::layoutSubviews()
{
    // The name across the top; the user's column from the left, the
    // friend's from where youWinConstraint puts it.
    const double width = bounds().width();
    titleLbl->setFrame({ kEventMargin, 12, std::max(0.0, width - 2 * kEventMargin), 20 });
    const double split = std::clamp(youWinConstraint->constant(), kEventMargin, std::max(kEventMargin, width - kEventMargin));
    const double userWidth = std::max(0.0, split - 2 * kEventMargin);
    rewardImg->setFrame({ kEventMargin, 40, 20, 20 });
    rewardLbl->setFrame({ kEventMargin + 24, 40, std::max(0.0, userWidth - 24), 20 });
    prize->setFrame({ kEventMargin, 68, userWidth, 32 });
    const double friendWidth = std::max(0.0, width - split - kEventMargin);
    refreeRewardImg->setFrame({ split, 40, 20, 20 });
    refreeRewardLbl->setFrame({ split + 24, 40, std::max(0.0, friendWidth - 24), 20 });
    refreePrize->setFrame({ split, 68, friendWidth, 32 });
    refreeDashLbl->setFrame({ split, 68, friendWidth, 32 });
}

} // namespace ruvo
