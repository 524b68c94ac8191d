#include "platform/ui/Button.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Touch.h"

#include "support/GeometryPrinting.h"

#include <gtest/gtest.h>

using namespace ruvo;
using graphics::Point;
using ui::TouchPhase;

namespace {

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
    void touchesBegan(const std::vector<Point>& points) override { record("began", points); }
    void touchesMoved(const std::vector<Point>& points) override { record("moved", points); }
    void touchesEnded(const std::vector<Point>& points) override { record("ended", points); }
    void touchesCancelled(const std::vector<Point>& points) override { record("cancelled", points); }

private:
    void record(const char* phase, const std::vector<Point>& points)
    {
        touches.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(points.front().x)) + ","
            + std::to_string(static_cast<int>(points.front().y)));
    }
};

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
             return button.shared_from_this();
         } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = std::make_shared<TouchScreen>();
        auto root = std::make_shared<ui::View>(graphics::Rect(0, 0, 300, 300));
        auto panel = root->add("panel", { 0, 0, 100, 100 });
        panel->addGestureRecognizer(tapRecognizer(screen, &TouchScreen::closeWinView));
        auto button = root->add<ui::Button>("backBtn", { 0, 200, 80, 40 });
        button->addTarget(screen, &TouchScreen::back, ui::ControlEvent::TouchUpInside);
        auto target = c.target(*root, *button);
        EXPECT_FALSE(ui::tap(target));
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
    button->addTarget(screen, &TouchScreen::back, ui::ControlEvent::TouchUpInside);
    // A tap recognizer on the superview does not take the button's taps.
    root->addGestureRecognizer(tapRecognizer(screen, &TouchScreen::closeWinView));

    EXPECT_TRUE(ui::tap(button));
    EXPECT_EQ(screen->calls, std::vector<std::string> { "back" });
    EXPECT_FALSE(button->isHighlighted());

    // Lifted outside the button: no action.
    EXPECT_TRUE(ui::touch(button, TouchPhase::Began, { { 10, 10 } }));
    EXPECT_TRUE(button->isHighlighted());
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
    EXPECT_EQ(screen->calls, std::vector<std::string> { "close winView" });
    EXPECT_EQ(near->location(root.get()), (Point { 85, 85 })) << "the inner view's centre in the root's coordinates";
    EXPECT_EQ(inner->touches, (std::vector<std::string> { "began 25,25", "cancelled 25,25" })) << "the recognised tap cancels the view's touches";

    // A finger that wanders off is no tap: the view gets its touches.
    screen->calls.clear();
    inner->touches.clear();
    EXPECT_TRUE(ui::touch(inner, TouchPhase::Began, { { 5, 5 } }));
    EXPECT_TRUE(ui::touch(inner, TouchPhase::Moved, { { 40, 30 } }));
    EXPECT_TRUE(ui::touch(inner, TouchPhase::Ended, { { 40, 30 } }));
    EXPECT_TRUE(screen->calls.empty());
    EXPECT_EQ(inner->touches, (std::vector<std::string> { "began 5,5", "moved 40,30", "ended 40,30" }));

    near->setEnabled(false);
    EXPECT_TRUE(ui::tap(inner));
    EXPECT_EQ(screen->calls, std::vector<std::string> { "close root" });

    winView->removeGestureRecognizer(near);
    EXPECT_EQ(near->view(), nullptr);
    root->removeGestureRecognizer(outer);
    screen->calls.clear();
    EXPECT_TRUE(ui::tap(inner));
    EXPECT_TRUE(screen->calls.empty());
}

TEST(Touch, ASequenceBelongsToItsView)
{
    auto root = std::make_shared<ui::View>(graphics::Rect(0, 0, 300, 300));
    auto card = root->add<TrackingView>("card", { 0, 0, 300, 300 });
    auto other = root->add<TrackingView>("other", { 0, 0, 10, 10 });
    EXPECT_FALSE(ui::touch(card, TouchPhase::Moved, { { 1, 1 } })) << "no Began";
    EXPECT_FALSE(ui::touch(card, TouchPhase::Began, {})) << "no finger";
    EXPECT_TRUE(ui::touch(card, TouchPhase::Began, { { 100, 100 } }));
    EXPECT_FALSE(ui::touch(other, TouchPhase::Ended, { { 1, 1 } }));
    EXPECT_TRUE(ui::touch(other, TouchPhase::Began, { { 2, 2 } })) << "a new sequence cancels the old one";
    EXPECT_TRUE(ui::touch(other, TouchPhase::Cancelled, { { 3, 3 } }));
    EXPECT_EQ(card->touches, (std::vector<std::string> { "began 100,100", "cancelled 100,100" }));
    EXPECT_EQ(other->touches, (std::vector<std::string> { "began 2,2", "cancelled 3,3" }));
}

TEST(Touch, UnhandledTouchesGoUpInTheSuperviewsCoordinates)
{
    auto root = std::make_shared<TrackingView>();
    root->setFrame({ 0, 0, 300, 600 });
    root->setBoundsOrigin({ 0, 100 }); // scrolled by 100
    auto panel = root->add("panel", { 20, 150, 100, 100 });
    EXPECT_TRUE(ui::tap(panel));
    EXPECT_EQ(root->touches, (std::vector<std::string> { "began 70,200", "ended 70,200" }));
}

TEST(Touch, SwitchesFlipAndTextFieldsTakeTheFocus)
{
    auto root = std::make_shared<ui::View>(graphics::Rect(0, 0, 300, 300));
    auto toggle = root->add<ui::Switch>("toggle", { 0, 0, 50, 30 });
    int changes = 0;
    struct Counter {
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
    field->resignFirstResponder();
}
