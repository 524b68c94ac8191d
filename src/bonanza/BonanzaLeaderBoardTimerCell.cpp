/*
 * Shows a player count beside a clock panel in a row of fixed height. awakeFromNib builds both
 * sides and ends in the no-clock state. Every clock text goes through showClock, the placeholder
 * included, so the value and its captions change together. layoutSubviews then keeps the panel at
 * the trailing edge and gives the count the rest.
 */
#include "bonanza/BonanzaLeaderBoardTimerCell.h"

#include "bonanza/BonanzaClock.h"
#include "bonanza/BonanzaClockCaption.h"
#include "bonanza/BonanzaShadow.h"
#include "core/widgets/IconPicture.h"
#include "core/widgets/TintedPicture.h"

#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kTimerRowHeight = 80;
constexpr double kTimerSide = 16;
// The clock's panel: its picture, then the clock over the captions of its fields.
constexpr double kClockPanelWidth = 216;
constexpr double kClockPanelHeight = 64;
constexpr double kClockTextX = 40;

} // namespace

void BonanzaLeaderBoardTimerCell::awakeFromNib()
{
    m_playersCaption = add<ui::Label>("playersCaption", { kTimerSide, 12, 120, 20 });
    m_playersCaption->setText("Players");
    m_playersCaption->setFont(graphics::Font::system(15));
    totalUser = add<ui::Label>("totalUser", { kTimerSide, 36, 120, 28 });
    totalUser->setFont(graphics::Font::boldSystem(20));
    timerView = add("timerView", { 142, 8, kClockPanelWidth, kClockPanelHeight });
    timerView->setBackgroundColor(graphics::Color::white());
    timerView->layer().cornerRadius = 5;
    timerImg = timerView->add<ui::ImageView>("timerImg", { 8, 20, 24, 24 });
    timerImg->setImage(IconPicture::clock());
    // 216 - 40 - 8 = 168: the text starts right of the picture and stops 8 short of the panel's
    // edge.
    const double textWidth = kClockPanelWidth - kClockTextX - 8;
    timerValue = timerView->add<ui::Label>("timerValue", { kClockTextX, 8, textWidth, 28 });
    timerValue->setFont(graphics::Font::boldSystem(20));
    // Across the whole panel: a caption word centred under a field may
    // reach left of the clock's text.
    timerTime = timerView->add<BonanzaClockCaption>("timerTime", { 0, 36, kClockPanelWidth, 20 });
    // Comes after both timerValue and timerTime are made, because showClock writes to the two of
    // them.
    showNoClock();

    BonanzaShadow::apply(*timerView, 0.4, { 0.3, 0.3 }, 0.7);
    TintedPicture::tintPrimary(*timerImg);
}

void BonanzaLeaderBoardTimerCell::showNoClock()
{
    showClock({ "--:--", "" });
}

void BonanzaLeaderBoardTimerCell::showClock(const BonanzaClock& clock)
{
    timerValue->setText(clock.value);
    // The value is set first: the captions are handed the label itself, so it must already hold
    // the new text.
    timerTime->show(clock.caption, *timerValue);
}

graphics::Size BonanzaLeaderBoardTimerCell::intrinsicContentSize() const
{
    return { bounds().width(), kTimerRowHeight };
}

void BonanzaLeaderBoardTimerCell::layoutSubviews()
{
    // The clock at the trailing edge, the players in what it leaves.
    const double width = bounds().width();
    // A width of 390 puts the clock at 390 - 16 - 216 = 158 and leaves the players 158 - 32 = 126.
    // At 200 the clock stays at 16, the panel narrows to 168 and the players get 0.
    const double clockX = std::max(kTimerSide, width - kTimerSide - kClockPanelWidth);
    timerView->setFrame({ clockX, 8, std::min(kClockPanelWidth, width - 2 * kTimerSide), kClockPanelHeight });
    const double playersWidth = std::max(0.0, clockX - 2 * kTimerSide);
    m_playersCaption->setFrame({ kTimerSide, 12, playersWidth, 20 });
    totalUser->setFrame({ kTimerSide, 36, playersWidth, 28 });
}

} // namespace ruvo
