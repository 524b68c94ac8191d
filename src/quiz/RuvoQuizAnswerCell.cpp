/*
 * Builds one answer option and sizes it to its text. awakeFromNib creates the views and has to run
 * before measuring or layout, since both use the answer label. The intrinsic height and
 * layoutSubviews go through the same helpers, so the height a cell asks for matches the box it
 * later draws. Everything derives from the cell's current width, and a change of width can change
 * the height.
 */
#include "quiz/RuvoQuizAnswerCell.h"

#include "core/RuvoUtility.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <limits>

namespace ruvo {

namespace {

constexpr double kOptionMargin = 16;
constexpr double kOptionGap = 8;
constexpr double kOptionMinHeight = 50;
constexpr double kOptionKeyWidth = 50;
constexpr double kOptionInset = 12;
constexpr double kOptionPadding = 12;
constexpr double kOptionMarkSide = 24;

// The option's text lies between the key's band and the mark.
double optionTextWidth(double boxWidth)
{
    // Three insets: before the text, between text and mark, and after the mark. A box 288 wide
    // leaves 288 - 50 - 24 - 36 = 178.
    return std::max(0.0, boxWidth - kOptionKeyWidth - kOptionMarkSide - 3 * kOptionInset);
}

} // namespace

void RuvoQuizAnswerCell::awakeFromNib()
{
    roundView = add("roundView");
    roundView->setBackgroundColor(graphics::Color::white());
    connectedView = roundView->add("connectedView");
    // Rounded with the box's left end, which does not clip it.
    connectedView->layer().cornerRadius = 25;
    connectedView->layer().maskedCorners = ui::Layer::kTopLeft | ui::Layer::kBottomLeft;
    serialnum = connectedView->add<ui::Label>("serialnum");
    serialnum->setTextAlignment(graphics::TextAlignment::Center);
    serialnum->setFont(graphics::Font::boldSystem(18));
    answer = roundView->add<ui::Label>("answer");
    answer->setFont(graphics::Font::named("Avenir Medium", 16));
    // Zero lifts the line limit, so long options wrap and textHeight can grow with them.
    answer->setNumberOfLines(0);
    optionImg = roundView->add<ui::ImageView>("optionImg");
    applyShadow(*roundView);
}

double RuvoQuizAnswerCell::boxWidth() const
{
    return std::max(0.0, bounds().width() - 2 * kOptionMargin);
}

double RuvoQuizAnswerCell::textHeight() const
{
    // Measured at the width layoutSubviews gives the label; with another width the text could wrap
    // differently and be cut off.
    return answer->sizeThatFits({ optionTextWidth(boxWidth()), std::numeric_limits<double>::max() }).height;
}

double RuvoQuizAnswerCell::boxHeight() const
{
    // Text 22 high needs 46 and gets the minimum of 50; text 40 high gets 64.
    return std::max(kOptionMinHeight, textHeight() + 2 * kOptionPadding);
}

graphics::Size RuvoQuizAnswerCell::intrinsicContentSize() const
{
    return { bounds().width(), boxHeight() + 2 * kOptionGap };
}

void RuvoQuizAnswerCell::layoutSubviews()
{
    const double width = boxWidth();
    const double box = boxHeight();
    roundView->setFrame({ kOptionMargin, kOptionGap, width, box });
    // The band and the label inside it start at 0, 0 because frames are relative to the parent
    // view, not to the cell.
    connectedView->setFrame({ 0, 0, kOptionKeyWidth, box });
    serialnum->setFrame({ 0, 0, kOptionKeyWidth, box });
    optionImg->setFrame({ width - kOptionInset - kOptionMarkSide, (box - kOptionMarkSide) / 2, kOptionMarkSide, kOptionMarkSide });
    const double text = textHeight();
    // In a box 288 wide the text runs from 62 to 240 and the mark starts at 252, one inset further
    // on.
    answer->setFrame({ kOptionKeyWidth + kOptionInset, (box - text) / 2, optionTextWidth(width), text });
}

void RuvoQuizAnswerCell::applyShadow(ui::View& roundView)
{
    auto& layer = roundView.layer();
    layer.cornerRadius = 25;
    // 10, not 1: the opacity the design ships with.
    layer.shadowOpacity = 10.0;
    layer.shadowOffset = { 0, 0 };
    layer.shadowRadius = 10;
    layer.shadowColor = RuvoUtility::colorFromHex("#ecedea");
    layer.masksToBounds = false;
}

} // namespace ruvo
