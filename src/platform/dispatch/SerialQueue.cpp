#include <ruvo/platform/dispatch/SerialQueue.h>

namespace ruvo::dispatch {

SerialQueue::SerialQueue(std::string label)
    : m_label(std::move(label))
    , m_thread([this] { work(); })
{
}

SerialQueue::~SerialQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
}

void SerialQueue::async(Task fn)
{
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(fn));
    }
    m_wake.notify_one();
}

bool SerialQueue::stop(std::chrono::steady_clock::time_point deadline)
{
    {
        std::lock_guard lock(m_mutex);
        m_halted = true;
    }
    m_wake.notify_all();
    return m_thread.joinBy(deadline);
}

bool SerialQueue::isCurrent() const
{
    return m_thread.isCurrent();
}

void SerialQueue::work()
{
    while (true) {
        Task task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || m_halted || !m_tasks.empty(); });
            if (m_halted || m_tasks.empty())
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}

} // namespace ruvo::dispatch
