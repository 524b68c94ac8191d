#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

struct RuvoTournamentPrize;

// One prize band of a tournament: its ranks and what each wins.
class GameTournamentRankCell : public ui::TableViewCell {
public:
    // Builds the outlets, as the interface file would.
    void awakeFromNib() override;

    std::shared_ptr<ui::Label> rank;
    std::shared_ptr<ui::Label> prizeWon;

    // rank "Rank: 1" for a band of one rank, else "Rank: 4 to 10"; prizeWon
    // "<prize> <prize type>". An absent figure is an empty text.
    void fill(const RuvoTournamentPrize& band);

    graphics::Size intrinsicContentSize() const override;

protected:
    // The ranks on the left half, the prize on the right.
    void layoutSubviews() override;
};

} // namespace ruvo
