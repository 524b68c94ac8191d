/*
 * Draws one row of the prize table as either a heading or a left and a right column. All the
 * labels are made in awakeFromNib and lie over the same band, so the show methods switch forms by
 * hiding the labels not in use.
 */
#include "quiz/RuvoQuizPrizeRankingCell.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

graphics::Font columnFont()
{
    return graphics::Font::named("Avenir", 14);
}

} // namespace

void RuvoQuizPrizeRankingCell::awakeFromNib()
{
    bgView = add("bgView");
    headingTitle = bgView->add<ui::Label>("headingTitle");
    headingTitle->setFont(graphics::Font::named("Avenir Medium", 18));
    leftTitle = bgView->add<ui::Label>("leftTitle");
    leftTitle->setFont(columnFont());
    rightTitle = bgView->add<ui::Label>("rightTitle");
    rightTitle->setFont(columnFont());
    rightTitle->setTextAlignment(graphics::TextAlignment::Right);
}

void RuvoQuizPrizeRankingCell::layoutSubviews()
{
    // A band as wide as the row's margins leave, its text inset in it.
    constexpr double kMargin = 16;
    constexpr double kInset = 12;
    const auto size = bounds().size;
    // For a 320-point row the band is 320 - 32 = 288 wide and the text 288 - 24 = 264; each column
    // gets 132, the right one starting at 12 + 132 = 144 inside the band.
    const double width = std::max(0.0, size.width - 2 * kMargin);
    bgView->setFrame({ kMargin, 0, width, size.height });
    const double textWidth = std::max(0.0, width - 2 * kInset);
    headingTitle->setFrame({ kInset, 0, textWidth, size.height });
    leftTitle->setFrame({ kInset, 0, textWidth / 2, size.height });
    rightTitle->setFrame({ kInset + textWidth / 2, 0, textWidth / 2, size.height });
}

void RuvoQuizPrizeRankingCell::showHeading(const std::string& text)
{
    headingTitle->setHidden(false);
    headingTitle->setText(text);
    leftTitle->setHidden(true);
    rightTitle->setHidden(true);
}

void RuvoQuizPrizeRankingCell::showColumns(const std::string& left, const std::string& right)
{
    headingTitle->setHidden(true);
    for (const auto& [label, text] : { std::pair { leftTitle, left }, { rightTitle, right } }) {
        label->setHidden(false);
        label->setText(text);
        // showTotal may have left these labels bold, so the column font is put back each time.
        label->setFont(columnFont());
    }
}

void RuvoQuizPrizeRankingCell::showTotal(const std::string& left, const std::string& right)
{
    showColumns(left, right);
    // Has to follow showColumns, which resets both labels to the column font.
    leftTitle->setFont(graphics::Font::boldSystem(14));
    rightTitle->setFont(graphics::Font::boldSystem(14));
}

} // namespace ruvo
