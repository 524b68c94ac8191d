#include <ruvo/platform/dispatch/Timer.h>

#include <ruvo/platform/dispatch/RunLoop.h>

#include <algorithm>

namespace ruvo::dispatch {

namespace {

// As on the phone's run loop, an interval below a tenth of a millisecond is raised to it.
constexpr Duration kMinimumInterval = std::chrono::microseconds(100);

} // namespace

Timer::Timer(Duration interval, bool repeats, Callback callback)
    : m_interval(std::clamp(interval, kMinimumInterval, maxDelay))
    , m_repeats(repeats)
    , m_callback(std::move(callback))
{
}

std::shared_ptr<Timer> Timer::scheduled(double intervalSeconds, bool repeats, Callback callback)
{
    auto timer = std::make_shared<Timer>(seconds(intervalSeconds), repeats, std::move(callback));
    auto& loop = RunLoop::main();
    timer->m_start = loop.dueNow();
    loop.scheduleTimer(timer, timer->dueTime(1));
    return timer;
}

void Timer::invalidate()
{
    m_valid = false;
    if (RunLoop::isMainThread())
        m_callback = nullptr;
}

void Timer::runCallback()
{
    // A copy, so that the callback may invalidate (and so release) its own timer.
    auto callback = m_callback;
    if (callback)
        callback(*this);
}

void Timer::fire()
{
    if (!isValid())
        return;
    runCallback();
    if (!m_repeats)
        invalidate();
}

void Timer::fireFromRunLoop()
{
    if (!isValid()) {
        m_callback = nullptr;
        return;
    }
    // A callback that throws leaves the timer as one that returns does, a
    // repeating one due again and another done, and the exception goes on to
    // the pump's caller.
    try {
        runCallback();
    } catch (...) {
        afterFiring();
        throw;
    }
    afterFiring();
}

void Timer::afterFiring()
{
    if (!m_repeats || !isValid()) {
        invalidate();
        return;
    }
    auto& loop = RunLoop::main();
    auto tick = m_nextTick + 1;
    if (!loop.usesVirtualClock()) {
        const auto behind = (loop.dueNow() - m_start) / m_interval + 1;
        tick = std::max<std::int64_t>(tick, behind);
    }
    m_nextTick = tick;
    loop.scheduleTimer(shared_from_this(), dueTime(tick));
}

} // namespace ruvo::dispatch
