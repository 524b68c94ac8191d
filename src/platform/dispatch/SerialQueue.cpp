/*
 * Runs posted tasks one at a time, in posting order, on a thread of its own. Callers change a
 * shared State under its mutex and then wake the thread, whose loop takes one task per pass.
 * Destruction lets the queued tasks finish, while halt() leaves those not yet begun unrun.
 */
#include <ruvo/platform/dispatch/SerialQueue.h>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace ruvo::dispatch {

// Shared with the queue's thread, which outlives a queue destroyed by one of
// its own tasks: the thread finishes that task and ends reading only this.
struct SerialQueue::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> tasks;
    bool stopping = false;
    bool halted = false;
};

SerialQueue::SerialQueue(std::string label)
    : m_label(std::move(label))
    , m_state(std::make_shared<State>())
    , m_thread([state = m_state] { run(state); })
{
}

// Destroying m_thread afterwards joins it, unless a task of this queue is doing the destroying.
SerialQueue::~SerialQueue()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_all();
}

void SerialQueue::async(Task fn)
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->tasks.push_back(std::move(fn));
    }
    m_state->wake.notify_one();
}

void SerialQueue::halt()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->halted = true;
    }
    m_state->wake.notify_all();
}

bool SerialQueue::joinBy(std::chrono::steady_clock::time_point deadline)
{
    return m_thread.joinBy(deadline);
}

void SerialQueue::leave()
{
    m_thread.leave();
}

bool SerialQueue::isCurrent() const
{
    return m_thread.isCurrent();
}

void SerialQueue::run(const std::shared_ptr<State>& state)
{
    while (true) {
        Task task;
        {
            std::unique_lock lock(state->mutex);
            state->wake.wait(lock, [&] { return state->stopping || state->halted || !state->tasks.empty(); });
            // Stopping alone ends the loop only once the queue is empty; halted ends it with tasks
            // still queued.
            if (state->halted || state->tasks.empty())
                return;
            task = std::move(state->tasks.front());
            state->tasks.pop_front();
        }
        // Run without the lock, so a task may post to its own queue.
        task();
    }
}

} // namespace ruvo::dispatch
