#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/Task.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace ruvo::dispatch {

class Timer;

// The main run loop: tasks posted to the main queue, delayed tasks and timers,
// all run on the main thread (the process's initial thread). A host either
// calls run() on its main thread, or calls runUntilIdle() from its own event
// loop whenever it has a moment.
class RunLoop {
public:
    static RunLoop& main();
    static bool isMainThread();

    // Runs fn on a later turn of the loop, never inside this call.
    void async(Task fn);
    // Runs fn once the clock has moved `delay` past now; tasks due together run
    // in the order they were posted.
    void asyncAfter(Duration delay, Task fn);

    // Runs every task that is ready now, and the ones those post, until none
    // is left. Delayed tasks that are not yet due stay queued.
    void runUntilIdle();
    // Pumps the loop until `done` holds or `limitSeconds` of real time have
    // passed; returns whether `done` held. Background threads may post while
    // it waits.
    bool runUntil(const std::function<bool()>& done, double limitSeconds);
    // Runs until stop() is called (from any thread).
    void run();
    void stop();

    TimePoint now() const;

    // Virtual time for tests: the clock stands still until advance() moves it,
    // firing delayed tasks and timers in time order on the way.
    void useVirtualClock(TimePoint start);
    void useRealClock();
    bool usesVirtualClock() const;
    void advance(Duration by);

private:
    friend class Timer;
    RunLoop() = default;

    struct Delayed {
        Task task;
        std::shared_ptr<Timer> timer;
    };
    using DueKey = std::pair<TimePoint, std::uint64_t>;

    void schedule(TimePoint due, Delayed entry);
    void scheduleTimer(const std::shared_ptr<Timer>& timer, TimePoint due);
    // Runs the tasks that are ready at this moment; false when there were none.
    bool runReadyTurn();
    std::optional<Delayed> takeDue(TimePoint upTo, TimePoint* due);
    void runDelayed(Delayed entry);
    TimePoint nowLocked() const;
    void waitForWork(std::unique_lock<std::mutex>& lock, std::optional<TimePoint> realDeadline);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_ready;
    std::map<DueKey, Delayed> m_delayed;
    std::uint64_t m_sequence = 0;
    bool m_stopped = false;
    std::optional<TimePoint> m_virtualNow;
};

} // namespace ruvo::dispatch
