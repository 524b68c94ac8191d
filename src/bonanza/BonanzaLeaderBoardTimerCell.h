#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

namespace ruvo::ui {
class ImageView;
class Label;
}

namespace ruvo {

class BonanzaClockCaption;
struct BonanzaClock;

// The leaderboard's first row: the number of players and the clock counting
// down to the contest's end, which the screen writes at each tick.
class BonanzaLeaderBoardTimerCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::View> timerView;
    std::shared_ptr<ui::Label> totalUser;
    std::shared_ptr<ui::Label> timerValue;
    std::shared_ptr<BonanzaClockCaption> timerTime;
    std::shared_ptr<ui::ImageView> timerImg;

    // The outlets; the clock's panel with a shadow, the clock picture in the
    // primary colour as it is now.
    void awakeFromNib() override;
    // The clock before its first tick: "--:--" without captions.
    void showNoClock();
    // The clock's value, each caption word under its field.
    void showClock(const BonanzaClock& clock);
    graphics::Size intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<ui::Label> m_playersCaption;
};

} // namespace ruvo
