/*
 * Draws one step of a horizontal chain of events: a box on a connector line, with a caption and a
 * reward row beneath. The constructor creates and styles the parts, and layoutSubviews places them
 * from the current width and the measured texts. widthShowing answers how wide a chip must be
 * before one is on screen, and shares its icon and gap sizes with the layout so that the two
 * agree.
 */
#include "referrals/ReferralHistoryCollectionCell.h"

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <memory>
#include <string>

namespace ruvo {

namespace {

constexpr double kChipRewardIcon = 14;
constexpr double kChipRewardGap = 4;
// Between the reward and the chip's edges, on each side.
constexpr double kChipRewardSide = 4;

} // namespace

ReferralHistoryCollectionCell::ReferralHistoryCollectionCell()
    : name(add<ui::Label>("name"))
    , reward(add<ui::Label>("reward"))
    , leftSpace(add<ui::Label>("leftSpace"))
    , rightSpace(add<ui::Label>("rightSpace"))
    , rewardIcon(add<ui::ImageView>("rewardIcon"))
    , offerEvent(add("offerEvent"))
    , checkBox(add<ui::Button>("checkBox"))
    , circleBox(add<ui::Button>("circleBox"))
{
    name->setFont(graphics::Font::named("Avenir", 12));
    name->setTextAlignment(graphics::TextAlignment::Center);
    name->setNumberOfLines(2);
    reward->setFont(graphics::Font::named("Avenir", 12));
    reward->setTextAlignment(graphics::TextAlignment::Center);
    leftSpace->setBackgroundColor(graphics::Color::gray());
    rightSpace->setBackgroundColor(graphics::Color::gray());
    offerEvent->setBackgroundColor(graphics::Color::gray());
    checkBox->layer().cornerRadius = 12;
    checkBox->setTitleColor(graphics::Color::white());
    checkBox->titleLabel()->setFont(graphics::Font::boldSystem(13));
    circleBox->layer().cornerRadius = 4;
}

double ReferralHistoryCollectionCell::widthShowing(const std::string& rewardText)
{
    // A throwaway chip does the measuring, so the text is sized in the font the constructor sets.
    // A text 30 wide needs 2 * 4 + 14 + 4 + 30 = 56; laid out at 56, the row then starts at x = 4.
    const auto chip = std::make_shared<ReferralHistoryCollectionCell>();
    chip->reward->setText(rewardText);
    return 2 * kChipRewardSide + kChipRewardIcon + kChipRewardGap + chip->reward->sizeThatFits({}).width;
}

void ReferralHistoryCollectionCell::layoutSubviews()
{
    // The check box centred on a line of connectors; the name under it, on
    // two lines at most; the reward under the name, its icon before it,
    // centred together.
    const double width = bounds().width();
    constexpr double box = 24;
    const double boxX = (width - box) / 2;
    // At a width of 80 the box spans 28 to 52, and the connectors fill 0 to 28 and 52 to 80. They
    // reach the chip's edges, so chips laid side by side without spacing form one unbroken line.
    leftSpace->setFrame({ 0, 11, boxX, 2 });
    offerEvent->setFrame({ 0, 11, boxX, 2 });
    rightSpace->setFrame({ boxX + box, 11, width - boxX - box, 2 });
    checkBox->setFrame({ boxX, 0, box, box });
    circleBox->setFrame({ boxX + 8, 8, 8, 8 });
    const double nameWidth = std::max(0.0, width - 4);
    const double nameHeight = name->sizeThatFits({ nameWidth, 0 }).height;
    name->setFrame({ 2, box + 4, nameWidth, nameHeight });
    constexpr double icon = kChipRewardIcon;
    const auto rewardSize = reward->sizeThatFits({});
    // A chip narrower than its reward cuts the label's width, never below zero, and leaves the
    // icon its full size.
    const double rewardWidth = std::min(rewardSize.width, std::max(0.0, width - icon - kChipRewardGap));
    const double rowX = (width - icon - kChipRewardGap - rewardWidth) / 2;
    const double rowY = box + 4 + nameHeight + 4;
    rewardIcon->setFrame({ rowX, rowY + (rewardSize.height - icon) / 2, icon, icon });
    reward->setFrame({ rowX + icon + kChipRewardGap, rowY, rewardWidth, rewardSize.height });
}

} // namespace ruvo
