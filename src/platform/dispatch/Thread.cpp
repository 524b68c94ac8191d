#include <ruvo/platform/dispatch/Thread.h>

namespace ruvo::dispatch {

namespace {

// The End of the Thread whose body runs on this thread, if any: written and
// read by this thread alone.
constinit thread_local const void* runningEnd = nullptr;

} // namespace

Thread::Thread(std::function<void()> body)
    : m_end(std::make_shared<End>())
    , m_thread([body = std::move(body), end = m_end] {
        runningEnd = end.get();
        body();
        std::lock_guard lock(end->mutex);
        end->ended = true;
        end->reached.notify_all();
    })
{
}

Thread::~Thread()
{
    if (!m_thread.joinable())
        return;
    if (isCurrent())
        m_thread.detach();
    else
        m_thread.join();
}

bool Thread::joinBy(std::chrono::steady_clock::time_point deadline)
{
    if (!m_thread.joinable())
        return true;
    if (isCurrent())
        return false;
    std::unique_lock lock(m_end->mutex);
    if (!m_end->reached.wait_until(lock, deadline, [this] { return m_end->ended; }))
        return false;
    lock.unlock();
    // What is left is the thread's exit.
    m_thread.join();
    return true;
}

bool Thread::isCurrent() const
{
    return m_end && runningEnd == m_end.get();
}

void Thread::leave()
{
    if (m_thread.joinable())
        m_thread.detach();
}

} // namespace ruvo::dispatch
