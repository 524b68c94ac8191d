#include <ruvo/platform/dispatch/RunLoop.h>

#include "platform/dispatch/ProcessEnd.h"

#include <ruvo/platform/dispatch/Timer.h>
#include <ruvo/platform/log/Log.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include <sys/syscall.h>
#include <unistd.h>

namespace ruvo::dispatch {

namespace {

// How many turns one runUntilIdle() takes at most.
constexpr int kMaxIdleTurns = 100;

// How many ready tasks, and how many delayed tasks and timers, one turn runs at
// most, and how many tasks one runUntilIdle() runs before it ends (checked
// between turns): threads that post faster than the main thread runs their
// tasks would make each turn longer than the last. Each kind has a share of
// its own, so that neither waits behind a backlog of the other.
constexpr std::size_t kMaxTasks = 10000;

// How many tasks advance() runs at one instant of the virtual clock before it
// takes them to keep coming there and stops: five full turns, far more than a
// chain of steps posted for now or a backlog due together takes, and soon
// reached by tasks that post themselves for ever.
constexpr std::size_t kMaxTasksAtAnInstant = 5 * kMaxTasks;

// How often runUntil() asks its condition while nothing is posted: another
// thread may make it hold without posting to the loop.
constexpr auto kConditionPoll = std::chrono::milliseconds(50);

DueTime steadyNow()
{
    return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
}

TimePoint systemNow()
{
    return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
}

} // namespace

RunLoop& RunLoop::main()
{
    processEnd::markStarted();
    // Its pumps run nothing in a refused child, whichever loop they are given.
    if (processEnd::isForkedChild())
        return processEnd::childsOwn<RunLoop>([] { return new RunLoop; });
    static RunLoop* loop = new RunLoop; // never destroyed: background threads may post during exit
    return *loop;
}

RunLoop::RunLoop()
    : m_wallAtSteadyZero(systemNow().time_since_epoch() - steadyNow().time_since_epoch())
{
}

bool RunLoop::isMainThread()
{
    return static_cast<pid_t>(syscall(SYS_gettid)) == getpid();
}

bool RunLoop::mayPump(std::string_view pump)
{
    // A forked child runs none of its parent's tasks, nor takes a lock (the
    // loop's, the console's) that a thread of the parent may have held at
    // the fork.
    if (processEnd::isForkedChild())
        return false;
    if (isMainThread())
        return true;
    // Once a thread: one that loops on a pump by mistake would flood the console.
    static thread_local bool said = false;
    if (!std::exchange(said, true))
        log::debug("run loop: " + std::string(pump) + " called on a thread other than the main thread; nothing run");
    return false;
}

void RunLoop::async(Task fn)
{
    {
        std::lock_guard lock(m_mutex);
        m_ready.push_back(std::move(fn));
    }
    m_wake.notify_all();
}

void RunLoop::asyncAfter(Duration delay, Task fn)
{
    {
        std::lock_guard lock(m_mutex);
        schedule(dueNowLocked() + std::clamp(delay, Duration::zero(), maxDelay), Delayed { std::move(fn), nullptr });
    }
    m_wake.notify_all();
}

void RunLoop::schedule(DueTime due, Delayed entry)
{
    m_delayed.emplace(DueKey { due, m_sequence++ }, std::move(entry));
}

void RunLoop::scheduleTimer(const std::shared_ptr<Timer>& timer, DueTime due)
{
    {
        std::lock_guard lock(m_mutex);
        schedule(due, Delayed { nullptr, timer });
    }
    m_wake.notify_all();
}

TimePoint RunLoop::now() const
{
    std::lock_guard lock(m_mutex);
    return nowLocked();
}

void RunLoop::setWallClockOffset(Duration offset)
{
    std::lock_guard lock(m_mutex);
    m_wallClockOffset = offset;
}

TimePoint RunLoop::nowLocked() const
{
    if (m_virtualNow)
        return *m_virtualNow;
    return systemNow() + m_wallClockOffset;
}

DueTime RunLoop::dueNow() const
{
    std::lock_guard lock(m_mutex);
    return dueNowLocked();
}

DueTime RunLoop::dueNowLocked() const
{
    if (m_virtualNow)
        return onSteadyLine(*m_virtualNow);
    return steadyNow();
}

DueTime RunLoop::onSteadyLine(TimePoint wallTime) const
{
    return DueTime(wallTime.time_since_epoch() - m_wallAtSteadyZero);
}

TimePoint RunLoop::onWallLine(DueTime due) const
{
    return TimePoint(due.time_since_epoch() + m_wallAtSteadyZero);
}

std::optional<Task> RunLoop::takeReady(std::uint64_t end)
{
    std::lock_guard lock(m_mutex);
    // Only pumps take tasks off the queue, at its front: while the count is
    // short of `end`, the queue holds at least what is left.
    if (m_readyTaken >= end)
        return std::nullopt;
    auto task = std::move(m_ready.front());
    m_ready.pop_front();
    ++m_readyTaken;
    return task;
}

std::optional<RunLoop::Delayed> RunLoop::takeDelayed(const DueKey& key)
{
    std::lock_guard lock(m_mutex);
    auto node = m_delayed.extract(key);
    if (node.empty())
        return std::nullopt;
    return std::move(node.mapped());
}

void RunLoop::runDelayed(Delayed entry)
{
    if (entry.timer)
        entry.timer->fireFromRunLoop();
    else if (entry.task)
        entry.task();
}

std::size_t RunLoop::runTurn(DueTime upTo)
{
    // What belongs to the turn is noted as it begins, and each task taken off
    // its queue only as it runs: one that throws leaves the others queued, in
    // order, for the next pump.
    std::uint64_t readyEnd = 0;
    std::vector<DueKey> due;
    {
        std::lock_guard lock(m_mutex);
        readyEnd = m_readyTaken + std::min(m_ready.size(), kMaxTasks);
        for (auto it = m_delayed.begin(); it != m_delayed.end() && it->first.first <= upTo && due.size() < kMaxTasks; ++it)
            due.push_back(it->first);
    }
    std::size_t ran = 0;
    while (auto task = takeReady(readyEnd)) {
        ++ran;
        (*task)();
    }
    for (const auto& key : due) {
        // Gone when a pump that one of the turn's tasks called has run it.
        if (auto entry = takeDelayed(key)) {
            ++ran;
            runDelayed(std::move(*entry));
        }
    }
    return ran;
}

bool RunLoop::runUntilIdle()
{
    if (!mayPump("runUntilIdle"))
        return false;
    const auto upTo = dueNow();
    int turns = 0;
    std::size_t tasks = 0;
    while (turns < kMaxIdleTurns && tasks < kMaxTasks) {
        const auto ran = runTurn(upTo);
        if (ran == 0)
            break;
        ++turns;
        tasks += ran;
    }
    return turns > 0;
}

// Sleeps until a task is posted, stop() is called, the first delayed task is
// due (on the real clock; virtual time moves only by advance()) or `wakeBy`
// passes.
void RunLoop::waitForWork(std::unique_lock<std::mutex>& lock, std::optional<DueTime> wakeBy)
{
    if (!m_ready.empty() || m_stopped)
        return;
    std::optional<DueTime> wakeAt = wakeBy;
    if (!m_virtualNow && !m_delayed.empty())
        wakeAt = std::min(wakeAt.value_or(DueTime::max()), m_delayed.begin()->first.first);
    if (wakeAt)
        m_wake.wait_until(lock, *wakeAt);
    else
        m_wake.wait(lock);
}

bool RunLoop::runUntil(const std::function<bool()>& done, double limitSeconds)
{
    if (!mayPump("runUntil"))
        return false;
    const auto deadline = steadyNow() + seconds(limitSeconds);
    while (true) {
        if (done())
            return true;
        // The clock is read after every turn: tasks that keep coming (one that
        // posts itself, threads posting flat out) must not carry it past its limit.
        const bool ran = runTurn(dueNow()) > 0;
        const auto now = steadyNow();
        if (now >= deadline)
            return done();
        if (ran)
            continue;
        std::unique_lock lock(m_mutex);
        waitForWork(lock, std::min<DueTime>(deadline, now + kConditionPoll));
    }
}

void RunLoop::run()
{
    if (!mayPump("run"))
        return;
    {
        std::lock_guard lock(m_mutex);
        m_stopped = false;
    }
    while (true) {
        runUntilIdle();
        std::unique_lock lock(m_mutex);
        if (m_stopped)
            return;
        waitForWork(lock, std::nullopt);
    }
}

void RunLoop::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_wake.notify_all();
}

