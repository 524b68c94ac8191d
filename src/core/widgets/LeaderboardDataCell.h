#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

#include <array>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

struct RuvoLeaderboard;

// One entry of a leaderboard list: rank, player, score and prize.
class LeaderboardDataCell : public ui::TableViewCell {
public:
    // Builds the outlets, as the interface file would.
    void awakeFromNib() override;

    std::shared_ptr<ui::Label> rank;
    std::shared_ptr<ui::Label> player;
    std::shared_ptr<ui::Label> score;
    std::shared_ptr<ui::Label> prize;
    std::shared_ptr<ui::View> bgView;

    // Shows the entry (none: every label empty); an absent figure is an
    // empty text, the prize "<prize> <prize type>". The user's own entry is
    // white on the primary colour, any other "#323232" on white: set on every
    // filling, since a reused cell keeps its last colours.
    void fill(const RuvoLeaderboard* entry, bool ownEntry);

    // Where the rank, player, score and prize columns of a list `width`
    // wide lie, each a label's frame in a row of one line: the column
    // titles above the rows take the same.
    static std::array<graphics::Rect, 4> columns(double width);
    // A row of one line; a longer name or prize wraps and makes it taller.
    static constexpr double kRowHeight = 44;

    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    // The columns of this row: those of the list, a rank or score longer than
    // its column widened into the player's.
    std::array<graphics::Rect, 4> rowColumns(double width) const;
    // How tall each column's label is with its text, in frames of these widths.
    std::array<double, 4> labelHeights(const std::array<graphics::Rect, 4>& frames) const;
};

} // namespace ruvo
