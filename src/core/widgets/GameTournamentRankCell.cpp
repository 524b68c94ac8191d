/*
 * Shows a prize band as a row of fixed height, ranks at the left and prize at the right.
 * awakeFromNib makes the two labels and has to run before the other steps, which use them
 * unchecked. fill sets the texts, and layoutSubviews then shares the width by measuring those
 * texts, so the split depends on what was filled last.
 */
#include "core/widgets/GameTournamentRankCell.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoTournamentPrize.h"
#include "core/widgets/RowFit.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kBandMargin = 16;
constexpr double kBandHeight = 44;
constexpr double kBandLabelHeight = 24;
constexpr double kBandGap = 8;

} // namespace

void GameTournamentRankCell::awakeFromNib()
{
    rank = add<ui::Label>("rank", { kBandMargin, 10, 163, kBandLabelHeight });
    // The x and width are starting values for a row of about 390 points; layoutSubviews replaces
    // them.
    prizeWon = add<ui::Label>("prizeWon", { 195, 10, 163, kBandLabelHeight });
    prizeWon->setTextAlignment(graphics::TextAlignment::Right);
    for (const auto& label : { rank, prizeWon })
        label->setFont(graphics::Font::named("Avenir", 15));
}

void GameTournamentRankCell::fill(const RuvoTournamentPrize& band)
{
    // Compares the optionals, so two absent ends count as equal and take the short form.
    if (band.from_rank == band.to_rank)
        rank->setText("Rank: " + RuvoUtility::decimal(band.from_rank));
    else
        rank->setText("Rank: " + RuvoUtility::decimal(band.from_rank) + " to " + RuvoUtility::decimal(band.to_rank));
    prizeWon->setText(RuvoUtility::decimal(band.prize) + " " + band.prize_type.value_or(""));
}

graphics::Size GameTournamentRankCell::intrinsicContentSize() const
{
    return { bounds().width(), kBandHeight };
}

void GameTournamentRankCell::layoutSubviews()
{
    // The ranks and the prize share the row by what each needs: a long
    // range takes the room a short prize leaves, and the other way round.
    const double width = bounds().width();
    // In a row 390 wide the two share 390 - 2 * 16 = 358 points, with a gap of 8 asked for between
    // them.
    const auto texts = RowFit::split(std::max(0.0, width - 2 * kBandMargin), kBandGap, rank->sizeThatFits({}).width,
        prizeWon->sizeThatFits({}).width);
    // Centres the labels: (44 - 24) / 2 = 10, the same top that awakeFromNib gives them.
    const double y = (bounds().height() - kBandLabelHeight) / 2;
    rank->setFrame({ kBandMargin, y, texts.leading, kBandLabelHeight });
    // Placed from the right margin: a prize text given 100 points in a row of 390 starts at 390 -
    // 16 - 100 = 274.
    prizeWon->setFrame({ width - kBandMargin - texts.trailing, y, texts.trailing, kBandLabelHeight });
}

} // namespace ruvo
