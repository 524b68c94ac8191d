#pragma once

#include <ruvo/platform/dispatch/Task.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace ruvo::dispatch {

// A background queue with its own thread: tasks run one at a time, in the order posted.
class SerialQueue {
public:
    explicit SerialQueue(std::string label);
    // Runs what is already queued, then ends the thread.
    ~SerialQueue();

    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void async(Task fn);
    bool isCurrent() const;
    const std::string& label() const { return m_label; }

private:
    void work();

    std::string m_label;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_tasks;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace ruvo::dispatch
