/*
 * Builds a white card with one line of text above a full-width button, and places them for the
 * row's width. awakeFromNib makes the views, styles them and forces a first layout. layoutSubviews
 * works from the outside in: the card from the row, then the text line and the button from the
 * card.
 */
#include "bonanza/ContestLeaderboardCell.h"

#include "bonanza/BonanzaShadow.h"
#include "core/widgets/HeaderPanel.h"
#include "core/widgets/RowFit.h"

#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kStandingSide = 16;
constexpr double kStandingCardHeight = 120;
constexpr double kStandingButtonHeight = 50;
constexpr double kStandingLabelHeight = 24;
constexpr double kStandingGap = 8;

} // namespace

void ContestLeaderboardCell::awakeFromNib()
{
    leaderboardView = add("leaderboardView", { kStandingSide, 8, 358, kStandingCardHeight });
    leaderboardView->setBackgroundColor(graphics::Color::white());
    rank = leaderboardView->add<ui::Label>("rank");
    score = leaderboardView->add<ui::Label>("score");
    score->setTextAlignment(graphics::TextAlignment::Right);
    message = leaderboardView->add<ui::Label>("message");
    message->setText("Take part to get your rank");
    message->setTextAlignment(graphics::TextAlignment::Center);
    leaderboard = leaderboardView->add<ui::Button>("leaderboard");
    leaderboard->setTitleColor(graphics::Color::white());
    leaderboard->titleLabel()->setFont(graphics::Font::boldSystem(16));

    leaderboardView->layer().cornerRadius = 10;
    BonanzaShadow::apply(*leaderboardView, 0.7, { 0, 1 }, 1);
    // Shape and paint apply to the button alone; the card has its own corner radius and shadow
    // above.
    HeaderPanel::shape(*leaderboard);
    HeaderPanel::paint(*leaderboard);
    // As the interface file lays the row out, until the list gives it its width.
    setFrame({ 0, 0, 390, intrinsicContentSize().height });
    layoutIfNeeded();
}

graphics::Size ContestLeaderboardCell::intrinsicContentSize() const
{
    // 120 for the card and 8 above and below it make 136, matching the card's y of 8 in
    // layoutSubviews.
    return { bounds().width(), kStandingCardHeight + 2 * 8 };
}

void ContestLeaderboardCell::layoutSubviews()
{
    const double width = std::max(0.0, bounds().width() - 2 * kStandingSide);
    leaderboardView->setFrame({ kStandingSide, 8, width, kStandingCardHeight });
    // The standing in the middle of what the button leaves.
    const double y = (kStandingCardHeight - kStandingButtonHeight - kStandingLabelHeight) / 2;
    // A row of 390 gives a card of 358 and an inner width of 326; both stop at 0 when the row is
    // too narrow.
    const double inner = std::max(0.0, width - 2 * kStandingSide);
    // The rank and the score share the line by what each needs.
    const auto texts = RowFit::split(inner, kStandingGap, rank->sizeThatFits({}).width, score->sizeThatFits({}).width);
    rank->setFrame({ kStandingSide, y, texts.leading, kStandingLabelHeight });
    // Placed from the right: its trailing edge falls on 16 + inner whatever width the split gives
    // it.
    score->setFrame({ kStandingSide + inner - texts.trailing, y, texts.trailing, kStandingLabelHeight });
    // Takes the same line as the rank and the score, at full width. The cell hides none of the
    // three, so whoever fills it must choose which to show.
    message->setFrame({ kStandingSide, y, inner, kStandingLabelHeight });
    leaderboard->setFrame({ 0, kStandingCardHeight - kStandingButtonHeight, width, kStandingButtonHeight });
}

} // namespace ruvo
