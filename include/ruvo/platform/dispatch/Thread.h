#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace ruvo::dispatch {

// A thread whose end can be waited for within a limit: one that has not
// ended by then is left to run, and the caller may go on without it (the
// process may end). Joined when destroyed (detached, when destroyed on
// itself).
class Thread {
public:
    Thread() = default;
    explicit Thread(std::function<void()> body);
    ~Thread();

    Thread(Thread&&) = default;
    // Only onto a thread not started, or already joined.
    Thread& operator=(Thread&&) = default;

    // Whether its body returned by the deadline (the thread then joined);
    // false, without waiting, when called from the thread itself. True when
    // none runs.
    bool joinBy(std::chrono::steady_clock::time_point deadline);
    // Never joined, not even when destroyed: for a thread a failed joinBy
    // left running as the process ends, which may end before the process
    // does.
    void leave();
    // Whether the caller runs on this thread: for as long as its body runs,
    // also once it has been left or detached.
    bool isCurrent() const;

private:
    // Shared with the thread, which may outlive a detached object; its
    // address names the thread to itself (isCurrent), where the
    // std::thread's id, which detaching resets, would not. Set by the
    // thread itself: the runtime's own notice of a thread's end (a promise
    // made ready at its exit) is lost once the process has begun to end.
    struct End {
        std::mutex mutex;
        std::condition_variable reached;
        bool ended = false;
    };

    std::shared_ptr<End> m_end;
    std::thread m_thread;
};

} // namespace ruvo::dispatch
