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
    // Runs nothing more: the task that runs finishes and the thread ends
    // (joined, unless stop() is called from that task). Tasks queued, and
    // those posted later, are kept unrun: destroying one could run code of
    // what it holds.
    void stop();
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
    std::thread m_thread;
};

} // namespace ruvo::dispatch
