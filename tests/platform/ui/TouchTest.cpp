
/*
 * Drives simulated fingers through a view tree and checks who answers. A tap or a touch phase is
 * aimed at a point in a view's own coordinates; hit testing picks the frontmost deepest view
 * there, and the touch then goes to a control, a tap recognizer or the view's touch methods,
 * climbing to superviews while unhandled. A sequence lives from Began to Ended or Cancelled across
 * separate calls, so the order of phases matters. The helpers log what they receive as strings,
 * and the tests compare those logs with the returned success values.
 */
#include "support/GeometryPrinting.h"
#include "support/WindowHost.h"

#include <ruvo/platform/ui/AlertController.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScrollView.h>
#include <ruvo/platform/ui/Switch.h>
#include <ruvo/platform/ui/TapGestureRecognizer.h>
#include <ruvo/platform/ui/TextField.h>
#include <ruvo/platform/ui/Touch.h>
#include <ruvo/platform/ui/Window.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace ruvo;
using graphics::Point;
using ui::TouchPhase;

namespace {

// Target for buttons and recognizers. It is held by shared_ptr because the tests hand it to
// addTarget that way, and one log for all actions lets a test check both which action ran and how
// often.
struct TouchScreen {
    std::vector<std::string> calls;
    void back() { calls.push_back("back"); }
    void closeWinView(ui::TapGestureRecognizer& sender) { calls.push_back("close " + sender.view()->name()); }
    void panelTapped() { calls.push_back("panel"); }
};

// A view that keeps the touches it receives, as a scratch card tracks a finger.
class TrackingView : public ui::View {
public:
    std::vector<std::string> touches;
    // The four overrides do not call the base class, so a touch that reaches this view stops here
    // and does not climb to the superview.
    void touchesBegan(const std::vector<Point>& points) override { record("began", points); }
    void touchesMoved(const std::vector<Point>& points) override { record("moved", points); }
    void touchesEnded(const std::vector<Point>& points) override { record("ended", points); }
    void touchesCancelled(const std::vector<Point>& points) override { record("cancelled", points); }

private:
    // Logs only the first finger and cuts its coordinates to whole numbers, so 25.9 would read as
    // 25. The list must hold at least one point, because front() is called unchecked.
    void record(const char* phase, const std::vector<Point>& points)
    {
        touches.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(points.front().x)) + ","
            + std::to_string(static_cast<int>(points.front().y)));
    }
};

// The recognizer comes back with its action set but attached to no view; the caller must add it to
// one, since closeWinView reads the name of the sender's view.
std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer(const std::shared_ptr<TouchScreen>& screen, void (TouchScreen::*action)(ui::TapGestureRecognizer&))
{
    auto recognizer = std::make_shared<ui::TapGestureRecognizer>();
    recognizer->addTarget(screen, action);
    return recognizer;
}

} // namespace

