/*
 * Pins the exact text that describe() gives for a tree of views: one line for a view, indented two
 * spaces for each level, with attributes in a fixed order. Each test builds a tree, from a
 * controller's loadView, a window with a presented alert or a bare root view, and compares the
 * whole string. A change of wording, order or spacing in the description therefore fails here, and
 * the expected strings must change with it.
 */
#include "support/WindowHost.h"

#include <ruvo/platform/ui/ActivityIndicator.h>
#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Describe.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TableView.h>
#include <ruvo/platform/ui/TableViewCell.h>
#include <ruvo/platform/ui/TextField.h>
#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

// Gives each line of the expected text something different to show: text, font, colour, radius, a
// disabled button, a hidden panel, alpha, a missing image and a running spinner.
class DescribedLoginVC : public ui::ViewController {
protected:
    void loadView() override
    {
        // The base goes first, since the lines below style and fill the controller's view.
        ViewController::loadView();
        view()->setBackgroundColor(graphics::Color::white());
        auto title = view()->add<ui::Label>("titleLbl");
        // The quotes inside the text must come out escaped, so that the end of the quoted text
        // stays clear.
        title->setText("Welcome \"back\"");
        title->setFont(graphics::Font::named("Avenir Medium", 16));
        title->setTextColor(graphics::Color::fromRGB(0x33, 0x33, 0x33));
        title->setNumberOfLines(0);
        auto name = view()->add<ui::TextField>("nameFld");
        name->setPlaceholder("Name");
        auto login = view()->add<ui::Button>("loginBtn");
        login->setTitle("Log in");
        login->setTitleColor(graphics::Color::white());
        login->setBackgroundColor(graphics::Color::fromRGB(255, 0, 0));
        login->layer().cornerRadius = 10;
        login->setEnabled(false);
        // The hidden panel is expected as a single line, without emptyLbl: what lies under a
        // hidden view is left out.
        auto panel = view()->add("noDataView");
        panel->add<ui::Label>("emptyLbl")->setText("Nothing here");
        panel->setHidden(true);
        view()->add<ui::ImageView>("levelImg")->setAlpha(0.5);
        view()->add<ui::ActivityIndicator>("spinner")->startAnimating();
    }
};

} // namespace

TEST(Describe, SmallScreen)
{
    auto screen = std::make_shared<DescribedLoginVC>();
    screen->setTitle("Login");
    // Asking for the view is what runs loadView. The title was set on the controller, yet it is
    // printed on the line of its root view. The empty text field still prints its "" before the
    // placeholder.
    EXPECT_EQ(describe(*screen->view()),
        "View [DescribedLoginVC] bg=#FFFFFF title=\"Login\"\n"
        "  Label titleLbl \"Welcome \\\"back\\\"\" font=Avenir Medium 16 color=#333333 lines=0\n"
        "  TextField nameFld \"\" placeholder=\"Name\"\n"
        "  Button loginBtn \"Log in\" bg=#FF0000 radius=10 disabled color=#FFFFFF\n"
        "  View noDataView hidden\n"
        "  ImageView levelImg alpha=0.5 no image\n"
        "  ActivityIndicator spinner animating\n");
}

TEST(Describe, PresentedAlertShowsOverTheScreen)
{
    test::WindowHost host;
    auto alert = std::make_shared<ui::AlertController>("Alert", "Text has been copied.", ui::AlertController::Style::Alert);
    alert->addAction({ "OK", ui::AlertAction::Style::Default });
    // The dimming view is expected as a sibling after the navigation controller's view, so it lies
    // over the whole screen. Its colour has two more digits for alpha, 66, while opaque colours
    // are printed with six.
    host.root->present(alert, true);
    EXPECT_EQ(describe(*host.window),
        "Window\n"
        "  View [NavigationController]\n"
        "    View [ViewController] bg=#FFFFFF\n"
        "    NavigationBar\n"
        "  DimmingView bg=#00000066\n"
        "    AlertView [AlertController] bg=#F2F2F2 radius=14\n"
        "      Label titleLabel \"Alert\" font=System Semibold 17 centered lines=0\n"
        "      Label messageLabel \"Text has been copied.\" font=System 13 centered lines=0\n"
        "      Button actionButton \"OK\" color=#007AFF contentInsets=0,8,0,8\n");
}

TEST(Describe, SeparatorColourAccessoryAndTitleInsetsOnceSet)
{
    auto root = std::make_shared<ui::View>();
    auto list = root->add<ui::TableView>("quizView");
    auto row = root->add<ui::TableViewCell>("historyRow");
    auto back = root->add<ui::Button>("backBtn");
    back->setTitle("Quiz");
    // Nothing optional is set yet, so no separator, accessory or inset may show up.
    EXPECT_EQ(describe(*root),
        "View\n"
        "  TableView quizView\n"
        "  TableViewCell historyRow\n"
        "  Button backBtn \"Quiz\"\n");

    list->setSeparatorColor(graphics::Color::darkGray());
    row->setAccessoryType(ui::TableViewCell::AccessoryType::DisclosureIndicator);
    // Only the left inset changes. It is printed second, 0,5,0,0, after the top one.
    auto insets = back->titleEdgeInsets();
    insets.left = 5;
    back->setTitleEdgeInsets(insets);
    EXPECT_EQ(describe(*root),
        "View\n"
        "  TableView quizView separator=#555555\n"
        "  TableViewCell historyRow disclosure\n"
        "  Button backBtn \"Quiz\" titleInsets=0,5,0,0\n");
    // A clear separator is still a set one: it must be printed with alpha 00 and not be taken for
    // a colour never given.
    list->setSeparatorColor(graphics::Color::clear());
    EXPECT_NE(describe(*root).find("separator=#00000000"), std::string::npos);
}
