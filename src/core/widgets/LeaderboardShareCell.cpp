/*
 * Builds a coloured row with one button, whose tap is handed to the screen given to fill.
 * awakeFromNib must run before fill and before layout, because both use the views it creates.
 */
#include "core/widgets/LeaderboardShareCell.h"

#include "core/RuvoUtility.h"
#include "core/widgets/RankSharer.h"
#include "core/widgets/TapAction.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>

namespace ruvo {

namespace {

constexpr double kShareHeight = 64;

} // namespace

void LeaderboardShareCell::awakeFromNib()
{
    bgView = add("bgView", { 0, 0, 390, kShareHeight });
    shareButton = bgView->add<ui::Button>("shareButton", { 95, 12, 200, 40 });
    shareButton->setTitle("Share your rank");
    shareButton->setTitleColor(graphics::Color::white());
    shareButton->titleLabel()->setFont(graphics::Font::boldSystem(16));
    bgView->setBackgroundColor(RuvoUtility::primaryColor());
}

void LeaderboardShareCell::fill(const std::shared_ptr<RankSharer>& screen)
{
    TapAction::attach(*shareButton, screen, &RankSharer::shareRank);
}

graphics::Size LeaderboardShareCell::intrinsicContentSize() const
{
    return { bounds().width(), kShareHeight };
}

void LeaderboardShareCell::layoutSubviews()
{
    bgView->setFrame(bounds());
    const auto button = shareButton->frame();
    // Only x is worked out again; y and the size stay as built. At a width of 390 the 200 wide
    // button gets x = (390 - 200) / 2 = 95, its starting place, and at 320 it gets 60.
    shareButton->setFrame({ (bounds().width() - button.width()) / 2, button.y(), button.width(), button.height() });
}

} // namespace ruvo
