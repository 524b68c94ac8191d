#pragma once

#include <initializer_list>
#include <memory>
#include <string>

namespace ruvo::ui {
class Button;
class Label;
class View;
}

namespace ruvo {

// The row under the status bar of the quiz screens' header panels: text
// buttons at its two ends, each as wide as its title, and a title centred on
// the panel between them. Main thread.
class QuizHeaderBar {
public:
    QuizHeaderBar() = delete;

    // The row's height below the status bar.
    static constexpr double kHeight = 56;

    // A button of the row: its title in white, on one line.
    static std::shared_ptr<ui::Button> addButton(ui::View& panel, std::string name, std::string title);
    // The row's title: one line, white, centred; it truncates when the
    // buttons leave it too little room.
    static std::shared_ptr<ui::Label> addTitle(ui::View& panel, std::string name);

    // Places the row `top` points down the panel: the leading buttons from
    // the left edge rightwards, the trailing ones from the right edge
    // leftwards, and the title in the room between them, equally wide on
    // both sides of the panel's middle. Buttons are as wide as their titles;
    // leading ones that would reach the trailing ones are cut to the room
    // left, so that a long title (a quiz's name) ends short of them.
    static void layOut(ui::View& panel, double top, std::initializer_list<ui::Button*> leading, ui::Label* title,
        std::initializer_list<ui::Button*> trailing);
};

} // namespace ruvo
