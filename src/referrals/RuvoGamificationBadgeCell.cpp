#include "referrals/RuvoGamificationBadgeCell.h"

#include "core/widgets/TintedPicture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "referrals/PrizeButton.h"

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kBadgeHeight = 96;
constexpr double kBadge = 48;
constexpr double kBadgeMargin = 12;
constexpr graphics::Size kBadgePrize { 110, 32 };

} // namespace

void RuvoGamificationBadgeCell::awakeFromNib()
{
    setBackgroundColor(graphics::Color::white());
    badgeImg = add<ui::ImageView>("badgeImg", { 0, 0, kBadge, kBadge });
    badgeImg->setImage(TintedPicture::markPicture());
    TintedPicture::tint(*badgeImg, PrizeButton::kBadgeGold);
    titleLbl = add<ui::Label>("titleLbl");
    titleLbl->setFont(graphics::Font::boldSystem(16));
    descLbl = add<ui::Label>("descLbl");
    descLbl->setFont(graphics::Font::named("Avenir", 14));
    rewardImg = add<ui::ImageView>("rewardImg", { 0, 0, 18, 18 });
    rewardLbl = add<ui::Label>("rewardLbl");
    rewardLbl->setFont(graphics::Font::system(14));
    prize = add<ui::Button>("prize", { {}, kBadgePrize });
    PrizeButton::style(*prize);
}

graphics::Size RuvoGamificationBadgeCell::intrinsicContentSize() const
{
    return { bounds().width(), kBadgeHeight };
}

void RuvoGamificationBadgeCell::layoutSubviews()
{
    // The badge on the left; label and range beside it; the prize with its
    // currency under it on the right.
    const double width = bounds().width();
    badgeImg->setFrame({ kBadgeMargin, (kBadgeHeight - kBadge) / 2, kBadge, kBadge });
    const double textX = kBadgeMargin + kBadge + kBadgeMargin;
    const double prizeX = std::max(textX, width - kBadgeMargin - kBadgePrize.width);
    const double textWidth = std::max(0.0, prizeX - textX - kBadgeMargin);
    const double titleHeight = titleLbl->sizeThatFits({}).height;
    const double descHeight = descLbl->sizeThatFits({}).height;
    const double textY = (kBadgeHeight - titleHeight - 4 - descHeight) / 2;
    titleLbl->setFrame({ textX, textY, textWidth, titleHeight });
    descLbl->setFrame({ textX, textY + titleHeight + 4, textWidth, descHeight });
    const double prizeY = (kBadgeHeight - kBadgePrize.height - 6 - 18) / 2;
    prize->setFrame({ { prizeX, prizeY }, kBadgePrize });
    rewardImg->setFrame({ prizeX + 4, prizeY + kBadgePrize.height + 6, 18, 18 });
    rewardLbl->setFrame({ prizeX + 26, prizeY + kBadgePrize.height + 6, kBadgePrize.width - 26, 18 });
}

} // namespace ruvo
