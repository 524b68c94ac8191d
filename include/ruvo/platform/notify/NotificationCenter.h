#pragma once

#include <ruvo/platform/notify/Notification.h>
#include <ruvo/platform/notify/Observation.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ruvo::notify {

// In-process notifications. Delivery is synchronous, on the posting thread, to
// the observers registered when the post began; an observer removed during a
// delivery (itself included) is not called again. Thread-safe.
class NotificationCenter {
public:
    using Callback = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // Observes `name`; with a non-null `object`, only posts from that sender.
    Observation addObserver(std::string name, const void* object, Callback callback);
    void post(const std::string& name, const void* object = nullptr, nlohmann::json userInfo = nullptr);

private:
    friend class Observation;
    struct Entry {
        std::uint64_t id;
        std::string name;
        const void* object;
        Callback callback;
        bool removed = false;
    };

    void remove(std::uint64_t id);

    std::mutex m_mutex;
    std::vector<std::shared_ptr<Entry>> m_entries;
    std::uint64_t m_nextId = 1;
};

} // namespace ruvo::notify
