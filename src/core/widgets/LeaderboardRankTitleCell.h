#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

#include <array>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// The column titles of a leaderboard list, above its rows; nothing to fill.
class LeaderboardRankTitleCell : public ui::TableViewCell {
public:
    // Builds what the interface file shows.
    void awakeFromNib() override;

    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    std::array<std::shared_ptr<ui::Label>, 4> m_titles;
};

} // namespace ruvo
