#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

#include <vector>

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

// What the games history's tournament rows share: a card with the game's
// thumbnail, title and time span over a line of figures, each under a
// caption of its own: the total prize, the entry fee and the user's rank.
// The screen fills them.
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
    // The white card the outlets lie on, clear of the next row's.
    const std::shared_ptr<ui::View>& card() const { return m_card; }
    // A caption and its value label below it, in the next column of the figures.
    std::shared_ptr<ui::Label> addFigure(const std::string& name, const std::string& caption);
    void layoutSubviews() override;

private:
    // The card and the outlets on it, the row `width` wide.
    void placeOutlets(double width);

    struct Figure {
        std::shared_ptr<ui::Label> caption;
        std::shared_ptr<ui::Label> value;
    };
    std::shared_ptr<ui::View> m_card;
    std::vector<Figure> m_figures;
};

} // namespace ruvo
