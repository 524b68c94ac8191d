#pragma once

#include "platform/ui/TableViewCell.h"

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

// What the games history's tournament rows share: the game's thumbnail,
// title and time span, the total prize, the entry fee and the user's rank,
// each under a caption of its own. The screen fills them.
class TournamentHistoryCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::ImageView> gameBanner;
    std::shared_ptr<ui::Label> gameTitle;
    std::shared_ptr<ui::Label> dateAndTime;
    std::shared_ptr<ui::Label> totalPrize;
    std::shared_ptr<ui::Label> entryFee;
    std::shared_ptr<ui::Label> yourRank;

    // Builds the shared outlets, as the interface file would.
    void awakeFromNib() override;
    graphics::Size intrinsicContentSize() const override;

protected:
    // A caption and its value label below it, `x` points from the left.
    std::shared_ptr<ui::Label> addFigure(const std::string& name, const std::string& caption, double x);
};

} // namespace ruvo
