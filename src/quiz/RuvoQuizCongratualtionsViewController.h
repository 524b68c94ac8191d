#pragma once

#include <ruvo/platform/ui/ViewController.h>

#include <cstdint>
#include <string>

namespace ruvo::ui {
class Button;
class Label;
class LayoutConstraint;
}

namespace ruvo {

// The end of a quiz: the quiz score, the time bonus and their total, under a
// heading for a quiz completed or one whose time ran out. The question screen
// hands it its three values and pushes it; it loads nothing.
class RuvoQuizCongratualtionsViewController : public ui::ViewController {
public:
    // Posted when the leaderboard button has popped back to a quiz home; the
    // sender is that home as a ui::ViewController*, or null when the stack
    // holds none.
    static constexpr const char* kNotificationName = "NotificationIdentifier";

    std::shared_ptr<ui::Label> score;
    std::shared_ptr<ui::Label> bonus;
    std::shared_ptr<ui::Label> totalScore;
    std::shared_ptr<ui::Label> titleTxt;
    std::shared_ptr<ui::View> bgView;
    // The picture of a completed quiz, and that of a quiz out of time.
    std::shared_ptr<ui::View> mainImg;
    std::shared_ptr<ui::View> timerView;
    std::shared_ptr<ui::Button> leaderboardBtn;
    std::shared_ptr<ui::Button> backBtn;
    // The space above the heading: 25 under the main picture, else 0.
    std::shared_ptr<ui::LayoutConstraint> adjustHeight;

    std::int64_t getCorrectScore = 0;
    std::int64_t getCorrectBonus = 0;
    // "Normal" after answers were sent; anything else reads as time out ("Timer").
    std::string checkScreen;

    // Back to the first quiz home from the root, animated, which is then told
    // to show the results; with no home in the stack nothing is popped, and
    // the notification goes all the same.
    void leaderboardAction();
    // Back to the first quiz list from the root, animated; without one, to
    // the screen under the question screen this result covers; without
    // that, to the root.
    void backAction();

protected:
    void loadView() override;
    void viewDidLoad() override;
};

} // namespace ruvo
