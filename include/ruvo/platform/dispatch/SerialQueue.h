#pragma once

#include <ruvo/platform/dispatch/Task.h>
#include <ruvo/platform/dispatch/Thread.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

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
    // Runs nothing more: the task that runs finishes and the thread ends.
    // Waits for that until the deadline (not at all when called from the
    // task); whether the thread ended. One that did not is left to finish
    // its task. Tasks queued, and those posted later, are kept unrun:
    // destroying one could run code of what it holds.
    bool stop(std::chrono::steady_clock::time_point deadline);
    bool isCurrent() const;
    const std::string& label() const { return m_label; }

private:
    void work();

    std::string m_label;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_tasks;
    bool m_stopping = false;
    bool m_halted = false;
    // Last: joined before the members its work reads are destroyed.
    Thread m_thread;
};

} // namespace ruvo::dispatch
