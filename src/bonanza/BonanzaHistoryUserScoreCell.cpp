/*
 * Builds and places a fixed-height row with a caption over a bold total. awakeFromNib makes both
 * labels without frames, then sets a first width and forces one layout pass, so layoutSubviews
 * alone decides where they stand.
 */
#include "bonanza/BonanzaHistoryUserScoreCell.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kTotalSide = 16;
constexpr double kTotalRowHeight = 76;

} // namespace

void BonanzaHistoryUserScoreCell::awakeFromNib()
{
    m_caption = add<ui::Label>("totalCaption");
    m_caption->setText("Your total score");
    m_caption->setFont(graphics::Font::system(15));
    score = add<ui::Label>("score");
    score->setFont(graphics::Font::boldSystem(22));
    // As the interface file lays the row out, until the list gives it its width.
    setFrame({ 0, 0, 374, intrinsicContentSize().height });
    layoutIfNeeded();
}

graphics::Size BonanzaHistoryUserScoreCell::intrinsicContentSize() const
{
    return { bounds().width(), kTotalRowHeight };
}

void BonanzaHistoryUserScoreCell::layoutSubviews()
{
    // A row narrower than its two margins gives a zero width, not a negative one.
    const double width = std::max(0.0, bounds().width() - 2 * kTotalSide);
    m_caption->setFrame({ kTotalSide, 12, width, 20 });
    score->setFrame({ kTotalSide, 36, width, 28 });
}

} // namespace ruvo
