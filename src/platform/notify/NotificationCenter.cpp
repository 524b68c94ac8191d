/*
 * Calls registered callbacks for a posted name, one after another on the posting thread. An entry
 * registered with a null object receives the name from any object.
 */
#include <ruvo/platform/notify/NotificationCenter.h>

#include <algorithm>

namespace ruvo::notify {

NotificationCenter& NotificationCenter::defaultCenter()
{
    // Never deleted, so code that runs during static destruction can still use it.
    static NotificationCenter* center = new NotificationCenter;
    return *center;
}

Observation NotificationCenter::addObserver(std::string name, const void* object, Callback callback)
{
    std::lock_guard lock(m_mutex);
    auto id = m_nextId++;
    m_entries.push_back(std::make_shared<Entry>(Entry { id, std::move(name), object, std::move(callback) }));
    return Observation(this, id);
}

void NotificationCenter::remove(std::uint64_t id)
{
    std::lock_guard lock(m_mutex);
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const auto& entry) { return entry->id == id; });
    if (it == m_entries.end())
        return;
    (*it)->removed = true;
    m_entries.erase(it);
}

void NotificationCenter::post(const std::string& name, const void* object, nlohmann::json userInfo)
{
    // Shared pointers keep an entry alive when it is erased from m_entries during the loop below.
    std::vector<std::shared_ptr<Entry>> receivers;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& entry : m_entries) {
            if (entry->name == name && (!entry->object || entry->object == object))
                receivers.push_back(entry);
        }
    }
    const Notification notification { name, object, std::move(userInfo) };
    for (const auto& entry : receivers) {
        Callback callback;
        {
            std::lock_guard lock(m_mutex);
            // An earlier callback or another thread may have removed this entry since the list was
            // made. The callback is copied so that it runs unlocked and may itself add, remove or
            // post.
            if (entry->removed)
                continue;
            callback = entry->callback;
        }
        callback(notification);
    }
}

} // namespace ruvo::notify
