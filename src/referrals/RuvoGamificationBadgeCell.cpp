#include "referrals/RuvoGamificationBadgeCell.h"

#include "core/widgets/RowFit.h"
#include "core/widgets/TintedPicture.h"
#include "referrals/PrizeButton.h"

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kBadgeHeight = 96;
constexpr double kBadge = 48;
constexpr double kBadgeMargin = 12;
constexpr double kBadgePrizeHeight = 32;
// A prize button is as wide as its title, and at least this wide.
constexpr double kBadgePrizeLeast = 110;
// The title clear of the button's rounded border.
constexpr double kBadgePrizeInset = 10;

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
    // A league's name or referral range the prize leaves too little room for
    // takes a second line.
    titleLbl->setNumberOfLines(2);
    descLbl->setNumberOfLines(2);
    rewardImg = add<ui::ImageView>("rewardImg", { 0, 0, 18, 18 });
    rewardLbl = add<ui::Label>("rewardLbl");
    rewardLbl->setFont(graphics::Font::system(14));
    prize = add<ui::Button>("prize", { 0, 0, kBadgePrizeLeast, kBadgePrizeHeight });
    PrizeButton::style(*prize);
    prize->setContentEdgeInsets({ 0, kBadgePrizeInset, 0, kBadgePrizeInset });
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
    // The prize as wide as its range, "10000 to 50000" whole, up to the room beside the badge.
    const double prizeRoom = std::max(0.0, width - kBadgeMargin - textX);
    const double prizeWidth = RowFit::width(prize->intrinsicContentSize().width, kBadgePrizeLeast, prizeRoom);
    const double prizeX = width - kBadgeMargin - prizeWidth;
    const double textWidth = std::max(0.0, prizeX - textX - kBadgeMargin);
    const double titleHeight = titleLbl->sizeThatFits({ textWidth, 0 }).height;
    const double descHeight = descLbl->sizeThatFits({ textWidth, 0 }).height;
    const double textY = (kBadgeHeight - titleHeight - 4 - descHeight) / 2;
    titleLbl->setFrame({ textX, textY, textWidth, titleHeight });
    descLbl->setFrame({ textX, textY + titleHeight + 4, textWidth, descHeight });
    const double prizeY = (kBadgeHeight - kBadgePrizeHeight - 6 - 18) / 2;
    prize->setFrame({ prizeX, prizeY, prizeWidth, kBadgePrizeHeight });
    rewardImg->setFrame({ prizeX + 4, prizeY + kBadgePrizeHeight + 6, 18, 18 });
    rewardLbl->setFrame({ prizeX + 26, prizeY + kBadgePrizeHeight + 6, std::max(0.0, prizeWidth - 26), 18 });
}

} // namespace ruvo
