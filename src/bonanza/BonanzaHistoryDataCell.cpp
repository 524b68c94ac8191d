/*
 * Shows one event in two lines: name and points above, reference and date below. awakeFromNib()
 * creates the labels without frames, then sizes the cell and forces a layout; layoutSubviews()
 * places all four labels from the current width. The right-hand columns keep fixed widths, and the
 * left-hand labels take what remains.
 */
#include "bonanza/BonanzaHistoryDataCell.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kEventRowSide = 16;
constexpr double kEventRowTop = 10;
// The event and its points on the first line, its reference and when on the second.
constexpr double kFirstLineHeight = 22;
constexpr double kSecondLineHeight = 20;
constexpr double kLineGap = 4;
constexpr double kPointsWidth = 80;
constexpr double kWhenWidth = 120;

} // namespace

void BonanzaHistoryDataCell::awakeFromNib()
{
    eventName = add<ui::Label>("eventName");
    eventName->setFont(graphics::Font::boldSystem(16));
    score = add<ui::Label>("score");
    score->setFont(graphics::Font::boldSystem(16));
    score->setTextAlignment(graphics::TextAlignment::Right);
    const auto grey = graphics::Color::fromRGB(110, 110, 115);
    refNum = add<ui::Label>("refNum");
    date = add<ui::Label>("date");
    date->setTextAlignment(graphics::TextAlignment::Right);
    for (const auto& label : { refNum, date }) {
        label->setFont(graphics::Font::system(14));
        label->setTextColor(grey);
    }
    // As the interface file lays the row out, until the list gives it its width.
    setFrame({ 0, 0, 374, intrinsicContentSize().height });
    // Runs layoutSubviews() at once, which uses all four labels, so they have to be created before
    // this call.
    layoutIfNeeded();
}

graphics::Size BonanzaHistoryDataCell::intrinsicContentSize() const
{
    // The height does not depend on the width, so awakeFromNib() can use it before the cell has a
    // frame: 2 * 10 + 22 + 4 + 20 = 66.
    return { bounds().width(), 2 * kEventRowTop + kFirstLineHeight + kLineGap + kSecondLineHeight };
}

void BonanzaHistoryDataCell::layoutSubviews()
{
    const double width = bounds().width();
    const double second = kEventRowTop + kFirstLineHeight + kLineGap;
    // At a width of 374 the points start at 374 - 16 - 80 = 278, which leaves the name 278 - 8 -
    // 16 = 254. The clamps keep a narrow cell from giving negative positions or widths.
    const double pointsX = std::max(0.0, width - kEventRowSide - kPointsWidth);
    const double whenX = std::max(0.0, width - kEventRowSide - kWhenWidth);
    eventName->setFrame({ kEventRowSide, kEventRowTop, std::max(0.0, pointsX - 8 - kEventRowSide), kFirstLineHeight });
    score->setFrame({ pointsX, kEventRowTop, kPointsWidth, kFirstLineHeight });
    refNum->setFrame({ kEventRowSide, second, std::max(0.0, whenX - 8 - kEventRowSide), kSecondLineHeight });
    date->setFrame({ whenX, second, kWhenWidth, kSecondLineHeight });
}

} // namespace ruvo
