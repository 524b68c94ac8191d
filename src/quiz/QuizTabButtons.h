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

    // The tabs' height, and the line's under them.
    static constexpr double kHeight = 44;
    static constexpr double kLineHeight = 2;

    static void add(ui::View& cell, Marked marked, std::shared_ptr<ui::Button>& prizeBtn,
        std::shared_ptr<ui::Button>& leaderboardBtn, std::shared_ptr<ui::View>& underlineView);
    // The two tabs share the cell's width within its margins, `top` points
    // down; the line lies under the marked one.
    static void layOut(const ui::View& cell, double top, Marked marked, ui::Button& prizeBtn,
        ui::Button& leaderboardBtn, ui::View& underlineView);
};

} // namespace ruvo
