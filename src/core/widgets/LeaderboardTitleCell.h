#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

// The title row of a leaderboard list: a heading of its own, nothing to fill.
class LeaderboardTitleCell : public ui::TableViewCell {
public:
    // Builds what the interface file shows.
    void awakeFromNib() override;

    graphics::Size intrinsicContentSize() const override;

protected:
    // The heading centred across the row.
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::Label> m_heading;
};

} // namespace ruvo
