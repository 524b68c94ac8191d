#pragma once

#include <memory>

namespace ruvo::ui {
class Button;
class View;
}

namespace ruvo {

// The "Prize" and "Leaderboard" tab buttons of the quiz home's cells, side by
// side, and the line under the marked one. The marked tab's title and the
// line take the primary colour as it is when the cell is loaded; the other
// tab keeps the layout's colour.
class QuizTabButtons {
public:
    QuizTabButtons() = delete;

    enum class Marked { Prize, Leaderboard };

    static void add(ui::View& cell, double top, Marked marked, std::shared_ptr<ui::Button>& prizeBtn,
        std::shared_ptr<ui::Button>& leaderboardBtn, std::shared_ptr<ui::View>& underlineView);
};

} // namespace ruvo
