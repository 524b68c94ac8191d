#include "offers/BackgroundLinkObserver.h"

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/notify/NotificationCenter.h>

#include <mutex>
#include <set>

namespace ruvo {

namespace {

// The live observers and their appearances. A posting on another thread reads
// them while the main thread records an appearance or a screen goes. Never
// destroyed: a posting can come from a thread still running at exit.
struct LiveObservers {
    std::mutex mutex;
    std::set<const BackgroundLinkObserver*> observers;
    std::uint64_t appearances = 0;
};

LiveObservers& live()
{
    static auto* state = new LiveObservers;
    return *state;
}

} // namespace

BackgroundLinkObserver::BackgroundLinkObserver(Handler handler)
    : m_handler(std::move(handler))
{
    {
        std::lock_guard lock(live().mutex);
        live().observers.insert(this);
    }
    m_observation = notify::NotificationCenter::defaultCenter().addObserver(kNotificationName, nullptr,
        [this](const notify::Notification& notification) { received(this, notification); });
}

BackgroundLinkObserver::~BackgroundLinkObserver()
{
    // Out of the live set before the members go.
    std::lock_guard lock(live().mutex);
    live().observers.erase(this);
}

void BackgroundLinkObserver::appeared()
{
    std::lock_guard lock(live().mutex);
    m_appearedAt = ++live().appearances;
}

void BackgroundLinkObserver::received(const BackgroundLinkObserver* observer,
    const notify::Notification& notification)
{
    Handler handler;
    {
        auto& state = live();
        std::lock_guard lock(state.mutex);
        if (!state.observers.contains(observer) || observer->m_appearedAt == 0)
            return;
        for (const auto* other : state.observers) {
            if (other->m_appearedAt > observer->m_appearedAt)
                return;
        }
        handler = observer->m_handler;
    }
    if (dispatch::MainQueue::isCurrent())
        handler(notification);
    else
        dispatch::MainQueue::async([handler = std::move(handler), notification] { handler(notification); });
}

} // namespace ruvo
