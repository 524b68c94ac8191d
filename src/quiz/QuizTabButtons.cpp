/*
 * Creates the two tabs with their underline and places them in a cell. add fills the caller's
 * three pointers, and layOut takes the same views back on each layout pass. Both are told which
 * tab is marked and nothing remembers it, so a caller has to pass the same value to both, or the
 * line and the coloured title would part.
 */
#include "quiz/QuizTabButtons.h"

#include "core/RuvoUtility.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kTabMargin = 16;

} // namespace

void QuizTabButtons::add(ui::View& cell, Marked marked, std::shared_ptr<ui::Button>& prizeBtn,
    std::shared_ptr<ui::Button>& leaderboardBtn, std::shared_ptr<ui::View>& underlineView)
{
    prizeBtn = cell.add<ui::Button>("prizeBtn");
    prizeBtn->setTitle("Prize");
    leaderboardBtn = cell.add<ui::Button>("leaderboardBtn");
    leaderboardBtn->setTitle("Leaderboard");
    for (const auto& tab : { prizeBtn, leaderboardBtn }) {
        tab->setTitleColor(graphics::Color::black());
        tab->titleLabel()->setFont(graphics::Font::named("Avenir Medium", 16));
    }

    const auto& markedTab = marked == Marked::Prize ? prizeBtn : leaderboardBtn;
    const auto primary = RuvoUtility::primaryColor();
    // Has to follow the loop, which paints both titles black.
    markedTab->setTitleColor(primary);
    underlineView = cell.add("underlineView");
    underlineView->setBackgroundColor(primary);
}

void QuizTabButtons::layOut(const ui::View& cell, double top, Marked marked, ui::Button& prizeBtn,
    ui::Button& leaderboardBtn, ui::View& underlineView)
{
    // A cell 320 wide gives (320 - 32) / 2 = 144 for each tab, placed at x 16 and 160.
    const double tabWidth = std::max(0.0, cell.bounds().width() - 2 * kTabMargin) / 2;
    prizeBtn.setFrame({ kTabMargin, top, tabWidth, kHeight });
    leaderboardBtn.setFrame({ kTabMargin + tabWidth, top, tabWidth, kHeight });
    // Read after both frames are set, so the line takes the marked tab's new position and width.
    const auto tabFrame = (marked == Marked::Prize ? prizeBtn : leaderboardBtn).frame();
    underlineView.setFrame({ tabFrame.x(), top + kHeight, tabFrame.width(), kLineHeight });
}

} // namespace ruvo
