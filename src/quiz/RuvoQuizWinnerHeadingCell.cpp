#include "quiz/RuvoQuizWinnerHeadingCell.h"

#include "platform/ui/Label.h"
#include "quiz/RuvoQuizLeaderboardDataModel.h"

#include <string>

namespace ruvo {

void RuvoQuizWinnerHeadingCell::awakeFromNib()
{
    rank = add<ui::Label>("rank", { 16, 0, 60, 44 });
    userName = add<ui::Label>("userName", { 80, 0, 140, 44 });
    score = add<ui::Label>("score", { 224, 0, 70, 44 });
    prize = add<ui::Label>("prize", { 298, 0, 76, 44 });
    prize->setTextAlignment(graphics::TextAlignment::Right);
    showColumnTitles();
}

void RuvoQuizWinnerHeadingCell::showColumnTitles()
{
    const auto font = graphics::Font::named("Avenir Medium", 15);
    for (const auto& [label, title] : { std::pair { rank, "Rank" }, { userName, "Name" }, { score, "Score" }, { prize, "Prize" } }) {
        label->setText(title);
        label->setFont(font);
    }
}

void RuvoQuizWinnerHeadingCell::showEntry(const RuvoQuizLeaderboardDataModel& entry)
{
    const auto font = graphics::Font::named("Avenir", 14);
    for (const auto& [label, text] : { std::pair { rank, std::to_string(entry.rank) }, { userName, entry.userName },
             { score, std::to_string(entry.score) }, { prize, entry.prize } }) {
        label->setText(text);
        label->setFont(font);
    }
}

} // namespace ruvo
