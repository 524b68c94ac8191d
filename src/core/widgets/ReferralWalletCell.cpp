/*
 * Shows a wallet's icon and balance on one line with an optional currency name below, the block
 * centred in the cell. The constructor creates the views and sets their fonts, so a cell can
 * measure text as soon as it exists. widthShowing uses that to tell how wide a cell must be, and
 * layoutSubviews divides up the width the cell really gets with the same insets and gaps.
 */
#include "core/widgets/ReferralWalletCell.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

namespace ruvo {

namespace {

constexpr double kWalletInset = 6;
constexpr double kWalletIcon = 20;
constexpr double kWalletIconGap = 4;
constexpr double kWalletNameGap = 2;

} // namespace

// Members are initialised in the order the class declares them, so whiteView has to be declared
// before the three views that are added to it.
ReferralWalletCell::ReferralWalletCell()
    : whiteView(add("whiteView"))
    , balance(whiteView->add<ui::Label>("balance"))
    , rewardType(whiteView->add<ui::Label>("rewardType"))
    , rewardIcon(whiteView->add<ui::ImageView>("rewardIcon"))
{
    whiteView->setBackgroundColor(graphics::Color::white());
    balance->setFont(graphics::Font::boldSystem(15));
    rewardType->setFont(graphics::Font::system(11));
    rewardType->setTextColor(graphics::Color::fromRGB(107, 107, 120));
    rewardType->setTextAlignment(graphics::TextAlignment::Center);
}

void ReferralWalletCell::awakeFromNib()
{
    whiteView->layer().cornerRadius = 15;
    whiteView->setClipsToBounds(false);
}

// Measures with a temporary cell, so the width follows the fonts set in the constructor. A balance
// 50 wide and a name 60 wide give a line of 20 + 4 + 50 = 74 and a result of 12 + 74 = 86.
double ReferralWalletCell::widthShowing(const std::string& balanceText, const std::string& currencyName)
{
    const auto cell = std::make_shared<ReferralWalletCell>();
    cell->balance->setText(balanceText);
    cell->rewardType->setText(currencyName);
    const double line = kWalletIcon + kWalletIconGap + cell->balance->sizeThatFits({}).width;
    const double name = currencyName.empty() ? 0 : cell->rewardType->sizeThatFits({}).width;
    return 2 * kWalletInset + std::max(line, name);
}

void ReferralWalletCell::layoutSubviews()
{
    // The panel fills the cell. The icon and the balance share a line, centred;
    // the currency's name, when shown, is centred under them across the panel.
    const auto size = bounds().size;
    whiteView->setFrame({ {}, size });
    constexpr double unbounded = std::numeric_limits<double>::max();
    const auto balanceSize = balance->sizeThatFits({ unbounded, unbounded });
    // The balance gives way when room is short, the icon never does: a cell 100 wide leaves 100 -
    // 12 - 20 - 4 = 64 for the balance, and a very narrow one leaves zero.
    const double balanceWidth
        = std::min(balanceSize.width, std::max(0.0, size.width - 2 * kWalletInset - kWalletIcon - kWalletIconGap));
    const double lineHeight = std::max(kWalletIcon, balanceSize.height);
    // A hidden or empty name takes no height and no gap, so the line alone is centred.
    const bool named = !rewardType->isHidden() && !rewardType->text().empty();
    const double nameHeight = named ? rewardType->sizeThatFits({ unbounded, unbounded }).height : 0;
    const double blockHeight = lineHeight + (named ? kWalletNameGap + nameHeight : 0);
    // With a line of 20 and a name 14 high the block is 20 + 2 + 14 = 36, so in a cell 60 high it
    // starts at 12.
    const double top = (size.height - blockHeight) / 2;
    const double left = (size.width - (kWalletIcon + kWalletIconGap + balanceWidth)) / 2;
    // The icon and the balance are each centred on the height of the taller one, which keeps them
    // level when the balance text is higher than the icon.
    rewardIcon->setFrame({ left, top + (lineHeight - kWalletIcon) / 2, kWalletIcon, kWalletIcon });
    balance->setFrame({ left + kWalletIcon + kWalletIconGap, top + (lineHeight - balanceSize.height) / 2, balanceWidth,
        balanceSize.height });
    rewardType->setFrame(
        { kWalletInset, top + lineHeight + kWalletNameGap, std::max(0.0, size.width - 2 * kWalletInset), nameHeight });
}

} // namespace ruvo
