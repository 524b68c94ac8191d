#include "quiz/RuvoQuizWinnerCell.h"

#include "platform/ui/Label.h"
#include "quiz/RuvoQuizLeaderboardDataModel.h"

namespace ruvo {

void RuvoQuizWinnerCell::awakeFromNib()
{
    topTitle = add<ui::Label>("topTitle", { 16, 8, 358, 28 });
    topTitle->setText("Top Winners");
    topTitle->setFont(graphics::Font::named("Avenir Medium", 18));
    topTitle->setTextAlignment(graphics::TextAlignment::Center);
    // Second on the left, first raised in the middle, third on the right.
    auto place = [this](const char* name, double x, double y) {
        auto label = add<ui::Label>(name, { x, y, 118, 24 });
        label->setFont(graphics::Font::named("Avenir Medium", 14));
        label->setTextAlignment(graphics::TextAlignment::Center);
        return label;
    };
    secondPlace = place("secondPlace", 16, 120);
    firstPlace = place("firstPlace", 136, 96);
    thirdPlace = place("thirdPlace", 256, 128);
}

void RuvoQuizWinnerCell::showTopThree(const std::vector<RuvoQuizLeaderboardDataModel>& entries)
{
    if (entries.size() < 3)
        return;
    firstPlace->setText(entries[0].userName);
    secondPlace->setText(entries[1].userName);
    thirdPlace->setText(entries[2].userName);
}

graphics::Size RuvoQuizWinnerCell::intrinsicContentSize() const
{
    constexpr double kPodiumHeight = 160;
    return { bounds().width(), kPodiumHeight };
}

} // namespace ruvo
