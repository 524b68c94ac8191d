#pragma once

#include <ruvo/platform/notify/Notification.h>
#include <ruvo/platform/notify/Observation.h>

#include <cstdint>
#include <functional>

namespace ruvo {

// An offers screen's observer of "BackgroundNotification", through which a
// background push hands its link to the offers list. Every live offers screen
// observes it, but each posting belongs to one of them: the screen whose
// viewWillAppear ran most recently (appeared()); the others ignore it, so
// two offers screens on one stack open the link once. The observation ends
// with this object, so it goes with its screen. The handler runs on the main
// thread: a posting from another thread reaches it on the main queue.
class BackgroundLinkObserver {
public:
    static constexpr const char* kNotificationName = "BackgroundNotification";
    using Handler = std::function<void(const notify::Notification& notification)>;

    explicit BackgroundLinkObserver(Handler handler);
    ~BackgroundLinkObserver();
    BackgroundLinkObserver(const BackgroundLinkObserver&) = delete;
    BackgroundLinkObserver& operator=(const BackgroundLinkObserver&) = delete;

    // The screen's viewWillAppear ran: the next postings are its own.
    void appeared();

private:
    // By address: a delivery under way on another thread may reach an
    // observer that has just gone.
    static void received(const BackgroundLinkObserver* observer, const notify::Notification& notification);

    Handler m_handler;
    // When the screen last appeared, in the order of all screens' appearances; 0: never.
    std::uint64_t m_appearedAt = 0;
    notify::Observation m_observation;
};

} // namespace ruvo
