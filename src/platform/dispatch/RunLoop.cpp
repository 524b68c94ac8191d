#include "platform/dispatch/RunLoop.h"

#include "platform/dispatch/Timer.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace ruvo::dispatch {

namespace {

// Upper bound for one wait, so that a stop() or a new task is never missed for long
// even if a notification raced with the wait.
constexpr auto kMaxWait = std::chrono::milliseconds(50);

} // namespace

RunLoop& RunLoop::main()
{
    static RunLoop* loop = new RunLoop; // never destroyed: background threads may post during exit
    return *loop;
}

bool RunLoop::isMainThread()
{
    return static_cast<pid_t>(syscall(SYS_gettid)) == getpid();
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
        schedule(nowLocked() + std::max(delay, Duration::zero()), Delayed { std::move(fn), nullptr });
    }
    m_wake.notify_all();
}

void RunLoop::schedule(TimePoint due, Delayed entry)
{
    m_delayed.emplace(DueKey { due, m_sequence++ }, std::move(entry));
}

void RunLoop::scheduleTimer(const std::shared_ptr<Timer>& timer, TimePoint due)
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

TimePoint RunLoop::nowLocked() const
{
    if (m_virtualNow)
        return *m_virtualNow;
    return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
}

std::optional<RunLoop::Delayed> RunLoop::takeDue(TimePoint upTo, TimePoint* due)
{
    if (m_delayed.empty() || m_delayed.begin()->first.first > upTo)
        return std::nullopt;
    auto node = m_delayed.extract(m_delayed.begin());
    if (due)
        *due = node.key().first;
    return std::move(node.mapped());
}

void RunLoop::runDelayed(Delayed entry)
{
    if (entry.timer)
        entry.timer->fireFromRunLoop();
    else if (entry.task)
        entry.task();
}

bool RunLoop::runReadyTurn()
{
    std::deque<Task> ready;
    std::deque<Delayed> due;
    {
        std::lock_guard lock(m_mutex);
        ready.swap(m_ready);
        const auto current = nowLocked();
        while (auto entry = takeDue(current, nullptr))
            due.push_back(std::move(*entry));
    }
    if (ready.empty() && due.empty())
        return false;
    for (auto& task : ready)
        task();
    for (auto& entry : due)
        runDelayed(std::move(entry));
    return true;
}

void RunLoop::runUntilIdle()
{
    while (runReadyTurn()) { }
}

void RunLoop::waitForWork(std::unique_lock<std::mutex>& lock, std::optional<TimePoint> realDeadline)
{
    if (!m_ready.empty() || m_stopped)
        return;
    auto wakeAt = std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now()) + kMaxWait;
    if (!m_virtualNow && !m_delayed.empty())
        wakeAt = std::min(wakeAt, m_delayed.begin()->first.first);
    if (realDeadline)
        wakeAt = std::min(wakeAt, *realDeadline);
    m_wake.wait_until(lock, wakeAt);
}

bool RunLoop::runUntil(const std::function<bool()>& done, double limitSeconds)
{
    const auto deadline = std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now()) + seconds(limitSeconds);
    while (true) {
        if (done())
            return true;
        if (runReadyTurn())
            continue;
        if (std::chrono::system_clock::now() >= deadline)
            return done();
        std::unique_lock lock(m_mutex);
        waitForWork(lock, deadline);
    }
}

void RunLoop::run()
{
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
    TimePoint target;
    {
        std::lock_guard lock(m_mutex);
        if (!m_virtualNow)
            return;
        target = *m_virtualNow + std::max(by, Duration::zero());
    }
    while (true) {
        runUntilIdle();
        std::lock_guard lock(m_mutex);
        if (!m_virtualNow || m_delayed.empty() || m_delayed.begin()->first.first > target)
            break;
        // Move the clock to the next due time; the next turn runs everything due then.
        m_virtualNow = std::max(*m_virtualNow, m_delayed.begin()->first.first);
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_virtualNow)
            m_virtualNow = target;
    }
    runUntilIdle();
}

} // namespace ruvo::dispatch
