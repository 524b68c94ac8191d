#include "core/widgets/GameTournamentRankCell.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoTournamentPrize.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kBandMargin = 16;
constexpr double kBandHeight = 44;
constexpr double kBandLabelHeight = 24;

} // namespace

void GameTournamentRankCell::awakeFromNib()
{
    rank = add<ui::Label>("rank", { kBandMargin, 10, 163, kBandLabelHeight });
    prizeWon = add<ui::Label>("prizeWon", { 195, 10, 163, kBandLabelHeight });
    prizeWon->setTextAlignment(graphics::TextAlignment::Right);
    for (const auto& label : { rank, prizeWon })
        label->setFont(graphics::Font::named("Avenir", 15));
}

void GameTournamentRankCell::fill(const RuvoTournamentPrize& band)
{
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
    const double half = std::max(0.0, bounds().width() / 2 - kBandMargin);
    const double y = (bounds().height() - kBandLabelHeight) / 2;
    rank->setFrame({ kBandMargin, y, half, kBandLabelHeight });
    prizeWon->setFrame({ bounds().width() / 2, y, half, kBandLabelHeight });
}

} // namespace ruvo
