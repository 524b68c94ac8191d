#include "quiz/QuizTabButtons.h"

#include "core/RuvoUtility.h"
#include "platform/ui/Button.h"

#include <ruvo/Ruvo.h>

namespace ruvo {

namespace {

constexpr double kTabWidth = 179;
constexpr double kTabHeight = 40;

} // namespace

void QuizTabButtons::add(ui::View& cell, double top, Marked marked, std::shared_ptr<ui::Button>& prizeBtn,
    std::shared_ptr<ui::Button>& leaderboardBtn, std::shared_ptr<ui::View>& underlineView)
{
    prizeBtn = cell.add<ui::Button>("prizeBtn", { 16, top, kTabWidth, kTabHeight });
    prizeBtn->setTitle("Prize");
    leaderboardBtn = cell.add<ui::Button>("leaderboardBtn", { 16 + kTabWidth, top, kTabWidth, kTabHeight });
    leaderboardBtn->setTitle("Leaderboard");
    for (const auto& tab : { prizeBtn, leaderboardBtn })
        tab->setTitleColor(graphics::Color::black());

    const auto& markedTab = marked == Marked::Prize ? prizeBtn : leaderboardBtn;
    const auto primary = RuvoUtility::primaryColor();
    markedTab->setTitleColor(primary);
    const auto tabFrame = markedTab->frame();
    underlineView = cell.add("underlineView", { tabFrame.origin.x, top + kTabHeight, tabFrame.size.width, 2 });
    underlineView->setBackgroundColor(primary);
}

} // namespace ruvo
