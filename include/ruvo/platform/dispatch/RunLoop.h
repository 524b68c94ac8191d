#pragma once

#include <ruvo/platform/dispatch/Clock.h>
#include <ruvo/platform/dispatch/Task.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

namespace ruvo::dispatch {

class Timer;

// The main run loop: tasks posted to the main queue, delayed tasks and timers,
// all run on the main thread (the process's initial thread). A host either
// calls run() on its main thread, or calls runUntilIdle() from its own event
// loop whenever it has a moment. The screens' state is the main thread's
// alone: a pump (runUntilIdle, runUntil, run, advance) from any other thread
// runs nothing and says so on the console, once a thread; in a child forked
// while the SDK was in use, a pump runs nothing and says nothing. Posting is
// open to every thread.
//
// A pump runs the loop in turns. A turn runs what was due as it began: the
// tasks posted by then, then the delayed tasks and timers due by then, in
// time order; 10,000 at most of each, so that threads posting faster than the
// loop runs do not make each turn longer than the last, and neither kind
// waits behind a backlog of the other. What is posted during a turn, and what
// the bound leaves, waits for a later turn. A task that throws ends its pump
// there: the exception reaches the pump's caller, and the tasks its turn had
// not run yet stay queued, in order, for the next pump.
class RunLoop {
public:
    static RunLoop& main();
    static bool isMainThread();

    // Runs fn on a later turn of the loop, never inside this call.
    void async(Task fn);
    // Runs fn once the clock has moved `delay` past now; tasks due together run
    // in the order they were posted.
    void asyncAfter(Duration delay, Task fn);

    // Runs turns, with the delayed tasks that were due when it was called,
    // until a turn finds nothing to run or, between turns, a bound of turns or
    // of tasks is reached: neither a task that keeps posting itself nor
    // threads posting faster than it runs hold a host's own event loop.
    // Delayed tasks that are not yet due stay queued. Returns whether it ran
    // any task: false means nothing was ready.
    bool runUntilIdle();
    // Pumps the loop until `done` holds or `limitSeconds` of real time have
    // passed, however many tasks keep coming; returns whether `done` held
    // (false off the main thread, where it is not asked). Background threads
    // may post while it waits.
    bool runUntil(const std::function<bool()>& done, double limitSeconds);
    // Runs until stop() is called (from any thread). Between tasks it sleeps
    // until the next one is due or another is posted.
    void run();
    void stop();

    // The wall clock's time: dates are compared with it; due times are not.
    TimePoint now() const;
    // Moves the wall clock by `offset` from the system's, as a user setting the
    // device's time would (tests).
    void setWallClockOffset(Duration offset);

    // Virtual time for tests: the clock stands still until advance() moves it.
    // advance() runs every task at its own due time, in time order: it moves
    // the clock on to the next due time, up to its target, only once nothing
    // is left to run at the current one, so the clock never passes a task
    // still to run; one that throws leaves it at its due time. Tasks that keep
    // coming at one instant (one that posts itself for ever) would hold it
    // there: past 50,000 tasks at one instant it returns, the clock left at
    // that instant, and says so on the console when that is short of its
    // target; the next pump goes on with them.
    void useVirtualClock(TimePoint start);
    void useRealClock();
    bool usesVirtualClock() const;
    void advance(Duration by);

private:
    friend class Timer;
    RunLoop();

    struct Delayed {
        Task task;
        std::shared_ptr<Timer> timer;
    };
    using DueKey = std::pair<DueTime, std::uint64_t>;

    // False, after a console line naming `pump`, off the main thread.
    static bool mayPump(std::string_view pump);
    void schedule(DueTime due, Delayed entry);
    void scheduleTimer(const std::shared_ptr<Timer>& timer, DueTime due);
    // One turn: the tasks that are ready and then the delayed ones due by
    // `upTo`, as they stood when it began, a bound of each, the first posted or
    // due first; returns how many it ran.
    std::size_t runTurn(DueTime upTo);
    // The next ready task, unless `end` tasks have been taken off the queue.
    std::optional<Task> takeReady(std::uint64_t end);
    std::optional<Delayed> takeDelayed(const DueKey& key);
    void runDelayed(Delayed entry);
    TimePoint nowLocked() const;
    DueTime dueNow() const;
    DueTime dueNowLocked() const;
    DueTime onSteadyLine(TimePoint wallTime) const;
    TimePoint onWallLine(DueTime due) const;
    void waitForWork(std::unique_lock<std::mutex>& lock, std::optional<DueTime> wakeBy);

    // The wall time at the steady clock's zero when the loop was made: virtual
    // times (wall times) map onto the steady line through it, so a task left
    // over from one clock meets the other as it would have on the wall clock.
    const Duration m_wallAtSteadyZero;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_ready;
    // How many tasks have been taken off m_ready: a turn's ready tasks end at a count.
    std::uint64_t m_readyTaken = 0;
    std::map<DueKey, Delayed> m_delayed;
    std::uint64_t m_sequence = 0;
    bool m_stopped = false;
    std::optional<TimePoint> m_virtualNow;
    Duration m_wallClockOffset {};
};

} // namespace ruvo::dispatch
