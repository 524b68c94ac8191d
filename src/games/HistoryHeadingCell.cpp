/*
 * Lays out a row with one label, fixed in height and as wide as the cell allows. addHeading has to
 * run before layout, which dereferences the label it creates.
 */
#include "games/HistoryHeadingCell.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kHeadingInset = 4;
constexpr double kHeadingTop = 12;
constexpr double kHeadingBottom = 8;
constexpr double kHeadingLabelHeight = 24;

} // namespace

void HistoryHeadingCell::addHeading(std::string text)
{
    m_heading = add<ui::Label>("heading", { kHeadingInset, kHeadingTop, 358, kHeadingLabelHeight });
    m_heading->setText(std::move(text));
    m_heading->setFont(graphics::Font::boldSystem(17));
}

graphics::Size HistoryHeadingCell::intrinsicContentSize() const
{
    // 12 + 24 + 8 makes a row 44 high.
    return { bounds().width(), kHeadingTop + kHeadingLabelHeight + kHeadingBottom };
}

void HistoryHeadingCell::layoutSubviews()
{
    // A cell 358 wide gives a label of 350.
    m_heading->setFrame({ kHeadingInset, kHeadingTop, std::max(0.0, bounds().width() - 2 * kHeadingInset), kHeadingLabelHeight });
}

} // namespace ruvo
