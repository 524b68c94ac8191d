/*
 * Places the referral card's views by hand from frames that layoutFor computes. Both the height
 * reported for the row and the frames finally set come from that function, so the two agree for a
 * given width and text. awakeFromNib must run first, because it creates the labels that are
 * measured.
 */
#include "wallet/WalletReferralCell.h"

#include "core/RuvoUtility.h"
#include "core/widgets/ScreenStyle.h"
#include "wallet/WalletScreenStyle.h"

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

// The margin lies outside the card and the padding inside it, so the texts start 32 from the
// cell's edge.
constexpr double kReferralCardMargin = 16;
constexpr double kReferralCardPadding = 16;

} // namespace

void WalletReferralCell::awakeFromNib()
{
    setBackgroundColor(graphics::Color::clear());
    // The card behind the texts and the button, which lie on the cell so
    // that a new text lays the card out again.
    bgView = add("bgView");
    WalletScreenStyle::raise(*bgView);
    bgView->setClipsToBounds(false);
    referralTitle = add<ui::Label>("referralTitle");
    // The title may wrap over several lines; layoutFor then moves everything below it down.
    referralTitle->setNumberOfLines(0);
    referralTitle->setFont(graphics::Font::system(15));
    referralTitle->setTextColor(ScreenStyle::secondaryText());
    referralPoint = add<ui::Label>("referralPoint");
    referralPoint->setFont(graphics::Font::boldSystem(22));
    history = add<ui::Button>("history");
    history->setTitle("View history");
    history->setTitleColor(RuvoUtility::primaryColor());
    history->titleLabel()->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    history->setContentHorizontalAlignment(ui::Button::ContentHorizontalAlignment::Left);
}

WalletReferralCell::Layout WalletReferralCell::layoutFor(double width) const
{
    // The title over the amount, the history button under them.
    Layout layout;
    const double left = kReferralCardMargin + kReferralCardPadding;
    // At a width of 375 this leaves 311 for the texts; below 64 it stops at 0 instead of going
    // negative.
    const double inner = std::max(0.0, width - 2 * left);
    layout.title = { left, kReferralCardPadding, inner, referralTitle->sizeThatFits({ inner, 0 }).height };
    layout.point = { left, layout.title.maxY() + 4, inner, referralPoint->sizeThatFits({ inner, 0 }).height };
    layout.history = { left, layout.point.maxY() + 8, inner, 36 };
    // Computed last, since the card's height follows from the button's bottom. With a title 18
    // high and an amount 26 high, the button spans 72 to 108 and the card is 116 high.
    layout.card = { kReferralCardMargin, 0, std::max(0.0, width - 2 * kReferralCardMargin), layout.history.maxY() + 8 };
    return layout;
}

graphics::Size WalletReferralCell::intrinsicContentSize() const
{
    // The -1 stands for no size of its own. The height is -1 too until awakeFromNib has built the
    // views, because layoutFor would otherwise use labels that do not exist yet.
    return { -1, bgView ? layoutFor(bounds().width()).card.maxY() : -1 };
}

void WalletReferralCell::layoutSubviews()
{
    const auto layout = layoutFor(bounds().width());
    bgView->setFrame(layout.card);
    referralTitle->setFrame(layout.title);
    referralPoint->setFrame(layout.point);
    history->setFrame(layout.history);
}

} // namespace ruvo
