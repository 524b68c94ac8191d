#pragma once

#include <ruvo/platform/graphics/AttributedString.h>
#include <ruvo/platform/graphics/Color.h>
#include <ruvo/platform/graphics/Font.h>
#include <ruvo/platform/graphics/Geometry.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>

namespace ruvo::ui {
class Button;
class Label;
class View;
}

namespace ruvo {

// The bar under the status bar at the top of a screen: the back button at its
// leading end, text buttons at its trailing end and the title in the room
// between them. A Style holds what differs between the families of screens;
// the screens keep the views as their own outlets, on the parent they choose
// (the header panel or the screen's view). Main thread.
class HeaderBar {
public:
    HeaderBar() = delete;

    // A back button as wide as its content.
    static constexpr double kFitted = 0;
    // A back button across the bar up to its trailing buttons, its content at
    // its leading end: the arrow and the screen's title in one button.
    static constexpr double kAcross = std::numeric_limits<double>::infinity();

    struct Style {
        // Under the status bar; the buttons, 44 high, are centred in it.
        double height = 56;
        // From the parent's sides to the outer buttons, and from the buttons to the title.
        double edge = 8;
        double titleGap = 8;
        // The buttons' titles, and the room around a button's content.
        graphics::Font buttonFont = graphics::Font::system(15);
        graphics::EdgeInsets buttonInsets {};
        // The titles of the buttons and the bar's title.
        graphics::Color color = graphics::Color::white();
        // The back button: its title, the back arrow before it, and its width
        // (kFitted, kAcross or a number of points).
        std::string backTitle = "Back";
        bool backArrow = false;
        double backWidth = kFitted;
        graphics::Font titleFont = graphics::Font::boldSystem(18);
        graphics::TextAlignment titleAlignment = graphics::TextAlignment::Center;
    };

    // The families. The quiz screens: text buttons in Avenir, as wide as
    // their titles, and a centred title.
    static Style quizBar();
    // The referral screens: semibold text buttons, no title.
    static Style referralBar();
    // The wallet screens, and the offers and rewards pages' back: a chevron,
    // the title beside it.
    static Style walletBar();
    // The stamps page: a chevron and a centred title.
    static Style stampsBar();
    // The bonanza screens and the games history: the arrow and the screen's
    // title in one back button across the bar.
    static Style contestBar();
    // The games list: as the contest bar, in a shorter bar.
    static Style gamesListBar();
    // The tournament detail: the arrow alone, the title centred.
    static Style tournamentBar();
    // The offer detail screens and the quiz web page: "Back" in the corner.
    static Style offerDetailBar();
    // The custom invite page: "Back" and the title on the white page.
    static Style inviteBar();

    // The back button, titled as the style says.
    static std::shared_ptr<ui::Button> addBack(ui::View& parent, const Style& style, std::string name = "backBtn");
    // A text button for the bar's trailing end.
    static std::shared_ptr<ui::Button> addButton(ui::View& parent, const Style& style, std::string name, std::string title);
    // The bar's title: one line; it truncates when the buttons leave it too little room.
    static std::shared_ptr<ui::Label> addTitle(ui::View& parent, const Style& style, std::string name, std::string text = {});
    // The bar's title as a button's, for the screens whose title is one.
    static std::shared_ptr<ui::Button> addTitleButton(ui::View& parent, const Style& style, std::string name, std::string text);

    // Places the bar under the status bar: the back button from the leading
    // edge, the trailing buttons from the trailing edge leftwards (each as
    // wide as its title) and the title in the room between them, equally
    // wide on both sides of the parent's middle. `trailingRoom` points at the
    // trailing end stay free for the screen's own controls. A back button
    // that would reach the trailing buttons is cut to the room left, so that
    // a long title (a quiz's name) ends short of them.
    static void layOut(ui::View& parent, const Style& style, ui::Button& back, ui::View* title,
        std::initializer_list<ui::Button*> trailing = {}, double trailingRoom = 0);
};

} // namespace ruvo
