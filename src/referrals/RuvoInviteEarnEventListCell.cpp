/*
 * Builds a table row by hand: a wrapped title over two columns, each with an icon and a currency
 * label above a prize button. awakeFromNib creates the views and the constraint whose constant
 * sets how much room the right column takes. intrinsicContentSize then gives the row's height and
 * layoutSubviews sets the frames. Both measure the title at titleWidth and add up the same gaps,
 * so a spacing changed in one has to change in the other.
 */
#include "referrals/RuvoInviteEarnEventListCell.h"

#include "referrals/PrizeButton.h"
#include "referrals/RuvoInviteEarnCell.h"

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/LayoutConstraint.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kEventMargin = 16;
constexpr double kEventIcon = 18;
constexpr double kEventPrizeHeight = 34;
// Between the two columns.
constexpr double kEventColumnGap = 12;

} // namespace

void RuvoInviteEarnEventListCell::awakeFromNib()
{
    setBackgroundColor(graphics::Color::white());
    titleLbl = add<ui::Label>("titleLbl");
    titleLbl->setFont(graphics::Font::boldSystem(15));
    titleLbl->setNumberOfLines(0);
    rewardImg = add<ui::ImageView>("rewardImg");
    rewardLbl = add<ui::Label>("rewardLbl");
    prize = add<ui::Button>("prize");
    refreeRewardImg = add<ui::ImageView>("refreeRewardImg");
    refreeRewardLbl = add<ui::Label>("refreeRewardLbl");
    refreePrize = add<ui::Button>("refreePrize");
    refreeDashLbl = add<ui::Label>("refreeDashLbl");
    refreeDashLbl->setText("-");
    refreeDashLbl->setTextAlignment(graphics::TextAlignment::Center);
    // Shown only where a screen says the friend's column has nothing.
    refreeDashLbl->setHidden(true);
    for (const auto& currency : { rewardLbl, refreeRewardLbl })
        currency->setFont(graphics::Font::system(14));
    // The row's trailing edge lies the constant beyond the friend's column.
    youWinConstraint = std::make_shared<ui::LayoutConstraint>(shared_from_this(),
        ui::LayoutConstraint::Attribute::Trailing, refreePrize, ui::LayoutConstraint::Attribute::Leading, 1,
        RuvoInviteEarnCell::kDefaultFriendSide);
    addConstraint(youWinConstraint);
    PrizeButton::style(*prize);
    PrizeButton::style(*refreePrize);
}

// Stays at 0 for a row narrower than its two margins; a row 320 wide gives 320 - 2 * 16 = 288.
double RuvoInviteEarnEventListCell::titleWidth() const
{
    return std::max(0.0, bounds().width() - 2 * kEventMargin);
}

// With a title 18 high and a currency text of 17, the icon's 18 wins and the row is 12 + 18 + 8 +
// 18 + 8 + 34 + 12 = 110 high.
graphics::Size RuvoInviteEarnEventListCell::intrinsicContentSize() const
{
    const double title = titleLbl->sizeThatFits({ titleWidth(), 0 }).height;
    const double currency = std::max(kEventIcon, rewardLbl->sizeThatFits({}).height);
    return { bounds().width(), 12 + title + 8 + currency + 8 + kEventPrizeHeight + 12 };
}

void RuvoInviteEarnEventListCell::layoutSubviews()
{
    // The name across the top; the user's column from the leading edge to
    // the friend's, which takes youWinConstraint's room at the trailing edge.
    const double width = bounds().width();
    const double titleHeight = titleLbl->sizeThatFits({ titleWidth(), 0 }).height;
    titleLbl->setFrame({ kEventMargin, 12, titleWidth(), titleHeight });
    // At a width of 320 and a constant of 150 the split is 170: the user's column runs from 16 to
    // 164, the friend's from 176 to 304. The inner max keeps the upper bound from dropping below
    // the lower one on a very narrow row, which std::clamp does not allow.
    const double split = std::clamp(width - youWinConstraint->constant(), kEventMargin, std::max(kEventMargin, width - kEventMargin));
    const double currencyY = 12 + titleHeight + 8;
    const double currencyHeight = std::max(kEventIcon, rewardLbl->sizeThatFits({}).height);
    const double prizeY = currencyY + currencyHeight + 8;
    // Both columns share these vertical positions, so that their icons, currencies and prizes line
    // up; the currency height comes from the user's label alone.
    auto placeColumn = [&](double x, double columnWidth, ui::ImageView& icon, ui::Label& currency, ui::View& reward) {
        icon.setFrame({ x, currencyY + (currencyHeight - kEventIcon) / 2, kEventIcon, kEventIcon });
        currency.setFrame({ x + kEventIcon + 6, currencyY, std::max(0.0, columnWidth - kEventIcon - 6), currencyHeight });
        reward.setFrame({ x, prizeY, columnWidth, kEventPrizeHeight });
    };
    placeColumn(kEventMargin, std::max(0.0, split - kEventColumnGap / 2 - kEventMargin), *rewardImg, *rewardLbl, *prize);
    const double friendX = split + kEventColumnGap / 2;
    const double friendWidth = std::max(0.0, width - kEventMargin - friendX);
    placeColumn(friendX, friendWidth, *refreeRewardImg, *refreeRewardLbl, *refreePrize);
    // The dash takes the frame of the friend's prize, so that either one sits in the same place.
    refreeDashLbl->setFrame({ friendX, prizeY, friendWidth, kEventPrizeHeight });
}

} // namespace ruvo
