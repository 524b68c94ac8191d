#pragma once

#include <ruvo/platform/dispatch/Clock.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace ruvo::dispatch {

// A timer on the main run loop. The loop keeps a scheduled timer alive until it
// is invalidated (or, when it does not repeat, until it has fired). A repeating
// timer is due at start + n × interval; on the real clock, ticks that were
// missed while the loop was busy coalesce into one fire.
class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Callback = std::function<void(Timer&)>;

    static std::shared_ptr<Timer> scheduled(double intervalSeconds, bool repeats, Callback callback);

    // Holds `target` weakly, so the timer never keeps a screen alive: once the
    // target is gone the timer invalidates itself instead of firing.
    template <class Target>
    static std::shared_ptr<Timer> scheduled(double intervalSeconds, bool repeats,
        const std::shared_ptr<Target>& target, void (Target::*action)(Timer&))
    {
        std::weak_ptr<Target> weakTarget = target;
        return scheduled(intervalSeconds, repeats, [weakTarget, action](Timer& timer) {
            if (auto strong = weakTarget.lock())
                ((*strong).*action)(timer);
            else
                timer.invalidate();
        });
    }

    // Stops the timer for good. Call on the main thread.
    void invalidate();
    bool isValid() const { return m_valid.load(); }
    Duration interval() const { return m_interval; }
    // Fires now, outside its schedule; a timer that does not repeat is then done.
    void fire();

    Timer(Duration interval, bool repeats, Callback callback);

private:
    friend class RunLoop;
    void fireFromRunLoop();
    void runCallback();
    // Schedules the next tick of a repeating timer, or ends another.
    void afterFiring();
    DueTime dueTime(std::int64_t tick) const { return m_start + m_interval * tick; }

    Duration m_interval;
    bool m_repeats;
    Callback m_callback;
    std::atomic<bool> m_valid { true };
    DueTime m_start {};
    std::int64_t m_nextTick = 1;
};

} // namespace ruvo::dispatch
