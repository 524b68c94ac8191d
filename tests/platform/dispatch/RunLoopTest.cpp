#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/dispatch/SerialQueue.h>
#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/dispatch/VirtualClock.h>
#include <ruvo/platform/log/Log.h>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace ruvo::dispatch;

TEST(MainQueue, AsyncRunsOnALaterTurnInOrder)
{
    std::vector<int> order;
    MainQueue::async([&] {
        order.push_back(1);
        MainQueue::async([&] { order.push_back(3); });
    });
    MainQueue::async([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(order, (std::vector<int> { 1, 2, 3 }));
}

TEST(MainQueue, AsyncAfterWaitsForTheVirtualClock)
{
    VirtualClock clock;
    std::vector<std::string> ran;
    MainQueue::asyncAfter(1.0, [&] { ran.push_back("a"); });
    MainQueue::asyncAfter(1.0, [&] { ran.push_back("b"); });
    MainQueue::asyncAfter(0.5, [&] { ran.push_back("early"); });
    clock.advance(0.99);
    EXPECT_EQ(ran, (std::vector<std::string> { "early" }));
    clock.advance(0.01);
    EXPECT_EQ(ran, (std::vector<std::string> { "early", "a", "b" }));
}

TEST(MainQueue, AsyncAfterOnTheRealClock)
{
    bool ran = false;
    MainQueue::asyncAfter(0.05, [&] { ran = true; });
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return ran; }, 5));
}

TEST(RunLoop, RunUntilPumpsTasksPostedFromOtherThreads)
{
    SerialQueue queue("test.worker");
    std::atomic<bool> workerRan = false;
    bool mainRan = false;
    bool ranOnMain = false;
    queue.async([&] {
        workerRan = queue.isCurrent();
        MainQueue::async([&] {
            mainRan = true;
            ranOnMain = MainQueue::isCurrent();
        });
    });
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return mainRan; }, 5));
    EXPECT_TRUE(workerRan);
    EXPECT_TRUE(ranOnMain);
}

TEST(RunLoop, RunUntilGivesUpAtItsLimit)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunLoop::main().runUntil([] { return false; }, 0.1));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

TEST(RunLoop, RunEndsWhenStoppedFromAnotherThread)
{
    std::thread stopper([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        MainQueue::async([] { RunLoop::main().stop(); });
    });
    RunLoop::main().run();
    stopper.join();
}

// The screens' state is the main thread's: a pump from another thread, while
// the main thread pumps too, would run their tasks on two threads at once. It
// runs nothing, and says so once, however often that thread pumps (a loop
// on a pump by mistake wrote a line per turn); the main thread's next pump
// runs the task.
TEST(RunLoop, APumpFromAnotherThreadRunsNothing)
{
    VirtualClock clock;
    const std::vector<std::pair<std::string, std::function<void()>>> pumps {
        { "runUntilIdle", [] { RunLoop::main().runUntilIdle(); } },
        { "runUntil", [] { RunLoop::main().runUntil([] { return false; }, 0.1); } },
        { "run", [] { RunLoop::main().run(); } },
        { "advance", [] { RunLoop::main().advance(std::chrono::seconds(1)); } },
    };
    for (const auto& [name, pump] : pumps) {
        SCOPED_TRACE(name);
        bool ran = false;
        bool ranOnMain = false;
        // Stops run() too, should it run the task.
        MainQueue::async([&] {
            ran = true;
            ranOnMain = MainQueue::isCurrent();
            RunLoop::main().stop();
        });
        ruvo::log::Capture console;
        std::thread([&pump] {
            for (int turn = 0; turn < 1000; ++turn)
                pump();
        }).join();
        EXPECT_FALSE(ran);
        EXPECT_EQ(console.count("run loop: "), 1u);
        EXPECT_EQ(console.count(name + " called on a thread other than the main thread"), 1u);
        RunLoop::main().runUntilIdle();
        EXPECT_TRUE(ran);
        EXPECT_TRUE(ranOnMain);
    }
}

