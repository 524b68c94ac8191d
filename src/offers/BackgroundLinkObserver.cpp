#include "offers/BackgroundLinkObserver.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/notify/NotificationCenter.h"

#include <mutex>
#include <set>

namespace ruvo {

namespace {

// The live observers and their appearances. A posting on another thread reads
// them while the main thread records an appearance or a screen goes.
std::mutex s_mutex;
std::set<const BackgroundLinkObserver*> s_live;
std::uint64_t s_appearances = 0;

} // namespace

BackgroundLinkObserver::BackgroundLinkObserver(Handler handler)
    : m_handler(std::move(handler))
{
    {
        std::lock_guard lock(s_mutex);
        s_live.insert(this);
    }
    m_observation = notify::NotificationCenter::defaultCenter().addObserver(kNotificationName, nullptr,
        [this](const notify::Notification& notification) { received(this, notification); });
}

BackgroundLinkObserver::~BackgroundLinkObserver()
{
    // Out of the live set before the members go.
    std::lock_guard lock(s_mutex);
    s_live.erase(this);
}

void BackgroundLinkObserver::appeared()
{
    std::lock_guard lock(s_mutex);
    m_appearedAt = ++s_appearances;
}

void BackgroundLinkObserver::received(const BackgroundLinkObserver* observer,
    const notify::Notification& notification)
{
    Handler handler;
    {
        std::lock_guard lock(s_mutex);
        if (!s_live.contains(observer) || observer->m_appearedAt == 0)
            return;
        for (const auto* other : s_live) {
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
