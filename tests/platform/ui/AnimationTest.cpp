/*
 * Checks how animation blocks record frame changes, when their completions run and with which
 * result. The tests change views inside `View::animate`, then either move a virtual clock forward
 * or remove the animations, and read what the completion reported. Views take their final values
 * as soon as the block has run; only the recorded animations depend on time. The switch that turns
 * animations off is shared by all views, so the fixture restores it after each test.
 */
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/ui/View.h>

#include <gtest/gtest.h>

using namespace ruvo;
using ui::Animation;
using ui::View;

namespace {

class Animations : public ::testing::Test {
protected:
    // Runs after a failed assertion as well, so a test that switched animations off cannot affect
    // the next one.
    void TearDown() override { View::setAnimationsEnabled(true); }

    // Records each call of a completion.
    std::function<void(bool)> recorder() { return [this](bool finished) { completions.push_back(finished); }; }

    // Time moves only by `advance`, so an hour passes without waiting and an end can be checked to
    // a hundredth of a second.
    dispatch::VirtualClock clock;
    std::vector<bool> completions;
};

} // namespace

TEST_F(Animations, ABlockTakesEffectAtOnceAndRecordsItsFrameChanges)
{
    auto label = std::make_shared<View>(graphics::Rect { 0, 10, 300, 20 });
    auto other = std::make_shared<View>(graphics::Rect { 0, 0, 50, 50 });
    auto still = std::make_shared<View>();
    View::animate(12, 1, Animation::kRepeat | Animation::kCurveLinear, [&] {
        // The centre goes from x 150 to -150. With a width of 300, that moves the frame's origin
        // from 0 to -300, just off the left edge.
        label->setCenter({ -0.5 * label->bounds().width(), label->center().y });
        other->setFrame({ 0, 0, 80, 50 });
        other->setFrame({ 0, 0, 100, 50 });
    }, recorder());

    EXPECT_EQ(label->center(), (graphics::Point { -150, 20 })) << "the end value, at once";
    // The number is the expected value of the two option flags together, written out so that a
    // change to either constant is noticed.
    const Animation slide { { 0, 10, 300, 20 }, { -300, 10, 300, 20 }, 12, 1, 0x30008 };
    EXPECT_EQ(label->animations(), std::vector { slide });
    ASSERT_EQ(other->animations().size(), 1U) << "set twice in one block: one animation";
    EXPECT_EQ(other->animations()[0].fromFrame, (graphics::Rect { 0, 0, 50, 50 }));
    EXPECT_EQ(other->animations()[0].toFrame, (graphics::Rect { 0, 0, 100, 50 }));
    EXPECT_TRUE(still->animations().empty());

    clock.advance(3600);
    EXPECT_TRUE(completions.empty()) << "a repeating animation runs until it is removed";
    // The completion belongs to the block, not to a view: it waits for the last animated view,
    // then runs once, with false because the animations were removed.
    label->removeAllAnimations();
    EXPECT_TRUE(completions.empty()) << "the block's other view still animates";
    other->removeAllAnimations();
    EXPECT_EQ(completions, std::vector { false });
    EXPECT_TRUE(label->animations().empty());
}

TEST_F(Animations, AFiniteAnimationEndsAfterItsDelayAndDuration)
{
    auto view = std::make_shared<View>(graphics::Rect { 0, 0, 10, 10 });
    // Lasts 0.3 after a delay of 0.2, so it ends at 0.5: still running at 0.49, finished 0.01
    // later.
    View::animate(0.3, 0.2, 0, [&] { view->setCenter({ 100, 100 }); }, recorder());
    clock.advance(0.49);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(view->animations().size(), 1U);
    clock.advance(0.01);
    EXPECT_EQ(completions, std::vector { true });
    EXPECT_TRUE(view->animations().empty());

    // Removed before its end: not finished, and only once.
    View::animate(0.3, 0, 0, [&] { view->setCenter({ 0, 0 }); }, recorder());
    view->removeAllAnimations();
    // Goes well past the time at which the removed animation would have ended, to show that no
    // second call follows.
    clock.advance(1);
    EXPECT_EQ(completions, (std::vector { true, false }));
}

TEST_F(Animations, NothingToAnimateCompletesAtOnce)
{
    struct Case {
        const char* name;
        bool enabled;
        bool changesAFrame;
    };
    for (const auto& c : { Case { "switched off", false, true }, Case { "no frame set", true, false } }) {
        SCOPED_TRACE(c.name);
        completions.clear();
        View::setAnimationsEnabled(c.enabled);
        auto view = std::make_shared<View>(graphics::Rect { 0, 0, 10, 10 });
        View::animate(5, 0, 0, [&] {
            if (c.changesAFrame)
                view->setFrame({ 5, 5, 10, 10 });
            // Set in both cases to show that a change of alpha takes effect but is not recorded as
            // an animation: with no frame set, the block still completes at once.
            view->setAlpha(0.5);
        }, recorder());
        EXPECT_EQ(completions, std::vector { true });
        EXPECT_TRUE(view->animations().empty());
        EXPECT_EQ(view->alpha(), 0.5);
    }
    View::setAnimationsEnabled(true);
}

TEST_F(Animations, ACompletionMayStartTheNextAnimation)
{
    auto view = std::make_shared<View>(graphics::Rect { 0, 0, 10, 10 });
    // Repeats without end, so only a removal runs the completion. One removal therefore gives one
    // call and one restart, and the recursion stops there.
    std::function<void()> again = [&] {
        View::animate(1, 0, Animation::kRepeat, [&] { view->setCenter({ -5, 5 }); }, [&](bool finished) {
            completions.push_back(finished);
            again();
        });
    };
    again();
    view->removeAllAnimations();
    EXPECT_EQ(completions, std::vector { false });
    ASSERT_EQ(view->animations().size(), 1U) << "started again by the completion";
    // A centre of (-5, 5) with a size of 10 by 10. The first block already put the view there, so
    // setting the same frame again still records an animation.
    EXPECT_EQ(view->animations()[0].toFrame, (graphics::Rect { -10, 0, 10, 10 }));
}
