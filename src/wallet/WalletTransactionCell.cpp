/*
 * Builds a transaction row's labels and works out their frames from the texts they hold. Both the
 * row's height and the placing of its views come from layoutFor, so the two agree for a given
 * width and texts. awakeFromNib has to run before a layout, since layoutFor reads the labels it
 * creates.
 */
#include "wallet/WalletTransactionCell.h"

#include "core/widgets/ScreenStyle.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kTransactionMargin = 16;
constexpr double kTransactionPadding = 12;
constexpr double kTransactionAmountWidth = 110;

} // namespace

void WalletTransactionCell::awakeFromNib()
{
    message = add<ui::Label>("message");
    message->setNumberOfLines(0);
    message->setFont(graphics::Font::system(17, graphics::Font::Weight::Medium));
    credit = add<ui::Label>("credit");
    dateLbl = add<ui::Label>("dateLbl");
    for (const auto& detail : { credit, dateLbl }) {
        detail->setFont(graphics::Font::system(14));
        detail->setTextColor(ScreenStyle::secondaryText());
    }
    points = add<ui::Label>("points");
    points->setNumberOfLines(0);
    points->setTextAlignment(graphics::TextAlignment::Right);
    points->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    m_separator = add("separator");
    m_separator->setBackgroundColor(graphics::Color::fromRGB(0xEC, 0xEC, 0xF0));
}

WalletTransactionCell::Layout WalletTransactionCell::layoutFor(double width) const
{
    // The description, reference and date down the leading side; the amount
    // at the trailing side of the first line; a hairline under the row. An
    // amount with its currency's label ("- 12500 Coins") widens its column up
    // to half the room, and wraps beyond it.
    Layout layout;
    const double room = std::max(0.0, width - 2 * kTransactionMargin - 12);
    // The column is at least 110 wide unless half the room is less. In a row 375 wide the room is
    // 331: an amount of 140 keeps its width and leaves 191 for the texts, while one of 200 is cut
    // to 165.5 and wraps. In a row 200 wide the room is 156, so even the minimum gives way to 78.
    const double amountWidth = std::min(std::max(kTransactionAmountWidth, points->intrinsicContentSize().width), room / 2);
    const double textWidth = room - amountWidth;
    layout.message = { kTransactionMargin, kTransactionPadding, textWidth,
        message->sizeThatFits({ textWidth, 0 }).height };
    layout.credit = { kTransactionMargin, layout.message.maxY() + 4, textWidth,
        credit->sizeThatFits({ textWidth, 0 }).height };
    layout.date = { kTransactionMargin, layout.credit.maxY() + 2, textWidth,
        dateLbl->sizeThatFits({ textWidth, 0 }).height };
    layout.points = { width - kTransactionMargin - amountWidth, kTransactionPadding, amountWidth,
        points->sizeThatFits({ amountWidth, 0 }).height };
    // The taller column sets the foot, since a wrapped amount can reach below the date.
    const double bottom = std::max(layout.date.maxY(), layout.points.maxY()) + kTransactionPadding;
    // Its lower edge is exactly the row's foot, which is why intrinsicContentSize can take its
    // maxY as the height.
    layout.separator = { kTransactionMargin, bottom - 1, std::max(0.0, width - 2 * kTransactionMargin), 1 };
    return layout;
}

graphics::Size WalletTransactionCell::intrinsicContentSize() const
{
    // Until awakeFromNib has made the labels the height is -1, like the width, because layoutFor
    // would dereference null pointers.
    return { -1, message ? layoutFor(bounds().width()).separator.maxY() : -1 };
}

void WalletTransactionCell::layoutSubviews()
{
    const auto layout = layoutFor(bounds().width());
    message->setFrame(layout.message);
    credit->setFrame(layout.credit);
    dateLbl->setFrame(layout.date);
    points->setFrame(layout.points);
    m_separator->setFrame(layout.separator);
}

} // namespace ruvo
