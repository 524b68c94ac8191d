/*
 * Lays out a wallet balance card: icon, balance and message on top, two totals below, two buttons
 * at the foot. `awakeFromNib` creates the views and must run before any layout. `layoutFor`
 * computes every frame from a width and the current texts without moving anything;
 * `intrinsicContentSize` takes the height from it and `layoutSubviews` applies it, so for the same
 * width and texts the two agree.
 */
#include "wallet/RuvoWalletBalanceCell.h"

#include "core/RuvoUtility.h"
#include "core/widgets/ScreenStyle.h"
#include "wallet/WalletScreenStyle.h"

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kBalanceCardMargin = 16;
constexpr double kBalanceCardPadding = 16;
constexpr double kBalanceIcon = 44;
constexpr double kBalanceButtonHeight = 44;
constexpr double kBalanceColumnGap = 12;

} // namespace

void RuvoWalletBalanceCell::awakeFromNib()
{
    // Lets what is behind the cell show through in the margins beside the card.
    setBackgroundColor(graphics::Color::clear());
    // The card behind the texts and buttons, which lie on the cell so that a
    // new text lays the card out again.
    bgView = add("bgView");
    WalletScreenStyle::raise(*bgView);
    bgView->setClipsToBounds(false);
    rewardImg = add<ui::ImageView>("rewardImg", { 0, 0, kBalanceIcon, kBalanceIcon });
    balance = add<ui::Label>("balance");
    balance->setFont(graphics::Font::boldSystem(22));
    walletMessage = add<ui::Label>("walletMessage");
    walletMessage->setNumberOfLines(0);
    walletMessage->setFont(graphics::Font::system(15));
    walletMessage->setTextColor(ScreenStyle::secondaryText());
    // Both captions get one font and colour here, which lets `layoutFor` measure one of them for
    // the pair.
    auto caption = [this](const char* name, const char* text) {
        auto label = add<ui::Label>(name);
        label->setText(text);
        label->setFont(graphics::Font::system(13));
        label->setTextColor(ScreenStyle::secondaryText());
        return label;
    };
    m_earnedCaption = caption("earnedHdng", "Total earned");
    m_redeemedCaption = caption("redeemedHdng", "Total redeemed");
    earned = add<ui::Label>("earned");
    redeemed = add<ui::Label>("redeemed");
    for (const auto& amount : { earned, redeemed })
        amount->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    redeem = add<ui::Button>("redeem");
    redeem->setTitle("Redeem");
    WalletScreenStyle::styleFilledButton(*redeem);
    redeem->layer().cornerRadius = 5;
    redeem->setClipsToBounds(true);
    redeem->setBackgroundColor(RuvoUtility::primaryColor());
    transactions = add<ui::Button>("transactions");
    transactions->setTitle("Transactions");
    transactions->setTitleColor(RuvoUtility::primaryColor());
    transactions->titleLabel()->setFont(graphics::Font::system(17, graphics::Font::Weight::Semibold));
    transactions->layer().cornerRadius = 5;
    transactions->layer().borderWidth = 1;
    transactions->layer().borderColor = RuvoUtility::primaryColor();
}

// At a width of 390, `left` is 32 and `inner` 326. The icon ends at 76, the texts run from 88 for
// 270, and each column is (326 - 12) / 2 = 157 wide, the second starting at 201 and ending at 358,
// level with the texts.
RuvoWalletBalanceCell::Layout RuvoWalletBalanceCell::layoutFor(double width) const
{
    // The icon beside the balance and the message; the two totals under
    // their captions; the two buttons side by side at the foot.
    Layout layout;
    const double left = kBalanceCardMargin + kBalanceCardPadding;
    // A cell not yet sized, or narrower than 64, would give a negative width; 0 keeps the frames
    // valid.
    const double inner = std::max(0.0, width - 2 * left);
    layout.icon = { left, kBalanceCardPadding, kBalanceIcon, kBalanceIcon };
    const double textLeft = layout.icon.maxX() + 12;
    const double textWidth = std::max(0.0, left + inner - textLeft);
    layout.balance = { textLeft, kBalanceCardPadding, textWidth, balance->sizeThatFits({ textWidth, 0 }).height };
    // An empty message takes no height, though the gap of 2 above it remains.
    const double messageHeight = walletMessage->text().empty() ? 0 : walletMessage->sizeThatFits({ textWidth, 0 }).height;
    layout.message = { textLeft, layout.balance.maxY() + 2, textWidth, messageHeight };
    const double column = std::max(0.0, (inner - kBalanceColumnGap) / 2);
    const double secondColumn = left + column + kBalanceColumnGap;
    // The totals start below whichever reaches lower. The icon ends at 60, so a balance 27 high
    // without a message (ending at 45) puts the captions at 76; a message 40 high ends at 85 and
    // moves them to 101.
    const double captionTop = std::max(layout.icon.maxY(), layout.message.maxY()) + 16;
    const double captionHeight = m_earnedCaption->sizeThatFits({ column, 0 }).height;
    layout.earnedCaption = { left, captionTop, column, captionHeight };
    layout.redeemedCaption = { secondColumn, captionTop, column, captionHeight };
    const double amountTop = captionTop + captionHeight + 2;
    // The taller amount sets the height for both, so the buttons below stay on one line.
    const double amountHeight = std::max(earned->sizeThatFits({ column, 0 }).height,
        redeemed->sizeThatFits({ column, 0 }).height);
    layout.earned = { left, amountTop, column, amountHeight };
    layout.redeemed = { secondColumn, amountTop, column, amountHeight };
    const double buttonTop = amountTop + amountHeight + 16;
    layout.redeem = { left, buttonTop, column, kBalanceButtonHeight };
    layout.transactions = { secondColumn, buttonTop, column, kBalanceButtonHeight };
    // The card starts at 0, so its bottom edge is also the height the cell needs.
    layout.card = { kBalanceCardMargin, 0, std::max(0.0, width - 2 * kBalanceCardMargin),
        buttonTop + kBalanceButtonHeight + kBalanceCardPadding };
    return layout;
}

// Until `awakeFromNib` has run there are no labels to measure, and the test of `bgView` keeps
// `layoutFor` from dereferencing null pointers. The height follows the present width, since a
// narrower cell can wrap the message onto more lines.
graphics::Size RuvoWalletBalanceCell::intrinsicContentSize() const
{
    return { -1, bgView ? layoutFor(bounds().width()).card.maxY() : -1 };
}

void RuvoWalletBalanceCell::layoutSubviews()
{
    // Computed once and shared by all the views, so the frames come from one measurement of the
    // texts. Unlike the size above, this has no test for missing views.
    const auto layout = layoutFor(bounds().width());
    bgView->setFrame(layout.card);
    rewardImg->setFrame(layout.icon);
    balance->setFrame(layout.balance);
    walletMessage->setFrame(layout.message);
    m_earnedCaption->setFrame(layout.earnedCaption);
    m_redeemedCaption->setFrame(layout.redeemedCaption);
    earned->setFrame(layout.earned);
    redeemed->setFrame(layout.redeemed);
    redeem->setFrame(layout.redeem);
    transactions->setFrame(layout.transactions);
}

} // namespace ruvo
