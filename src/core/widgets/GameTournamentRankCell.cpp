#include "core/widgets/GameTournamentRankCell.h"

#include "core/RuvoUtility.h"
#include "core/models/RuvoTournamentPrize.h"
#include "platform/ui/Label.h"

namespace ruvo {

void GameTournamentRankCell::awakeFromNib()
{
    rank = add<ui::Label>("rank", { 16, 10, 200, 24 });
    prizeWon = add<ui::Label>("prizeWon", { 230, 10, 144, 24 });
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

} // namespace ruvo
