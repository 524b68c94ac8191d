#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

#include <vector>

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

// The card at the top of a tournament's detail: its banner, total prize,
// start and end, the players who joined and, for a user who joined, the
// user's own rank, which opens the leaderboard.
class GameDetailCardCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::ImageView> gameBannerImage;
    std::shared_ptr<ui::Label> tokens;
    std::shared_ptr<ui::Label> startTime;
    std::shared_ptr<ui::Label> endTime;
    std::shared_ptr<ui::Label> startDate;
    std::shared_ptr<ui::Label> endDate;
    std::shared_ptr<ui::Label> numberOfPlayersJoined;
    std::shared_ptr<ui::Label> yourRank;
    // The own rank's caption; its text is the interface file's.
    std::shared_ptr<ui::Label> yourRankTitle;

    // Builds the outlets, as the interface file would; a card of radius 5
    // with a dark gray shadow, not clipped (filling it clips it).
    void awakeFromNib() override;

    // As tall as what it shows: the own rank's line only while it shows.
    graphics::Size intrinsicContentSize() const override;

protected:
    // The banner across the top, the figures in two columns below it.
    void layoutSubviews() override;

private:
    // The outlets of a card `width` wide.
    void placeOutlets(double width);

    // The figures' captions, two a line: prize and players, start and end.
    std::vector<std::shared_ptr<ui::Label>> m_captions;
};

} // namespace ruvo
