/*
 * Takes a transfer from suspended through running to completed. State changes under the task's
 * mutex, while calls into the session are made after the lock is released. The first call to
 * complete takes the completion and hands it to the session for delivery; later calls change
 * nothing.
 */
#include <ruvo/platform/net/URLSessionDataTask.h>

#include <ruvo/platform/net/URLSession.h>

namespace ruvo::net {

URLSessionDataTask::URLSessionDataTask(URLSession& session, URLRequest request, Completion completion, bool deliverOnWorker)
    : m_session(session)
    , m_request(std::move(request))
    , m_deliverOnWorker(deliverOnWorker)
    , m_completion(std::move(completion))
{
}

void URLSessionDataTask::resume()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_state != State::suspended)
            return;
        m_state = State::running;
    }
    m_session.start(shared_from_this());
}

void URLSessionDataTask::cancel()
{
    bool running;
    {
        std::lock_guard lock(m_mutex);
        if (m_state == State::completed)
            return;
        // A running task stays running here and the session is asked to stop it. One that was
        // never resumed has no transfer to stop, so it completes at once.
        running = m_state == State::running;
        m_cancelling = running;
    }
    if (running)
        m_session.cancel(shared_from_this());
    else
        complete({ .data = {}, .response = {}, .error = URLError(URLError::cancelled, "cancelled") });
}

bool URLSessionDataTask::isCancelling() const
{
    std::lock_guard lock(m_mutex);
    return m_cancelling;
}

URLSessionDataTask::State URLSessionDataTask::state() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

bool URLSessionDataTask::complete(TransferResult result, bool here)
{
    Completion completion;
    bool started;
    {
        std::lock_guard lock(m_mutex);
        if (m_state == State::completed)
            return false;
        started = m_state == State::running;
        m_state = State::completed;
        // Moved out under the lock, so of two racing calls just one gets the callback.
        completion = std::move(m_completion);
    }
    m_session.deliver(*this, std::move(completion), std::move(result), started, here);
    return true;
}

} // namespace ruvo::net
