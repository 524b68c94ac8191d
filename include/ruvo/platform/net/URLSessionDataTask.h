#pragma once

#include <ruvo/platform/net/TransferResult.h>
#include <ruvo/platform/net/URLRequest.h>

#include <functional>
#include <memory>
#include <mutex>

namespace ruvo::net {

class URLSession;

// One request on the session. Nothing is sent until resume(); the completion
// then runs exactly once, on the session's completion queue: with data and a
// response, or with an error (cancelled, when cancel() came first). As the
// process ends it may not run at all (see URLSession).
class URLSessionDataTask : public std::enable_shared_from_this<URLSessionDataTask> {
public:
    using Completion = std::function<void(std::optional<std::string> data, std::optional<URLResponse> response, std::optional<URLError> error)>;

    enum class State {
        suspended,
        running,
        completed,
    };

    void resume();
    void cancel();
    State state() const;
    const URLRequest& request() const { return m_request; }

private:
    friend class URLSession;
    URLSessionDataTask(URLSession& session, URLRequest request, Completion completion, bool deliverOnWorker);

    // Whether cancel() was called while the task ran: its start, still on
    // its way to the session, must not send it.
    bool isCancelling() const;
    // Ends the task with `result` unless it has already ended; false then.
    // `here`: the completion runs on the calling thread.
    bool complete(TransferResult result, bool here = false);

    URLSession& m_session;
    const URLRequest m_request;
    // The synchronous GET waits for its own result, so its completion runs on
    // the thread that finishes the transfer instead of the completion queue.
    const bool m_deliverOnWorker;
    mutable std::mutex m_mutex;
    State m_state = State::suspended;
    bool m_cancelling = false;
    Completion m_completion;
};

} // namespace ruvo::net
