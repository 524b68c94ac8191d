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
    // Waits for that until the deadline (not at all when called from the
    // task); whether the thread ended. One that did not is left to finish
    // its task. Tasks queued, and those posted later, are kept unrun:
    // destroying one could run code of what it holds.
    bool stop(std::chrono::steady_clock::time_point deadline);
    // Runs what is queued, and what is posted meanwhile, then ends the
    // thread: waits for that until the deadline (not at all when called from
    // a task); whether the thread ended. One that did not goes on to the end
    // of the queue and ends on its own.
    bool finish(std::chrono::steady_clock::time_point deadline);
    // Its thread, which a failed stop() left to finish its task, is never
    // joined: for a queue never destroyed, as the process ends.
    void leave();
    bool isCurrent() const;
    const std::string& label() const { return m_label; }

private:
    struct State;
    static void run(const std::shared_ptr<State>& state);
    // The thread ends once the queue is empty.
    void endOnceIdle();

    std::string m_label;
    std::shared_ptr<State> m_state;
    Thread m_thread;
};

} // namespace ruvo::dispatch