void RunLoop::useVirtualClock(TimePoint start)
{
    std::lock_guard lock(m_mutex);
    m_virtualNow = start;
}

void RunLoop::useRealClock()
{
    std::lock_guard lock(m_mutex);
    m_virtualNow.reset();
}

bool RunLoop::usesVirtualClock() const
{
    std::lock_guard lock(m_mutex);
    return m_virtualNow.has_value();
}

void RunLoop::advance(Duration by)
{
    if (!mayPump("advance"))
        return;
    DueTime target;
    {
        std::lock_guard lock(m_mutex);
        if (!m_virtualNow)
            return;
        target = onSteadyLine(*m_virtualNow + std::clamp(by, Duration::zero(), maxDelay));
    }
    // The clock moves to the next due time only once nothing is left to run
    // at the current one: every task runs at its own due time.
    DueTime instant;
    std::size_t ranHere = 0;
    while (true) {
        {
            std::lock_guard lock(m_mutex);
            if (!m_virtualNow)
                return;
            instant = onSteadyLine(*m_virtualNow);
            const bool dueHere = !m_ready.empty() || (!m_delayed.empty() && m_delayed.begin()->first.first <= instant);
            if (!dueHere) {
                if (instant >= target)
                    return;
                m_virtualNow = onWallLine(m_delayed.empty() ? target : std::min(target, m_delayed.begin()->first.first));
                ranHere = 0;
                continue;
            }
            if (ranHere >= kMaxTasksAtAnInstant)
                break;
        }
        ranHere += runTurn(instant);
    }
    // At its target it has done what it was asked; short of it, it says why.
    if (instant < target)
        log::debug("run loop: tasks keep coming at one instant; advance stops there, short of its target");
}

} // namespace ruvo::dispatch