// As the process ends: what runs finishes, nothing else ever runs.
TEST(SerialQueue, HaltFinishesTheRunningTaskAndRunsNoOther)
{
    SerialQueue queue("test.stop");
    std::promise<void> started;
    std::atomic<bool> release = false;
    std::atomic<bool> firstDone = false;
    std::atomic<int> othersRan = 0;
    queue.async([&] {
        started.set_value();
        while (!release)
            std::this_thread::yield();
        firstDone = true;
    });
    queue.async([&] { ++othersRan; });
    started.get_future().wait();
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release = true;
    });
    queue.halt();
    EXPECT_TRUE(queue.joinBy(std::chrono::steady_clock::now() + std::chrono::seconds(30)));
    releaser.join();
    EXPECT_TRUE(firstDone);
    queue.async([&] { ++othersRan; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(othersRan, 0);
}

// A task that never returns (it waits for the thread that halts the queue)
// holds joinBy() no longer than its deadline.
TEST(SerialQueue, AHaltedQueueIsWaitedForOnlyUntilItsDeadline)
{
    SerialQueue queue("test.stuck");
    std::promise<void> started;
    std::atomic<bool> release = false;
    queue.async([&] {
        started.set_value();
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    started.get_future().wait();
    const auto begun = std::chrono::steady_clock::now();
    queue.halt();
    EXPECT_FALSE(queue.joinBy(begun + std::chrono::milliseconds(200)));
    const auto waited = std::chrono::steady_clock::now() - begun;
    EXPECT_GE(waited, std::chrono::milliseconds(200));
    EXPECT_LT(waited, std::chrono::seconds(10));
    // Its task finishes later; the queue's end then joins it.
    release = true;
}

TEST(SerialQueue, RunsTasksInOrderOffTheMainThread)
{
    std::vector<int> order;
    bool offMain = true;
    {
        SerialQueue queue("test.serial");
        for (int i = 0; i < 100; ++i)
            queue.async([&, i] {
                order.push_back(i);
                offMain = offMain && !MainQueue::isCurrent();
            });
    }
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_TRUE(offMain);
}

TEST(Clock, SecondsSaturateAtACentury)
{
    const std::pair<double, Duration> cases[] = {
        { 1.5, std::chrono::milliseconds(1500) },
        { -0.25, std::chrono::milliseconds(-250) },
        { 9e9, maxDelay },
        { static_cast<double>(std::numeric_limits<std::int64_t>::max()), maxDelay },
        { std::numeric_limits<double>::infinity(), maxDelay },
        { -1e300, -maxDelay },
        { std::nan(""), Duration::zero() },
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(seconds(value), expected) << value;
}

TEST(MainQueue, HugeDelaysMeanNotInThisSession)
{
    auto ran = std::make_shared<int>(0);
    auto count = [ran] { ++*ran; };
    {
        VirtualClock clock;
        // A toast duration of 9,000,000,000,000 ms, and more.
        MainQueue::asyncAfter(9e9, count);
        MainQueue::asyncAfter(static_cast<double>(std::numeric_limits<std::int64_t>::max()), count);
        RunLoop::main().asyncAfter(Duration::max(), count);
        auto timer = Timer::scheduled(1e300, true, [ran](Timer&) { ++*ran; });
        clock.advance(10 * 365 * 24 * 3600.0);
        EXPECT_EQ(*ran, 0);
        timer->invalidate();
    }
    MainQueue::asyncAfter(9e9, count);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(*ran, 0);
}

namespace {

// Posts itself again each time it runs, for now (to the main queue, or as a
// delayed task due at once), up to a ceiling no pump that ends reaches. Its
// copies share the count and the flag that stops them.
struct Reposting {
    bool delayed = false;
    std::shared_ptr<int> runs = std::make_shared<int>(0);
    std::shared_ptr<bool> going = std::make_shared<bool>(true);
    static constexpr int ceiling = 10000000;

    void operator()() const
    {
        if (!*going || ++*runs >= ceiling)
            return;
        if (delayed)
            RunLoop::main().asyncAfter(Duration::zero(), *this);
        else
            MainQueue::async(*this);
    }
};

} // namespace

TEST(RunLoop, RunUntilIdleReturnsWhileATaskKeepsPostingItself)
{
    Reposting task;
    bool otherRan = false;
    MainQueue::async(task);
    MainQueue::async([&] { otherRan = true; });
    EXPECT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_TRUE(otherRan);
    EXPECT_GT(*task.runs, 1);
    EXPECT_LT(*task.runs, Reposting::ceiling) << "runUntilIdle kept the host's loop";

    // The next call goes on with it; once it stops, a call says it ran nothing.
    const int before = *task.runs;
    EXPECT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_GT(*task.runs, before);
    *task.going = false;
    EXPECT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_FALSE(RunLoop::main().runUntilIdle());
}

TEST(RunLoop, IdleRunSleepsUntilTheNextTaskIsDue)
{
    rusage before {};
    ASSERT_EQ(getrusage(RUSAGE_THREAD, &before), 0);
    const auto start = std::chrono::steady_clock::now();
    MainQueue::asyncAfter(0.6, [] { RunLoop::main().stop(); });
    RunLoop::main().run();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));
    rusage after {};
    ASSERT_EQ(getrusage(RUSAGE_THREAD, &after), 0);
    // One sleep, not a wake-up every few milliseconds.
    EXPECT_LE(after.ru_nvcsw - before.ru_nvcsw, 3);
}

// Dates follow the wall clock; delays and timers do not: setting the device's
// clock back neither freezes them nor does setting it on fire them at once.
TEST(RunLoop, DueTimesKeepToTheSteadyClockWhenTheWallClockSteps)
{
    auto& loop = RunLoop::main();
    for (auto step : { std::chrono::hours(-1), std::chrono::hours(1) }) {
        SCOPED_TRACE(step.count());
        auto delayedRan = std::make_shared<bool>(false);
        auto ticks = std::make_shared<int>(0);
        const auto before = loop.now();
        MainQueue::asyncAfter(1.0, [delayedRan] { *delayedRan = true; });
        auto timer = Timer::scheduled(0.1, true, [ticks](Timer&) { ++*ticks; });

        loop.setWallClockOffset(step);
        EXPECT_NEAR(toSeconds(loop.now() - before), toSeconds(step), 60);
        EXPECT_FALSE(loop.runUntil([&] { return *delayedRan; }, 0.3));
        EXPECT_TRUE(loop.runUntil([&] { return *delayedRan && *ticks >= 3; }, 5));
        timer->invalidate();
        loop.setWallClockOffset(Duration::zero());
    }
}

namespace {

// Work that keeps coming to the main queue until `stopped` is set.
struct Feed {
    std::string name;
    std::function<void(std::atomic<bool>& stopped, std::vector<std::thread>& threads)> start;
};

void postItself(std::atomic<bool>& stopped)
{
    if (!stopped)
        MainQueue::async([&stopped] { postItself(stopped); });
}

void postItselfDue(std::atomic<bool>& stopped)
{
    if (!stopped)
        RunLoop::main().asyncAfter(Duration::zero(), [&stopped] { postItselfDue(stopped); });
}

// Four host threads post faster than the main thread runs their tasks (each
// takes it a moment, as a facade's work would), so that each turn finds more
// than the last; they keep at most a million tasks ahead of it. Once stopped,
// the tasks left do nothing.
void startPostingFlatOut(std::atomic<bool>& stopped, std::vector<std::thread>& threads)
{
    struct Counts {
        const std::atomic<bool>& stopped;
        std::atomic<long> posted = 0;
        std::atomic<long> ran = 0;
        // Apart from the counts the threads read, so that the task's time is its own.
        alignas(64) std::atomic<long> work = 0;
    };
    auto counts = std::make_shared<Counts>(stopped);
    // Captures one shared pointer: a million of these queued stay small.
    auto task = [counts] {
        for (int step = 0; step < 200 && !counts->stopped; ++step)
            ++counts->work;
        ++counts->ran;
    };
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([counts, task] {
            while (!counts->stopped) {
                if (counts->posted - counts->ran >= 1000000) {
                    std::this_thread::yield();
                    continue;
                }
                ++counts->posted;
                MainQueue::async(task);
            }
        });
    while (counts->posted == 0)
        std::this_thread::yield();
}

} // namespace

// Every pump returns while tasks keep coming: runUntil once its limit has
// passed (a host's settle loop counts on it), the others after a bounded
// number of turns and tasks, or once stopped. A watchdog stops the feed
// should a pump still run long after that; it must never have to.
TEST(RunLoop, EveryPumpEndsWhileTasksKeepComing)
{
    const std::vector<Feed> feeds {
        { "a task that posts itself",
            [](auto& stopped, auto&) { MainQueue::async([&stopped] { postItself(stopped); }); } },
        { "a delayed task due at once that posts itself", [](auto& stopped, auto&) { postItselfDue(stopped); } },
        { "host threads posting flat out", startPostingFlatOut },
    };
    constexpr double limitSeconds = 0.2;
    struct Pump {
        std::string name;
        bool virtualClock;
        std::function<void()> run;
    };
    const std::vector<Pump> pumps {
        { "runUntil", false,
            [] {
                const auto start = std::chrono::steady_clock::now();
                EXPECT_FALSE(RunLoop::main().runUntil([] { return false; }, limitSeconds));
                EXPECT_GE(std::chrono::steady_clock::now() - start, seconds(limitSeconds));
            } },
        { "runUntilIdle", false, [] { RunLoop::main().runUntilIdle(); } },
        { "run", false,
            [] {
                MainQueue::async([] { RunLoop::main().stop(); });
                RunLoop::main().run();
            } },
        { "advance", true, [] { RunLoop::main().advance(std::chrono::seconds(1)); } },
    };
    for (const auto& pump : pumps) {
        for (const auto& feed : feeds) {
            SCOPED_TRACE(pump.name + ", " + feed.name);
            std::optional<VirtualClock> clock;
            if (pump.virtualClock)
                clock.emplace();
            std::atomic<bool> stopped = false;
            std::vector<std::thread> threads;
            std::mutex mutex;
            std::condition_variable returnedChanged;
            bool returned = false;
            bool watchdogStopped = false;
            // Bounds a pump that does not end, so that the test reports it
            // rather than hangs: a hundred times the limit.
            std::thread watchdog([&] {
                std::unique_lock lock(mutex);
                if (!returnedChanged.wait_for(lock, std::chrono::seconds(20), [&] { return returned; })) {
                    watchdogStopped = true;
                    stopped = true;
                }
            });
            feed.start(stopped, threads);
            pump.run();
            {
                std::lock_guard lock(mutex);
                returned = true;
            }
            returnedChanged.notify_all();
            watchdog.join();
            stopped = true;
            for (auto& thread : threads)
                thread.join();
            while (RunLoop::main().runUntilIdle()) { }
            EXPECT_FALSE(watchdogStopped) << "the pump ran on until the feed was stopped";
        }
    }
}

namespace {

// Moves the virtual clock without running anything, as time passes while a
// host's own loop is busy: what falls due meanwhile waits for the next pump.
void letTimePass(Duration by)
{
    auto& loop = RunLoop::main();
    loop.useVirtualClock(loop.now() + by);
}

// The virtual clock's time since it was installed.
Duration elapsed()
{
    return RunLoop::main().now() - VirtualClock::defaultStart();
}

} // namespace

// A turn runs what was due as it began: a timer and a delayed task that have
// fallen due behind a backlog of ready tasks run in the next turn, whatever
// the backlog's size around the bound of one turn's tasks, and whether its
// tasks post more.
TEST(RunLoop, DueTimersAndDelayedTasksRunInTheNextTurnWhateverTheBacklog)
{
    struct Pump {
        std::string name;
        std::function<void()> run;
    };
    const std::vector<Pump> pumps {
        { "runUntilIdle", [] { RunLoop::main().runUntilIdle(); } },
        // Asked before each turn: holds once one turn has run.
        { "one turn of runUntil", [] { RunLoop::main().runUntil([asked = 0]() mutable { return asked++ == 1; }, 60); } },
    };
    for (const auto& pump : pumps) {
        for (const std::size_t backlog : { 0, 1, 9999, 10000, 10001, 20000 }) {
            for (const bool reposts : { false, true }) {
                SCOPED_TRACE(pump.name + ", a backlog of " + std::to_string(backlog)
                    + (reposts ? " tasks posting themselves" : " tasks"));
                VirtualClock clock;
                bool fired = false;
                bool ran = false;
                Timer::scheduled(1.0, false, [&](Timer&) { fired = true; });
                MainQueue::asyncAfter(1.0, [&] { ran = true; });
                Reposting task;
                for (std::size_t i = 0; i < backlog; ++i)
                    MainQueue::async(reposts ? Task(task) : Task([] { }));
                letTimePass(std::chrono::seconds(1));
                pump.run();
                EXPECT_TRUE(fired);
                EXPECT_TRUE(ran);
                *task.going = false;
                while (RunLoop::main().runUntilIdle()) { }
            }
        }
    }
}

namespace {

// Which task ran, and when on the virtual clock.
using Runs = std::vector<std::pair<int, Duration>>;

void record(Runs& runs, int task)
{
    runs.emplace_back(task, elapsed());
}

// The first run that differs from the one expected, or "" when none does
// (the runs are too many to print whole).
std::string firstDifference(const Runs& runs, const Runs& expected)
{
    const auto show = [](const Runs& list, std::size_t i) {
        if (i >= list.size())
            return std::string("nothing");
        return "task " + std::to_string(list[i].first) + " at " + std::to_string(toSeconds(list[i].second)) + " s";
    };
    for (std::size_t i = 0; i < std::max(runs.size(), expected.size()); ++i) {
        if (i < runs.size() && i < expected.size() && runs[i] == expected[i])
            continue;
        return "run " + std::to_string(i) + ": " + show(runs, i) + ", expected " + show(expected, i);
    }
    return "";
}

// Steps `first` to `last`, each posting the next for now.
void chain(Runs& runs, int first, int last, bool delayed)
{
    record(runs, first);
    if (first == last)
        return;
    auto next = [&runs, first, last, delayed] { chain(runs, first + 1, last, delayed); };
    if (delayed)
        RunLoop::main().asyncAfter(Duration::zero(), next);
    else
        MainQueue::async(next);
}

} // namespace

// advance() runs every task at its own due time, in order, and ends at its
// target: chains of steps posted for now, far below and around the bounds of
// a pump's turns and tasks, and a repeating timer beside backlogs of tasks
// due before or with one of its ticks.
TEST(RunLoop, AdvanceRunsEveryTaskAtItsOwnDueTime)
{
    using std::chrono::seconds;
    struct Case {
        std::string name;
        // Posts the work and says what must run when.
        std::function<void(Runs& runs, Runs& expected, std::vector<std::shared_ptr<Timer>>& timers)> post;
    };
    std::vector<Case> cases;
    for (const int steps : { 1, 150, 1000, 5000 }) {
        for (const bool delayed : { false, true }) {
            // A chain now and one at 2 s, each followed by a task due a second later.
            cases.push_back({ std::to_string(steps) + (delayed ? " steps due at once" : " steps posted for now"),
                [steps, delayed](Runs& runs, Runs& expected, auto&) {
                    chain(runs, 1, steps, delayed);
                    MainQueue::asyncAfter(1.0, [&runs] { record(runs, 0); });
                    MainQueue::asyncAfter(2.0, [&runs, steps, delayed] { chain(runs, 10001, 10000 + steps, delayed); });
                    MainQueue::asyncAfter(3.0, [&runs] { record(runs, 0); });
                    for (int step = 1; step <= steps; ++step)
                        expected.emplace_back(step, Duration::zero());
                    expected.emplace_back(0, seconds(1));
                    for (int step = 1; step <= steps; ++step)
                        expected.emplace_back(10000 + step, seconds(2));
                    expected.emplace_back(0, seconds(3));
                } });
        }
    }
    for (const int tasks : { 9999, 10000, 10001, 20000 }) {
        for (const bool withATick : { false, true }) {
            cases.push_back({ "a repeating timer and " + std::to_string(tasks)
                    + (withATick ? " tasks due with its first tick" : " tasks due before it"),
                [tasks, withATick](Runs& runs, Runs& expected, auto& timers) {
                    timers.push_back(Timer::scheduled(1.0, true, [&runs](Timer&) { record(runs, 0); }));
                    const auto at = withATick ? seconds(1) : seconds(0);
                    for (int task = 1; task <= tasks; ++task)
                        RunLoop::main().asyncAfter(at, [&runs, task] { record(runs, task); });
                    if (withATick)
                        expected.emplace_back(0, seconds(1));
                    for (int task = 1; task <= tasks; ++task)
                        expected.emplace_back(task, at);
                    for (int tick = withATick ? 2 : 1; tick <= 5; ++tick)
                        expected.emplace_back(0, seconds(tick));
                } });
        }
    }
    for (const auto& [name, post] : cases) {
        SCOPED_TRACE(name);
        VirtualClock clock;
        Runs runs;
        Runs expected;
        std::vector<std::shared_ptr<Timer>> timers;
        post(runs, expected, timers);
        clock.advance(5.0);
        EXPECT_EQ(firstDifference(runs, expected), "");
        EXPECT_EQ(elapsed(), seconds(5));
        for (const auto& timer : timers)
            timer->invalidate();
        // What a faulty advance left must not run in the next case.
        while (RunLoop::main().runUntilIdle()) { }
    }
}

// Tasks that keep coming at one instant (one posting itself for ever, a
// backlog of them) would hold advance() there: it returns, leaving the clock
// at that instant, never past a task due later, and says so once when that is
// short of its target. Once they stop, the next advance runs the tasks due
// later at their own time.
TEST(RunLoop, AdvanceStopsAtAnInstantWhereTasksKeepComing)
{
    using std::chrono::seconds;
    for (const int from : { 1, 5 }) {
        for (const int tasks : { 1, 20000 }) {
            for (const bool delayed : { false, true }) {
                SCOPED_TRACE((tasks == 1 ? std::string("one task") : std::to_string(tasks) + " tasks")
                    + (delayed ? " due at once" : " posted for now") + ", each posting itself again from "
                    + std::to_string(from) + " s");
                VirtualClock clock;
                Reposting task { delayed };
                RunLoop::main().asyncAfter(seconds(from), [&] {
                    for (int i = 0; i < tasks; ++i)
                        task();
                });
                std::optional<Duration> laterRanAt;
                MainQueue::asyncAfter(2.0, [&] { laterRanAt = elapsed(); });
                {
                    ruvo::log::Capture console;
                    clock.advance(5.0);
                    const auto lines = from < 5 ? 1u : 0u;
                    EXPECT_EQ(console.count("run loop: "), lines);
                    EXPECT_EQ(
                        console.count("tasks keep coming at one instant; advance stops there, short of its target"),
                        lines);
                }
                EXPECT_EQ(elapsed(), seconds(from));
                EXPECT_EQ(laterRanAt, from > 2 ? std::optional<Duration>(seconds(2)) : std::nullopt);
                EXPECT_LT(*task.runs, Reposting::ceiling);

                *task.going = false;
                ruvo::log::Capture console;
                clock.advance(4.0);
                EXPECT_EQ(laterRanAt, seconds(2));
                EXPECT_EQ(elapsed(), seconds(from + 4));
                EXPECT_FALSE(console.contains("run loop: "));
            }
        }
    }
}

// A task that throws ends its pump, the exception reaching the pump's caller;
// the tasks its turn had not yet run stay queued, in order, and the next pump
// runs them. Ready tasks and delayed tasks due together, one of them throwing:
// a ready task, a delayed task or a timer.
TEST(RunLoop, ATaskThatThrowsLeavesTheRestOfItsTurnQueued)
{
    struct Pump {
        std::string name;
        // Whether it moves the clock to 1 s itself; else the clock is there first.
        bool advances;
        std::function<void(const std::function<bool()>& allRan)> run;
    };
    const std::vector<Pump> pumps {
        { "runUntilIdle", false, [](auto&) { RunLoop::main().runUntilIdle(); } },
        // A few turns at most: what the first left must run in the next.
        { "runUntil", false,
            [](auto& allRan) {
                RunLoop::main().runUntil([&, asked = 0]() mutable { return allRan() || asked++ == 3; }, 60);
            } },
        { "advance", true, [](auto&) { RunLoop::main().advance(std::chrono::seconds(1)); } },
    };
    struct Thrower {
        std::string name;
        int task;
        bool timer;
    };
    // Tasks 1 to 100 are ready, 101 to 200 due at 1 s.
    const std::vector<Thrower> throwers {
        { "the 11th ready task", 11, false },
        { "the 11th delayed task", 111, false },
        { "a timer due 11th", 111, true },
    };
    for (const auto& pump : pumps) {
        for (const auto& thrower : throwers) {
            SCOPED_TRACE(pump.name + ", " + thrower.name + " throws");
            VirtualClock clock;
            std::vector<int> ran;
            std::vector<int> expected;
            std::vector<Duration> dueRanAt;
            std::vector<Duration> expectedDueRanAt;
            for (int task = 1; task <= 200; ++task) {
                const bool throws = task == thrower.task;
                auto run = [&, task, throws] {
                    if (throws)
                        throw std::runtime_error("task " + std::to_string(task));
                    ran.push_back(task);
                    if (task > 100)
                        dueRanAt.push_back(elapsed());
                };
                if (task <= 100)
                    MainQueue::async(run);
                else if (throws && thrower.timer)
                    Timer::scheduled(1.0, false, [run](Timer&) { run(); });
                else
                    MainQueue::asyncAfter(1.0, run);
                if (throws)
                    continue;
                expected.push_back(task);
                if (task > 100)
                    expectedDueRanAt.push_back(std::chrono::seconds(1));
            }
            if (!pump.advances)
                letTimePass(std::chrono::seconds(1));
            const auto allRan = [&] { return ran.size() == expected.size(); };
            int thrown = 0;
            for (int call = 0; call < 2; ++call) {
                try {
                    pump.run(allRan);
                } catch (const std::runtime_error& error) {
                    EXPECT_EQ(error.what(), "task " + std::to_string(thrower.task));
                    ++thrown;
                }
            }
            EXPECT_EQ(thrown, 1);
            EXPECT_EQ(ran, expected);
            EXPECT_EQ(dueRanAt, expectedDueRanAt);
        }
    }
}
