#include <ruvo/platform/dispatch/Thread.h>

namespace ruvo::dispatch {

Thread::Thread(std::function<void()> body)
    : m_end(std::make_shared<End>())
    , m_thread([body = std::move(body), end = m_end] {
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

void Thread::leave()
{
    if (m_thread.joinable())
        m_thread.detach();
}

} // namespace ruvo::dispatch