TEST(Touch, AFingerFindsNothingToPressWhereNothingCanBeTouched)
{
    struct Case {
        const char* what;
        // Puts the tree into the untouchable state and returns the view to aim at, which may be
        // one it has just added.
        std::function<std::shared_ptr<ui::View>(ui::View& root, ui::Button& button)> target;
    };
    const Case cases[] = {
        { "a hidden button's child", [](ui::View&, ui::Button& button) {
             button.setHidden(true);
             return button.add("child", { 0, 0, 10, 10 });
         } },
        { "inside a view with interaction off", [](ui::View& root, ui::Button&) {
             root.setUserInteractionEnabled(false);
             return root.find("panel");
         } },
        { "a transparent ancestor", [](ui::View& root, ui::Button&) {
             root.setAlpha(0);
             return root.find("panel");
         } },
        { "a disabled button", [](ui::View&, ui::Button& button) {
             button.setEnabled(false);
             // The case gets the button by reference, so the owning pointer has to come from the
             // object itself.
             return button.shared_from_this();
         } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = std::make_shared<TouchScreen>();
        // Each case gets a new tree and a new log, so a hidden button or a transparent root does
        // not carry over into the next case.
        auto root = std::make_shared<ui::View>(graphics::Rect(0, 0, 300, 300));
        auto panel = root->add("panel", { 0, 0, 100, 100 });
        panel->addGestureRecognizer(tapRecognizer(screen, &TouchScreen::closeWinView));
        auto button = root->add<ui::Button>("backBtn", { 0, 200, 80, 40 });
        button->addTarget(screen, &TouchScreen::back, ui::ControlEvent::TouchUpInside);
        auto target = c.target(*root, *button);
        EXPECT_FALSE(ui::tap(target));
        // The refused tap must leave no open sequence behind, so an Ended straight after it has
        // nothing to close.
        EXPECT_FALSE(ui::touch(target, TouchPhase::Ended, { { 1, 1 } })) << "no sequence to end";
        EXPECT_TRUE(screen->calls.empty());
    }
}

TEST(Touch, AButtonTappedSendsItsActionOnce)
{
    auto screen = std::make_shared<TouchScreen>();
    auto root = std::make_shared<ui::View>(graphics::Rect(0, 0, 300, 300));
    auto button = root->add<ui::Button>("backBtn", { 20, 20, 80, 40 });
    button->addTarget(screen, &TouchScreen::back, ui::ControlEvent::TouchUpInside);
    // Adding the same target, action and event twice counts as one registration: the single tap
    // below logs "back" once.
    button->addTarget(screen, &TouchScreen::back, ui::ControlEvent::TouchUpInside);
    // A tap recognizer on the superview does not take the button's taps.
    root->addGestureRecognizer(tapRecognizer(screen, &TouchScreen::closeWinView));

    EXPECT_TRUE(ui::tap(button));
    EXPECT_EQ(screen->calls, std::vector<std::string> { "back" });
    EXPECT_FALSE(button->isHighlighted());

    // Lifted outside the button: no action.
    EXPECT_TRUE(ui::touch(button, TouchPhase::Began, { { 10, 10 } }));
    EXPECT_TRUE(button->isHighlighted());
    // The button is 40 high, so y 90 is 50 below its bottom edge. The call still succeeds, because
    // the button owns the sequence even when the finger has left it.
    EXPECT_TRUE(ui::touch(button, TouchPhase::Ended, { { 10, 90 } }));
    EXPECT_EQ(screen->calls.size(), 1U);
}

TEST(Touch, TheNearestRecognizerTakesTheTap)
{
    auto screen = std::make_shared<TouchScreen>();
    auto root = std::make_shared<ui::View>(graphics::Rect(0, 0, 300, 300));
    root->setName("root");
    auto winView = root->add("winView", { 50, 50, 100, 100 });
    auto inner = winView->add<TrackingView>("inner", { 10, 10, 50, 50 });
    auto outer = tapRecognizer(screen, &TouchScreen::closeWinView);
    root->addGestureRecognizer(outer);
    auto near = tapRecognizer(screen, &TouchScreen::closeWinView);
    winView->addGestureRecognizer(near);

    EXPECT_TRUE(ui::tap(inner));
    // The recognizer reports the view it is attached to, not the one touched: the finger is on
    // inner, the log names winView.
    EXPECT_EQ(screen->calls, std::vector<std::string> { "close winView" });
    // The centre of inner is (25, 25); adding its origin (10, 10) and that of winView (50, 50)
    // gives 85 on both axes.
    EXPECT_EQ(near->location(root.get()), (Point { 85, 85 })) << "the inner view's centre in the root's coordinates";
    EXPECT_EQ(inner->touches, (std::vector<std::string> { "began 25,25", "cancelled 25,25" })) << "the recognised tap cancels the view's touches";

    // A finger that wanders off is no tap: the view gets its touches.
    screen->calls.clear();
    inner->touches.clear();
    EXPECT_TRUE(ui::touch(inner, TouchPhase::Began, { { 5, 5 } }));
    // The finger travels 35 across and 25 down, about 43 in all, too far for a tap. Neither
    // recognizer fires, and the sequence ends normally instead of being cancelled.
    EXPECT_TRUE(ui::touch(inner, TouchPhase::Moved, { { 40, 30 } }));
    EXPECT_TRUE(ui::touch(inner, TouchPhase::Ended, { { 40, 30 } }));
    EXPECT_TRUE(screen->calls.empty());
    EXPECT_EQ(inner->touches, (std::vector<std::string> { "began 5,5", "moved 40,30", "ended 40,30" }));

    // A disabled recognizer stays attached but is passed over, so the search goes on to the one on
    // root.
    near->setEnabled(false);
    EXPECT_TRUE(ui::tap(inner));
    EXPECT_EQ(screen->calls, std::vector<std::string> { "close root" });

    winView->removeGestureRecognizer(near);
    EXPECT_EQ(near->view(), nullptr);
    root->removeGestureRecognizer(outer);
    screen->calls.clear();
    // With both recognizers gone the tap still succeeds, since inner handles the touches itself.
    EXPECT_TRUE(ui::tap(inner));
    EXPECT_TRUE(screen->calls.empty());
}

TEST(Touch, ASequenceBelongsToItsView)
{
    auto root = std::make_shared<ui::View>(graphics::Rect(0, 0, 300, 300));
    auto card = root->add<TrackingView>("card", { 0, 0, 300, 300 });
    // Lies over the card's top left corner. The card's Began at (100, 100) is clear of it and so
    // reaches the card.
    auto other = root->add<TrackingView>("other", { 0, 0, 10, 10 });
    EXPECT_FALSE(ui::touch(card, TouchPhase::Moved, { { 1, 1 } })) << "no Began";
    EXPECT_FALSE(ui::touch(card, TouchPhase::Began, {})) << "no finger";
    EXPECT_TRUE(ui::touch(card, TouchPhase::Began, { { 100, 100 } }));
    // A phase for another view is refused and leaves the card's sequence open, which is why the
    // next Began still has something to cancel.
    EXPECT_FALSE(ui::touch(other, TouchPhase::Ended, { { 1, 1 } }));
    EXPECT_TRUE(ui::touch(other, TouchPhase::Began, { { 2, 2 } })) << "a new sequence cancels the old one";
    EXPECT_TRUE(ui::touch(other, TouchPhase::Cancelled, { { 3, 3 } }));
    // The card's cancellation carries its last known point, (100, 100), not the point where the
    // new sequence started.
    EXPECT_EQ(card->touches, (std::vector<std::string> { "began 100,100", "cancelled 100,100" }));
    EXPECT_EQ(other->touches, (std::vector<std::string> { "began 2,2", "cancelled 3,3" }));
}

TEST(Touch, UnhandledTouchesGoUpInTheSuperviewsCoordinates)
{
    auto root = std::make_shared<TrackingView>();
    root->setFrame({ 0, 0, 300, 600 });
    root->setBoundsOrigin({ 0, 100 }); // scrolled by 100
    auto panel = root->add("panel", { 20, 150, 100, 100 });
    // The panel's centre (50, 50) plus its origin (20, 150) gives (70, 200). The scroll offset is
    // not taken off, because the root's own coordinates include its bounds origin.
    EXPECT_TRUE(ui::tap(panel));
    EXPECT_EQ(root->touches, (std::vector<std::string> { "began 70,200", "ended 70,200" }));
}

TEST(Touch, SwitchesFlipAndTextFieldsTakeTheFocus)
{
    auto root = std::make_shared<ui::View>(graphics::Rect(0, 0, 300, 300));
    auto toggle = root->add<ui::Switch>("toggle", { 0, 0, 50, 30 });
    int changes = 0;
    struct Counter {
        // A reference, so that the shared target adds to the test's local counter; the local must
        // outlive every call of the action.
        int& changes;
        void changed() { ++changes; }
    };
    auto counter = std::make_shared<Counter>(Counter { changes });
    toggle->addTarget(counter, &Counter::changed, ui::ControlEvent::ValueChanged);
    EXPECT_TRUE(ui::tap(toggle));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(changes, 1);

    auto field = root->add<ui::TextField>("field", { 0, 50, 200, 30 });
    EXPECT_TRUE(ui::tap(field));
    EXPECT_TRUE(field->isEditing());
    // The first responder is reached through a static function and so is not tied to this tree;
    // giving up the focus keeps it from lasting beyond the test.
    field->resignFirstResponder();
}

namespace {

// root 300 × 300: a panel (0, 0, 200, 200) holding a button (10, 10, 80, 40)
// that holds an icon (0, 0, 20, 20); a cover (100, 100, 150, 150) on top.
struct Tree {
    std::shared_ptr<ui::View> root = std::make_shared<ui::View>(graphics::Rect(0, 0, 300, 300));
    std::shared_ptr<ui::View> panel = root->add("panel", { 0, 0, 200, 200 });
    std::shared_ptr<ui::Button> button = panel->add<ui::Button>("button", { 10, 10, 80, 40 });
    std::shared_ptr<ui::View> icon = button->add("icon", { 0, 0, 20, 20 });
    std::shared_ptr<ui::View> cover = root->add("cover", { 100, 100, 150, 150 });

    Tree() { root->setName("root"); }
};

// A card that builds its background while it is being made, before anything
// holds it, as some cells do.
class CardWithBackground : public TrackingView {
public:
    // No shared_ptr owns the card yet while its constructor runs, so shared_from_this cannot work
    // here. The background's link to its superview has to hold all the same once the card is
    // owned.
    CardWithBackground()
        : background(add("background", { 0, 0, 100, 60 }))
    {
    }
    std::shared_ptr<ui::View> background;
};

} // namespace

TEST(HitTest, TheDeepestVisibleInteractiveViewAtThePointFrontToBack)
{
    struct Case {
        const char* what;
        std::function<void(Tree&)> arrange;
        // In the root's coordinates, as hitTest is called on the root.
        Point point;
        const char* found; // null: nothing
    };
    // At (50, 30) the finger is at (40, 20) in the button, past the 20 wide icon; at (15, 15) it
    // is at (5, 5), on the icon. Right and bottom edges do not belong to a view: x 300 misses the
    // 300 wide root. With the button moved to x 180 it reaches 260, but the panel ends at 200, so
    // 230 finds the root and 190 the button. There the icon is missed, because y 30 is its bottom
    // edge, 20 in its own coordinates.
    const Case cases[] = {
        { "the deepest view there", [](Tree&) { }, { 50, 30 }, "button" },
        { "a control's own subview", [](Tree&) { }, { 15, 15 }, "icon" },
        { "the later sibling where siblings overlap", [](Tree&) { }, { 150, 150 }, "cover" },
        { "the view itself where no subview is", [](Tree&) { }, { 250, 50 }, "root" },
        { "nothing outside the top view", [](Tree&) { }, { 300, 50 }, nullptr },
        { "a hidden view is skipped", [](Tree& t) { t.cover->setHidden(true); }, { 150, 150 }, "panel" },
        { "a view at alpha 0.01 is skipped with its subviews", [](Tree& t) { t.panel->setAlpha(0.01); }, { 50, 30 }, "root" },
        { "a faint view above 0.01 is not", [](Tree& t) { t.cover->setAlpha(0.02); }, { 150, 150 }, "cover" },
        { "interaction off skips the view and its subviews",
            [](Tree& t) { t.panel->setUserInteractionEnabled(false); }, { 50, 30 }, "root" },
        { "a label lets the touch through to what lies below",
            [](Tree& t) { t.panel->add<ui::Label>("caption", { 10, 10, 80, 40 }); }, { 50, 30 }, "button" },
        { "a subview outside its superview's bounds is not found, clipped or not",
            [](Tree& t) { t.button->setFrame({ 180, 10, 80, 40 }); }, { 230, 30 }, "root" },
        { "the part within them is", [](Tree& t) { t.button->setFrame({ 180, 10, 80, 40 }); }, { 190, 30 }, "button" },
        { "in a scrolled superview, where the scroll put it",
            [](Tree& t) {
                // The panel shows its content from y 100 on, so the finger at y 30 is at y 130 in
                // the panel and, with the button at 110, at y 20 in the button.
                t.panel->setBoundsOrigin({ 0, 100 });
                t.button->setFrame({ 10, 110, 80, 40 });
            },
            { 50, 30 }, "button" },
        // Not drawn either: nothing there for a finger to find.
        { "a view of infinite size is not found",
            [](Tree& t) { t.cover->setFrame({ 100, 100, std::numeric_limits<double>::infinity(), 150 }); }, { 150, 150 }, "panel" },
        { "nor one at no number's place, with its subviews",
            [](Tree& t) { t.panel->setFrame({ std::numeric_limits<double>::quiet_NaN(), 0, 200, 200 }); }, { 50, 30 }, "root" },
        { "a disabled control swallows the touch, its subviews' too",
            [](Tree& t) { t.button->setEnabled(false); }, { 15, 15 }, "button" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, since arrange changes it.
        Tree tree;
        c.arrange(tree);
        auto hit = tree.root->hitTest(c.point);
        if (c.found) {
            // ASSERT rather than EXPECT, because the next line reads through hit; a miss here ends
            // the whole test, later cases included.
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->name(), c.found);
        } else {
            // The message is evaluated only when the check fails, and then hit is not null, so
            // reading its name is sound.
            EXPECT_FALSE(hit) << hit->name();
        }
    }
}

TEST(HitTest, TheFingerLandsOnTheViewUnderItWhichReceivesTheTouches)
{
    auto screen = std::make_shared<TouchScreen>();
    auto root = std::make_shared<ui::View>(graphics::Rect(0, 0, 300, 300));
    auto card = root->add<TrackingView>("card", { 0, 0, 200, 200 });
    auto chip = card->add<TrackingView>("chip", { 50, 50, 100, 100 });
    // The centre of the card is (100, 100), which is (50, 50) on the chip. Aiming at a view counts
    // as success when the finger lands on one of its subviews.
    EXPECT_TRUE(ui::tap(card)) << "the card's centre lies on the chip";
    EXPECT_EQ(chip->touches, (std::vector<std::string> { "began 50,50", "ended 50,50" })) << "in the chip's coordinates";
    EXPECT_TRUE(card->touches.empty());
    EXPECT_TRUE(ui::tap(card, { 10, 10 }));
    EXPECT_EQ(card->touches, (std::vector<std::string> { "began 10,10", "ended 10,10" }));
    // x 120 is beyond the chip's width of 100. The point falls on the card, a superview of the
    // chip, and that does not count as touching the chip.
    EXPECT_FALSE(ui::tap(chip, { 120, 10 })) << "beside the chip, on the card";

    // On a control's subview: the control acts, and a recogniser above it does not take its tap.
    auto recognizer = std::make_shared<ui::TapGestureRecognizer>();
    recognizer->addTarget(screen, &TouchScreen::panelTapped);
    root->addGestureRecognizer(recognizer);
    // Starts at x 210, clear of the card, which ends at 200, so neither covers the other.
    auto button = root->add<ui::Button>("button", { 210, 10, 80, 40 });
    button->addTarget(screen, &TouchScreen::back, ui::ControlEvent::TouchUpInside);
    auto icon = button->add("icon", { 0, 0, 20, 20 });
    EXPECT_TRUE(ui::tap(icon));
    EXPECT_EQ(screen->calls, std::vector<std::string> { "back" });
    // The point lies on neither the card nor the button, so the recognizer on the root is free to
    // take this tap.
    EXPECT_TRUE(ui::tap(root, { 250, 250 }));
    EXPECT_EQ(screen->calls, (std::vector<std::string> { "back", "panel" }));
}

TEST(HitTest, ASubviewMadeWithItsSuperviewHandsItsTouchesUp)
{
    auto root = std::make_shared<ui::View>(graphics::Rect(0, 0, 300, 300));
    auto card = std::make_shared<CardWithBackground>();
    card->setFrame({ 20, 20, 100, 60 });
    root->addSubview(card);
    // The finger lands on the background, which fills the card and handles nothing itself. The
    // touch gets to the card only through the superview link, and its coordinates stay the same
    // because the background starts at (0, 0).
    EXPECT_TRUE(ui::tap(card));
    EXPECT_EQ(card->background->superview(), card);
    EXPECT_EQ(card->touches, (std::vector<std::string> { "began 50,30", "ended 50,30" }));
}

TEST(HitTest, WhatIsPresentedOrAddedOverTheWindowCoversTheScreenBelow)
{
    test::WindowHost host;
    auto screen = std::make_shared<TouchScreen>();
    auto button = host.root->view()->add<ui::Button>("button", { 20, 700, 350, 48 });
    button->addTarget(screen, &TouchScreen::back, ui::ControlEvent::TouchUpInside);
    // Shows that the button can be reached before anything covers it, so the refusals below are
    // due to what lies on top.
    ASSERT_TRUE(ui::tap(button));

    auto alert = std::make_shared<ui::AlertController>("", "Please wait", ui::AlertController::Style::Alert);
    host.root->present(alert, false);
    EXPECT_FALSE(ui::tap(button)) << "under the alert";
    EXPECT_FALSE(ui::touch(button, TouchPhase::Ended, { { 1, 1 } })) << "no sequence began";
    host.root->dismiss(false);
    EXPECT_TRUE(ui::tap(button));

    // A pop-up added over the window: a dimming layer over the whole screen,
    // then a strip across its top that leaves the button uncovered.
    auto popUp = std::make_shared<ui::ViewController>();
    // Added straight to the window without being presented, so it covers the screen only by being
    // a later subview in front.
    host.window->addSubview(popUp->view());
    auto close = popUp->view()->add<ui::Button>("close", { 0, 0, 44, 44 });
    EXPECT_FALSE(ui::tap(button)) << "under the dim";
    EXPECT_TRUE(ui::tap(close)) << "the pop-up's own button";
    popUp->view()->setFrame({ 0, 0, 390, 100 });
    EXPECT_TRUE(ui::tap(button));
    popUp->view()->removeFromSuperview();
    // One tap before the alert, one after it was dismissed and one beside the strip; the two
    // refused taps logged nothing.
    EXPECT_EQ(screen->calls.size(), 3u);
}

TEST(HitTest, AHostsFingerOnTheWindowReachesWhatLiesThere)
{
    test::WindowHost host;
    auto screen = std::make_shared<TouchScreen>();
    auto scroll = host.root->view()->add<ui::ScrollView>("scroll", { 0, 100, 390, 400 });
    scroll->setContentSize({ 390, 1000 });
    // The frame is in the scroll view's content. Unscrolled, the button would sit at y 700 in the
    // window, while the scroll view shows only y 100 to 500.
    auto button = scroll->add<ui::Button>("button", { 20, 600, 200, 50 });
    button->addTarget(screen, &TouchScreen::back, ui::ControlEvent::TouchUpInside);
    auto card = host.root->view()->add<TrackingView>("card", { 20, 600, 200, 100 });

    EXPECT_TRUE(ui::tap(host.window, { 120, 650 }));
    EXPECT_EQ(card->touches, (std::vector<std::string> { "began 100,50", "ended 100,50" })) << "in the card's coordinates";
    EXPECT_FALSE(ui::tap(button)) << "below the scroll view's visible part";
    EXPECT_TRUE(ui::scrollIntoView(button));
    // The button's bottom edge at 650 less the visible height of 400 gives 250, which puts the
    // button at y 450 to 500 in the window.
    EXPECT_EQ(scroll->contentOffset(), (Point { 0, 250 })) << "just far enough";
    // The window is the view aimed at, but the button under the finger gets the touch: (100, 475)
    // is (80, 25) in the button.
    ASSERT_TRUE(ui::touch(host.window, TouchPhase::Began, { { 100, 475 } }));
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_TRUE(ui::touch(host.window, TouchPhase::Ended, { { 100, 475 } }));
    EXPECT_EQ(screen->calls, std::vector<std::string> { "back" });

    auto alert = std::make_shared<ui::AlertController>("", "Please wait", ui::AlertController::Style::Alert);
    host.navigation->present(alert, false);
    EXPECT_TRUE(ui::tap(host.window, { 100, 475 })) << "the finger lands on the alert";
    // The tap above returned true because something in the window took it; the button, at the same
    // point under the alert, did not act again.
    EXPECT_EQ(screen->calls.size(), 1u);
    EXPECT_FALSE(ui::tap(host.window, { 100, 900 })) << "off the screen";
    host.navigation->dismiss(false);
}
