#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

struct RuvoTournamentData;

// The header of a tournament's prize bands: the share of players who win.
class GameTournamentPrizesCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::View> viewBG;
    std::shared_ptr<ui::Label> winnersPercent;
    std::shared_ptr<ui::ImageView> trophy;
    std::shared_ptr<ui::Label> topTitle;

    // Builds the outlets, as the interface file would; corners of radius 5,
    // clipped; viewBG "#ECECEC".
    void awakeFromNib() override;
    // Hidden for a tournament without prizes (or none at all); otherwise
    // shown, winnersPercent "<winner_percent>% Winners".
    void fill(const RuvoTournamentData* tournament);

    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
};

} // namespace ruvo
