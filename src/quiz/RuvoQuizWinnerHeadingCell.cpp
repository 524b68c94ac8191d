/*
 * Lays out one leaderboard row of four labels, used for the column titles and for the entries
 * alike. awakeFromNib creates the labels and fills in the titles; showEntry replaces texts and
 * fonts when the row is to hold an entry. layoutSubviews measures the texts held at that moment to
 * set the column widths.
 */
#include "quiz/RuvoQuizWinnerHeadingCell.h"

#include "core/widgets/RowFit.h"
#include "quiz/RuvoQuizLeaderboardDataModel.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>
#include <array>
#include <string>

namespace ruvo {

void RuvoQuizWinnerHeadingCell::awakeFromNib()
{
    rank = add<ui::Label>("rank");
    userName = add<ui::Label>("userName");
    score = add<ui::Label>("score");
    prize = add<ui::Label>("prize");
    prize->setTextAlignment(graphics::TextAlignment::Right);
    showColumnTitles();
}

void RuvoQuizWinnerHeadingCell::layoutSubviews()
{
    // Rank, score and prize in columns of their own; the name takes the
    // rest, and gives a rank, score or prize longer than its column room.
    constexpr double kMargin = 16;
    constexpr double kGap = 4;
    constexpr double kRankWidth = 60;
    constexpr double kScoreWidth = 70;
    constexpr double kPrizeWidth = 76;
    const auto size = bounds().size;
    const double prizeX = size.width - kMargin - kPrizeWidth;
    const double scoreX = prizeX - kGap - kScoreWidth;
    const double nameX = kMargin + kRankWidth + kGap;
    // In a row 320 wide, prize starts at 228, score at 154 and name at 80, which leaves the name
    // 70. Below 250 nothing is left for it, and the max keeps its width from going negative.
    std::array<graphics::Rect, 4> frames { graphics::Rect { kMargin, 0, kRankWidth, size.height },
        graphics::Rect { nameX, 0, std::max(0.0, scoreX - kGap - nameX), size.height },
        graphics::Rect { scoreX, 0, kScoreWidth, size.height }, graphics::Rect { prizeX, 0, kPrizeWidth, size.height } };
    // Same order as frames: rank, name, score, prize. The name at index 1 asks for nothing, as it
    // is the column that yields.
    const std::array<double, 4> needs { rank->sizeThatFits({}).width, 0, score->sizeThatFits({}).width,
        prize->sizeThatFits({}).width };
    RowFit::widen(frames, needs, 1);
    rank->setFrame(frames[0]);
    userName->setFrame(frames[1]);
    score->setFrame(frames[2]);
    prize->setFrame(frames[3]);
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
    // The first pair sets the element type to label and std::string, so the numbers are converted
    // before they go in.
    for (const auto& [label, text] : { std::pair { rank, std::to_string(entry.rank) }, { userName, entry.userName },
             { score, std::to_string(entry.score) }, { prize, entry.prize } }) {
        label->setText(text);
        label->setFont(font);
    }
}

} // namespace ruvo
