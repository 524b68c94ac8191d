#pragma once

#include <ruvo/platform/dispatch/SerialQueue.h>
#include <ruvo/platform/net/TransferResult.h>
#include <ruvo/platform/net/URLSessionDataTask.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>

namespace ruvo::net {

// The process-wide HTTP session: transfers run on one worker thread (libcurl's
// multi interface, connections kept alive and reused, at most a few per host,
// the other transfers to that host queued in order)
// and completions run on the session's own serial queue, never on the main
// thread. Only http and https are spoken, redirects included; TLS is always
// verified, against the system's roots and the CA file of the setting
// "ca_file" when one is set. Headers and bodies are never logged.
//
// The session is never destroyed. As the process ends (see stopAtExit)
// nothing more is sent and no completion is called: a task resumed from then
// on is not sent, its completion called at once on the caller's thread with
// a cancelled error, after a console line (the first few are named, then one
// line says the rest are not). What is on its way is given a bounded moment
// to complete, without its completion; what is still on its way then is
// abandoned, said in one line. First asked for as the process ends, it
// starts no thread and refuses every task so. The same holds from the main
// thread's end by pthread_exit, said in a line of its own, for the host's
// threads go on. In a child forked while the SDK was in use, which has none
// of its threads, every task is refused so too, without a console line (a
// thread of the parent may have held the console's lock at the fork), and
// nothing runs or is waited for as the child ends.
class URLSession {
public:
    static URLSession& shared();

    static constexpr long maxConnectionsPerHost = 6;
    static constexpr long maxRedirects = 16;

    std::shared_ptr<URLSessionDataTask> dataTask(URLRequest request, URLSessionDataTask::Completion completion);

    // A GET that blocks the calling thread until it ends, at the latest after
    // `timeoutSeconds` in all (then timed out). Its result bypasses the
    // completion queue, so it may be called from a completion too.
    TransferResult synchronousGET(const URL& url, double timeoutSeconds);

    bool isCompletionQueueCurrent() const { return m_completionQueue && m_completionQueue->isCurrent(); }

    // No task resumed whose completion has not yet run: lets a caller wait
    // for the traffic it set off to settle. Once the process has begun to
    // end, no completion is left to run: idle; in a refused child, which has
    // none of the session's threads, likewise.
    bool isIdle() const { return unsettled() == 0; }
    // How many tasks were resumed whose completion has not yet run; none
    // once the process has begun to end, nor in a refused child.
    std::size_t unsettled() const;

    // Closes the connections kept alive for reuse, once no transfer runs
    // (a server that is about to stop need not wait for them to time out);
    // later requests open new ones. Blocks until they are closed, or
    // `limitSeconds` passed while transfers still ran; false then.
    bool closeIdleConnections(double limitSeconds);

    URLSession(const URLSession&) = delete;
    URLSession& operator=(const URLSession&) = delete;

private:
    friend class URLSessionDataTask;
    struct Worker;

    URLSession();
    ~URLSession() = delete;

    static void stopAtExit();
    void start(const std::shared_ptr<URLSessionDataTask>& task);
    void cancel(const std::shared_ptr<URLSessionDataTask>& task);
    // `started`: the task went through start(), which counted it unsettled.
    // `here`: on the calling thread, not the completion queue.
    void deliver(URLSessionDataTask& task, URLSessionDataTask::Completion completion, TransferResult result, bool started,
        bool here);

    // None in a session first asked for as the process ends.
    std::optional<dispatch::SerialQueue> m_completionQueue;
    std::unique_ptr<Worker> m_worker;
    std::atomic<size_t> m_unsettled { 0 };
    std::atomic<bool> m_settledByEnd { false };
};

} // namespace ruvo::net
