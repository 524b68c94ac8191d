/*
 * Shows a fixed, centred heading in a row of constant height, created once in awakeFromNib and
 * stretched to the row's width at each layout.
 */
#include "core/widgets/LeaderboardTitleCell.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kHeadingMargin = 16;
constexpr double kTitleRowHeight = 44;

} // namespace

void LeaderboardTitleCell::awakeFromNib()
{
    m_heading = add<ui::Label>("heading", { kHeadingMargin, 10, 390 - 2 * kHeadingMargin, 24 });
    m_heading->setText("Leaderboard");
    m_heading->setFont(graphics::Font::boldSystem(18));
    m_heading->setTextAlignment(graphics::TextAlignment::Center);
}

graphics::Size LeaderboardTitleCell::intrinsicContentSize() const
{
    return { bounds().width(), kTitleRowHeight };
}

void LeaderboardTitleCell::layoutSubviews()
{
    // A row of 390 gives a heading 390 - 32 = 358 wide; below 32 the width stops at zero instead
    // of going negative. The height is 44 - 20 = 24, leaving 10 above and below.
    m_heading->setFrame({ kHeadingMargin, 10, std::max(0.0, bounds().width() - 2 * kHeadingMargin), kTitleRowHeight - 20 });
}

} // namespace ruvo
