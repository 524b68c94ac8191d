#include "bonanza/ContestLeaderboardCell.h"

#include "bonanza/BonanzaShadow.h"
#include "core/widgets/HeaderPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace ruvo {

void ContestLeaderboardCell::awakeFromNib()
{
    leaderboardView = add("leaderboardView", { 16, 8, 343, 120 });
    leaderboardView->setBackgroundColor(graphics::Color::white());
    rank = leaderboardView->add<ui::Label>("rank", { 16, 16, 180, 24 });
    score = leaderboardView->add<ui::Label>("score", { 196, 16, 131, 24 });
    score->setTextAlignment(graphics::TextAlignment::Right);
    message = leaderboardView->add<ui::Label>("message", { 16, 16, 311, 24 });
    message->setText("Take part to get your rank");
    message->setTextAlignment(graphics::TextAlignment::Center);
    leaderboard = leaderboardView->add<ui::Button>("leaderboard", { 0, 70, 343, 50 });
    leaderboard->setTitleColor(graphics::Color::white());

    leaderboardView->layer().cornerRadius = 10;
    BonanzaShadow::apply(*leaderboardView, 0.7, { 0, 1 }, 1);
    HeaderPanel::shape(*leaderboard);
    HeaderPanel::paint(*leaderboard);
}

graphics::Size ContestLeaderboardCell::intrinsicContentSize() const
{
    return { bounds().width(), 136 };
}

} // namespace ruvo
