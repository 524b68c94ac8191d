#pragma once

#include <ruvo/platform/dispatch/Task.h>
#include <ruvo/platform/dispatch/Thread.h>

#include <chrono>
#include <memory>
#include <string>

namespace ruvo::dispatch {

// A background queue with its own thread: tasks run one at a time, in the order posted.
class SerialQueue {
public:
    explicit SerialQueue(std::string label);
    // Runs what is already queued, then ends the thread: waits for that,
    // unless destroyed by one of its own tasks, which then returns to a
    // thread that runs the rest and ends on its own.
    ~SerialQueue();

    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void async(Task fn);
    // Runs nothing more: the task that runs finishes and the thread ends.
    // Tasks queued, and those posted later, are kept unrun: destroying one
    // could run code of what it holds.
    void halt();
    // Waits for the thread to end, until the deadline (not at all when
    // called from a task); whether it ended.
    bool joinBy(std::chrono::steady_clock::time_point deadline);
    // Its thread, which a failed joinBy() left to finish its task, is never
    // joined: for a queue never destroyed, as the process ends.
    void leave();
    bool isCurrent() const;
    const std::string& label() const { return m_label; }

private:
    struct State;
    static void run(const std::shared_ptr<State>& state);

    std::string m_label;
    std::shared_ptr<State> m_state;
    Thread m_thread;
};

} // namespace ruvo::dispatch
