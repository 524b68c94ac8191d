/*
 * Shows the first three of a leaderboard on a podium, in a table row of fixed height. awakeFromNib
 * builds the views from one table of places and keeps them in m_podium; layoutSubviews then walks
 * both by the same index to place them. showTopThree only changes the name labels' texts, so
 * awakeFromNib has to run before it.
 */
#include "quiz/RuvoQuizWinnerCell.h"

#include "core/RuvoUtility.h"
#include "quiz/RuvoQuizLeaderboardDataModel.h"

#include <ruvo/platform/ui/Label.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr double kPodiumMargin = 16;
constexpr double kPodiumGap = 8;
constexpr double kPodiumNameHeight = 22;

// The podium's places, left to right: second, first, third.
struct PodiumPlace {
    const char* name;
    const char* step;
    const char* rank;
    double stepHeight;
};
// Rows are in screen order, not rank order, so the winner is row 1; the indexes in awakeFromNib
// depend on it.
constexpr PodiumPlace kPodiumPlaces[] = {
    { "secondPlace", "secondStep", "2", 44 },
    { "firstPlace", "firstStep", "1", 60 },
    { "thirdPlace", "thirdStep", "3", 32 },
};

} // namespace

void RuvoQuizWinnerCell::awakeFromNib()
{
    topTitle = add<ui::Label>("topTitle");
    topTitle->setText("Top Winners");
    topTitle->setFont(graphics::Font::named("Avenir Medium", 18));
    topTitle->setTextAlignment(graphics::TextAlignment::Center);
    // Each name stands on its step of the podium, in the primary colour as
    // it is when the cell is loaded.
    const auto primary = RuvoUtility::primaryColor();
    for (const auto& place : kPodiumPlaces) {
        auto step = add(place.step);
        step->setBackgroundColor(primary);
        step->layer().cornerRadius = 6;
        step->layer().maskedCorners = ui::Layer::kTopLeft | ui::Layer::kTopRight;
        auto rank = step->add<ui::Label>("rankLbl");
        rank->setText(place.rank);
        rank->setFont(graphics::Font::boldSystem(18));
        rank->setTextColor(graphics::Color::white());
        rank->setTextAlignment(graphics::TextAlignment::Center);
        auto name = add<ui::Label>(place.name);
        name->setFont(graphics::Font::named("Avenir Medium", 14));
        name->setTextAlignment(graphics::TextAlignment::Center);
        m_podium.push_back({ step, rank, name });
    }
    secondPlace = m_podium[0].name;
    firstPlace = m_podium[1].name;
    thirdPlace = m_podium[2].name;
}

void RuvoQuizWinnerCell::layoutSubviews()
{
    const auto size = bounds().size;
    const double width = std::max(0.0, size.width - 2 * kPodiumMargin);
    topTitle->setFrame({ kPodiumMargin, kPodiumGap, width, 28 });
    // Three columns; the steps stand on the row's bottom.
    const double column = std::max(0.0, (width - 2 * kPodiumGap) / 3);
    // In a row 348 wide, width is 316 and a column (316 - 16) / 3 = 100, so the columns start at
    // 16, 124 and 232 and the last ends at 332, on the margin.
    for (std::size_t i = 0; i < m_podium.size(); ++i) {
        const auto& place = m_podium[i];
        const double stepHeight = kPodiumPlaces[i].stepHeight;
        const double x = kPodiumMargin + static_cast<double>(i) * (column + kPodiumGap);
        const double stepTop = size.height - kPodiumGap - stepHeight;
        place.step->setFrame({ x, stepTop, column, stepHeight });
        // In the step's own coordinates, as the rank is its child.
        place.rank->setFrame({ 0, 0, column, std::min(stepHeight, 32.0) });
        place.name->setFrame({ x, stepTop - 4 - kPodiumNameHeight, column, kPodiumNameHeight });
    }
}

void RuvoQuizWinnerCell::showTopThree(const std::vector<RuvoQuizLeaderboardDataModel>& entries)
{
    if (entries.size() < 3)
        return;
    // Entries are taken in the order given, without a look at their ranks, so the caller passes
    // them best first.
    firstPlace->setText(entries[0].userName);
    secondPlace->setText(entries[1].userName);
    thirdPlace->setText(entries[2].userName);
}

graphics::Size RuvoQuizWinnerCell::intrinsicContentSize() const
{
    // At 160 the first step's top is 160 - 8 - 60 = 92 and its name starts at 92 - 4 - 22 = 66,
    // below the title's end at 36.
    constexpr double kPodiumHeight = 160;
    return { bounds().width(), kPodiumHeight };
}

} // namespace ruvo
