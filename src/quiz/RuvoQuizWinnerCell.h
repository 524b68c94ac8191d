#pragma once

#include <ruvo/platform/ui/TableViewCell.h>

#include <vector>

namespace ruvo::ui {
class Label;
}

namespace ruvo {

struct RuvoQuizLeaderboardDataModel;

// The podium of a leaderboard: its title (topTitle, "Top Winners") and the
// names of the first three. Other screens find the four labels by name.
class RuvoQuizWinnerCell : public ui::TableViewCell {
public:
    std::shared_ptr<ui::Label> topTitle;
    std::shared_ptr<ui::Label> firstPlace;
    std::shared_ptr<ui::Label> secondPlace;
    std::shared_ptr<ui::Label> thirdPlace;

    // Builds the title, the names and the podium's three steps under them.
    void awakeFromNib() override;

    // As tall as the podium, in a row that sizes itself.
    graphics::Size intrinsicContentSize() const override;

    // The user names of entries 0, 1 and 2; nothing changes for a list of
    // fewer than three. The title stays as the layout has it.
    void showTopThree(const std::vector<RuvoQuizLeaderboardDataModel>& entries);

protected:
    void layoutSubviews() override;

private:
    // A place of the podium: its step, the rank on the step, the name over it.
    struct Step {
        std::shared_ptr<ui::View> step;
        std::shared_ptr<ui::Label> rank;
        std::shared_ptr<ui::Label> name;
    };
    // Left to right: second, first, third.
    std::vector<Step> m_podium;
};

} // namespace ruvo
