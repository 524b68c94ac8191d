/*
 * Checks when timers fire, how often, and when they stop being valid. Every test but the last
 * creates a VirtualClock before scheduling, so advance() moves time and runs the callbacks due,
 * with no real waiting. The last has no such clock: it sleeps, then pumps the main run loop by
 * hand. Callbacks that capture locals by reference must not run after their test, which is why
 * repeating timers are invalidated before it returns.
 */
#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/dispatch/VirtualClock.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

using namespace ruvo::dispatch;

TEST(Timer, RepeatingTimerFiresOncePerIntervalOnVirtualTime)
{
    VirtualClock clock;
    int fires = 0;
    auto timer = Timer::scheduled(0.6, true, [&](Timer&) { ++fires; });
    clock.advance(6.0);
    // The tick due exactly where the advance ends counts too: 0.6, 1.2 and so on up to 6.0 make
    // ten.
    EXPECT_EQ(fires, 10);
    timer->invalidate();
    clock.advance(6.0);
    EXPECT_EQ(fires, 10);
}

// A callback that throws reaches the pump's caller, and leaves its timer as
// one that returned would: a repeating timer ticks again, another is done.
TEST(Timer, ACallbackThatThrowsLeavesItsTimerAsOneThatReturned)
{
    for (const bool repeats : { true, false }) {
        SCOPED_TRACE(repeats ? "repeating" : "once");
        VirtualClock clock;
        int fires = 0;
        auto timer = Timer::scheduled(1.0, repeats, [&](Timer&) {
            ++fires;
            throw std::runtime_error("tick");
        });
        int thrown = 0;
        for (int second = 1; second <= 3; ++second) {
            try {
                // One second per call holds at most one tick, so a throw that cuts an advance
                // short cannot hide a second tick.
                clock.advance(1.0);
            } catch (const std::runtime_error&) {
                ++thrown;
            }
        }
        EXPECT_EQ(fires, repeats ? 3 : 1);
        EXPECT_EQ(thrown, fires);
        EXPECT_EQ(timer->isValid(), repeats);
        timer->invalidate();
    }
}

TEST(Timer, FiresInTimeOrderWithDelayedTasks)
{
    VirtualClock clock;
    std::string trace;
    auto timer = Timer::scheduled(1.0, true, [&](Timer&) { trace += "t"; });
    RunLoop::main().asyncAfter(seconds(1.5), [&] { trace += "d"; });
    clock.advance(3.0);
    // Ticks fall due at 1, 2 and 3 s and the task at 1.5 s, hence "t", "d", "t", "t".
    EXPECT_EQ(trace, "tdtt");
    timer->invalidate();
}

TEST(Timer, NonRepeatingTimerFiresOnceAndIsThenInvalid)
{
    VirtualClock clock;
    int fires = 0;
    auto timer = Timer::scheduled(1.0, false, [&](Timer&) { ++fires; });
    EXPECT_TRUE(timer->isValid());
    clock.advance(5.0);
    EXPECT_EQ(fires, 1);
    EXPECT_FALSE(timer->isValid());
}

TEST(Timer, CallbackMayInvalidateItsOwnTimer)
{
    VirtualClock clock;
    int fires = 0;
    // The returned handle is dropped at once, so the three ticks also show that a scheduled timer
    // runs without its caller holding it.
    Timer::scheduled(1.0, true, [&](Timer& timer) {
        if (++fires == 3)
            timer.invalidate();
    });
    clock.advance(10.0);
    EXPECT_EQ(fires, 3);
}

namespace {

struct Countdown {
    int ticks = 0;
    void tick(Timer&) { ++ticks; }
};

} // namespace

TEST(Timer, WeakTargetTimerStopsOnceItsTargetIsGone)
{
    VirtualClock clock;
    auto target = std::make_shared<Countdown>();
    std::weak_ptr<Countdown> watch = target;
    auto timer = Timer::scheduled(1.0, true, target, &Countdown::tick);
    clock.advance(2.0);
    EXPECT_EQ(target->ticks, 2);
    target.reset();
    EXPECT_TRUE(watch.expired()) << "the timer must not keep its target alive";
    clock.advance(1.0);
    EXPECT_FALSE(timer->isValid());
}

TEST(Timer, LateTicksCoalesceOnTheRealClock)
{
    int fires = 0;
    // Five ticks are missed; waking halfway between two keeps the next one 0.1 s
    // away, far from a loaded machine's scheduling noise.
    auto timer = Timer::scheduled(0.2, true, [&](Timer&) { ++fires; });
    // The ticks due at 0.2 and 0.4 s pass during the sleep, and the pump at about 0.5 s answers
    // them with one call.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(fires, 1);
    timer->invalidate();
}
