/*
 * Checks how controls deliver actions to their targets, how a button chooses its title and colour
 * for a state, and how a page control limits its current page. The control tests register members
 * of a recording struct with a button, send events by hand and compare the strings the struct
 * collected, so both the calls and their order count. The other tests change a control through its
 * setters and read the result back, for the button also from the label inside it.
 */
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/PageControl.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

// The handlers cover the shapes an action may have: no argument, a Button sender, and a
// PageControl sender that a Button cannot satisfy.
struct Screen {
    std::vector<std::string> calls;
    void backAction() { calls.push_back("back"); }
    void checkInAction(ui::Button& sender) { calls.push_back("checkIn " + std::to_string(sender.tag())); }
    void pageChanged(ui::PageControl&) { calls.push_back("page"); }
};

} // namespace

TEST(Control, SendsEachTargetActionOnce)
{
    auto screen = std::make_shared<Screen>();
    auto button = std::make_shared<ui::Button>();
    button->setTag(3);
    button->addTarget(screen, &Screen::backAction, ui::ControlEvent::TouchUpInside);
    // The same target, action and event again: the expected list holds "back" once, so the repeat
    // must not add a second call.
    button->addTarget(screen, &Screen::backAction, ui::ControlEvent::TouchUpInside);
    button->addTarget(screen, &Screen::checkInAction, ui::ControlEvent::TouchUpInside);
    button->addTarget(screen, &Screen::pageChanged, ui::ControlEvent::TouchUpInside); // the sender is no page control
    button->sendActions(ui::ControlEvent::TouchUpInside);
    // Nothing is registered for ValueChanged, so this must leave the list as it was.
    button->sendActions(ui::ControlEvent::ValueChanged);
    EXPECT_EQ(screen->calls, (std::vector<std::string> { "back", "checkIn 3" }));

    screen->calls.clear();
    // One removal is enough although the pair was added twice. The other action of the same target
    // stays registered.
    button->removeTarget(screen, &Screen::backAction, ui::ControlEvent::TouchUpInside);
    button->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(screen->calls, (std::vector<std::string> { "checkIn 3" }));
}

TEST(Control, HoldsTargetsWeakly)
{
    auto button = std::make_shared<ui::Button>();
    std::weak_ptr<Screen> weakScreen;
    {
        auto screen = std::make_shared<Screen>();
        button->addTarget(screen, &Screen::backAction, ui::ControlEvent::TouchUpInside);
        // Only a weak reference leaves this block. If the button held the screen strongly, the
        // expiry check below would fail.
        weakScreen = screen;
    }
    EXPECT_TRUE(weakScreen.expired());
    button->sendActions(ui::ControlEvent::TouchUpInside); // the target is gone: nothing to call

    auto next = std::make_shared<Screen>();
    // The entry of the dead target must not keep a new one from being registered and called.
    button->addTarget(next, &Screen::backAction, ui::ControlEvent::TouchUpInside);
    button->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(next->calls.size(), 1U);
}

TEST(Button, TitlesAndColoursPerState)
{
    auto button = std::make_shared<ui::Button>();
    EXPECT_EQ(button->title(ui::ControlState::Normal), std::nullopt);
    button->setTitle("See more");
    button->setTitleColor(graphics::Color::black());
    button->setTitle("Wait", ui::ControlState::Disabled);
    EXPECT_EQ(button->title(ui::ControlState::Selected), "See more") << "a state without its own title shows the normal one";
    EXPECT_EQ(button->titleLabel()->text(), "See more");

    button->titleLabel()->setTextColor(graphics::Color::fromRGB(255, 0, 0)); // a screen styling the label
    // Disabled has no colour of its own, so the change of state puts back the normal black over
    // the red set on the label.
    button->setEnabled(false);
    EXPECT_EQ(button->currentTitle(), "Wait");
    EXPECT_EQ(button->titleLabel()->text(), "Wait");
    EXPECT_EQ(button->titleLabel()->textColor(), graphics::Color::black()) << "the state's colour wins on a state change";

    // The button is still disabled here. Taking away that state's title makes it fall back to the
    // normal one.
    button->setTitle(std::nullopt, ui::ControlState::Disabled);
    EXPECT_EQ(button->currentTitle(), "See more");
}

TEST(PageControl, CurrentPageStaysWithinThePages)
{
    auto dots = std::make_shared<ui::PageControl>();
    dots->setNumberOfPages(3);
    // Three pages allow 0 to 2, so 5 becomes 2. Shrinking to one page then pulls the current page
    // from 2 down to 0.
    dots->setCurrentPage(5);
    EXPECT_EQ(dots->currentPage(), 2);
    dots->setNumberOfPages(1);
    EXPECT_EQ(dots->currentPage(), 0);
    dots->setCurrentPage(-1);
    EXPECT_EQ(dots->currentPage(), 0);
}
