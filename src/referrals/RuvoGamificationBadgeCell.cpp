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

} // namespace

void RuvoGamificationBadgeCell::awakeFromNib()
{
    badgeImg = add<ui::ImageView>("badgeImg", { 0, 0, kBadge, kBadge });
    badgeImg->setImage(TintedPicture::markPicture());
    titleLbl = add<ui::Label>("titleLbl");
    titleLbl->setFont(graphics::Font::boldSystem(16));
    descLbl = add<ui::Label>("descLbl");
    descLbl->setFont(graphics::Font::named("Avenir", 14));
    rewardImg = add<ui::ImageView>("rewardImg", { 0, 0, 20, 20 });
    rewardLbl = add<ui::Label>("rewardLbl");
    prize = add<ui::Button>("prize", { 0, 0, 110, 32 });
    PrizeButton::style(*prize);
}

graphics::Size RuvoGamificationBadgeCell::intrinsicContentSize() const
{
    return { bounds().width(), kBadgeHeight };
}

void RuvoGamificationBadgeCell::layoutSubviews()
{
    // The badge on the left; label and range beside it; the prize with its
    // currency on the right.
    const double width = bounds().width();
    constexpr double margin = 12;
    badgeImg->setFrame({ margin, (kBadgeHeight - kBadge) / 2, kBadge, kBadge });
    const double textX = margin + kBadge + margin;
    const double prizeX = std::max(textX, width - margin - 110);
    const double textWidth = std::max(0.0, prizeX - textX - margin);
    titleLbl->setFrame({ textX, 20, textWidth, 22 });
    descLbl->setFrame({ textX, 46, textWidth, 20 });
    prize->setFrame({ prizeX, 16, 110, 32 });
    rewardImg->setFrame({ prizeX, 56, 20, 20 });
    rewardLbl->setFrame({ prizeX + 24, 56, 86, 20 });
}

} // namespace ruvo
