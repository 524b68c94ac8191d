#include <ruvo/platform/net/URLSession.h>

#include "platform/crypto/OpenSslSupport.h"
#include "platform/dispatch/ProcessEnd.h"

#include <ruvo/platform/dispatch/Clock.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/Ascii.h>
#include <ruvo/platform/net/HeaderBlockCapture.h>
#include <ruvo/platform/net/NetworkReachability.h>
#include <ruvo/platform/settings/Settings.h>

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <sys/socket.h>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace ruvo::net {

namespace {

using SteadyClock = std::chrono::steady_clock;

// How long the process's end gives the requests on their way to complete,
// and the completion that runs to return: analytics libraries flush at
// shutdown within such a bound. Past it the worker, which runs no host code,
// ends in a moment; it is waited for that much longer at most.
constexpr auto kEndWait = std::chrono::seconds(2);
constexpr auto kWorkerExitWait = std::chrono::seconds(1);

// Requests refused as the process ends are each named until this many
// have been; one line then says the rest go unnamed: a host thread that
// sends in a loop meanwhile would fill the console.
constexpr int kRefusalsNamed = 10;
constinit std::atomic<int> refusalsSaid = 0;

// Why requests are refused from the end's start.
std::string endReason()
{
    return dispatch::processEnd::hasMainThreadEnded() ? "the main thread has ended" : "the process is ending";
}

void sayRefused(const URLRequest& request)
{
    const int said = refusalsSaid.fetch_add(1);
    if (said < kRefusalsNamed)
        log::debug("URL session: " + endReason() + ": " + request.method() + " " + request.url().path() + " not sent");
    else if (said == kRefusalsNamed)
        log::debug("URL session: " + endReason() + ": the requests set off from now on are not sent, nor named");
}

// State of one transfer on the worker thread.
struct Transfer {
    std::shared_ptr<URLSessionDataTask> task;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    HeaderFields responseHeaders;
    char errorText[CURL_ERROR_SIZE] {};

    // The scheme, host and port it is sent to: each has a few connections,
    // and a transfer waits its turn before its idle clock starts.
    std::string host;
    // Moving no data for this long ends the transfer.
    dispatch::Duration idleLimit {};
    SteadyClock::time_point idleDeadline {};
    curl_off_t uploaded = 0;

    void restartIdleClock() { idleDeadline = SteadyClock::now() + idleLimit; }

    ~Transfer()
    {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

// A time-out of zero or less means the default one; any other is at least a
// millisecond.
dispatch::Duration idleLimitOf(double timeoutSeconds)
{
    if (!(timeoutSeconds > 0))
        timeoutSeconds = URLRequest::defaultTimeout;
    return std::max<dispatch::Duration>(dispatch::seconds(timeoutSeconds), std::chrono::milliseconds(1));
}

std::string hostOf(const URL& url)
{
    return url.scheme() + "://" + url.host() + ":" + std::to_string(url.port().value_or(url.scheme() == "https" ? 443 : 80));
}

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.body.append(data, size * count);
    transfer.restartIdleClock();
    return size * count;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto& transfer = *static_cast<Transfer*>(user);
    if (uploaded > transfer.uploaded) {
        transfer.uploaded = uploaded;
        transfer.restartIdleClock();
    }
    return 0;
}

std::string_view trimmed(std::string_view text)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

size_t writeHeader(char* data, size_t size, size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.restartIdleClock();
    std::string_view line(data, size * count);
    // Each reply of a redirect chain (and an interim 100) starts afresh.
    if (line.starts_with("HTTP/"))
        transfer.responseHeaders.clear();
    else if (auto colon = line.find(':'); colon != std::string_view::npos)
        transfer.responseHeaders.emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    return size * count;
}

// A transfer's socket is closed on exec as it is made: a program another
// thread of the host starts is handed no connection of the SDK's.
curl_socket_t openSocket(void*, curlsocktype, curl_sockaddr* address)
{
    return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

int recordHeaderBlock(CURL*, curl_infotype type, char* data, size_t size, void*)
{
    if (type == CURLINFO_HEADER_OUT)
        HeaderBlockCapture::record(std::string_view(data, size));
    return 0;
}

URLError errorFor(CURLcode code, long status, long osErrno, const char* detail)
{
    std::string text = *detail ? detail : curl_easy_strerror(code);
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return { URLError::timedOut, text };
    case CURLE_COULDNT_CONNECT:
        if (osErrno == ENETUNREACH)
            return { URLError::notConnectedToInternet, text };
        return { URLError::cannotConnectToHost, text };
    case CURLE_COULDNT_RESOLVE_HOST:
        return { URLError::cannotFindHost, text };
    case CURLE_UNSUPPORTED_PROTOCOL:
        // Only http and https are ever asked for: without a reply read, the
        // server answered with something that is not HTTP (HTTP/0.9, junk);
        // after one, a redirect named another scheme.
        if (status == 0)
            return { URLError::badServerResponse, text };
        return { URLError::unsupportedURL, text };
    case CURLE_URL_MALFORMAT:
        return { URLError::badURL, text };
    case CURLE_TOO_MANY_REDIRECTS:
        return { URLError::tooManyRedirects, text };
    case CURLE_PEER_FAILED_VERIFICATION:
        return { URLError::serverCertificateUntrusted, text };
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return { URLError::secureConnectionFailed, text };
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return { URLError::networkConnectionLost, text };
    case CURLE_WEIRD_SERVER_REPLY:
        return { URLError::badServerResponse, text };
    default:
        return { URLError::unknown, text };
    }
}

// Failures found before anything reaches libcurl.
std::optional<URLError> preflightError(const URLRequest& request)
{
    const auto& url = request.url();
    const auto& scheme = url.scheme();
    if (!scheme.empty() && scheme != "http" && scheme != "https")
        return URLError(URLError::unsupportedURL, "unsupported URL scheme");
    if (scheme.empty() || url.host().empty())
        return URLError(URLError::badURL, "URL has no host");
    for (const auto& [name, value] : request.headers()) {
        if (breaksHeaderLine(name) || breaksHeaderLine(value))
            return URLError(URLError::unknown, "a request header holds a line break or NUL");
    }
    // A test that has taken the network away takes it from the session too.
    if (auto flags = NetworkReachability::override(); flags && !NetworkReachability::isReachable(*flags))
        return URLError(URLError::notConnectedToInternet, "The Internet connection appears to be offline.");
    return std::nullopt;
}

// libcurl drops a header written "Name:" and sends "Name;" as an empty one.
std::string headerLine(const HeaderField& field)
{
    return field.second.empty() ? field.first + ";" : field.first + ": " + field.second;
}

bool hasHeader(const URLRequest& request, std::string_view name)
{
    for (const auto& field : request.headers()) {
        if (equalsIgnoringCase(field.first, name))
            return true;
    }
    return false;
}

void configure(Transfer& transfer)
{
    const auto& request = transfer.task->request();
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_URL, request.url().absoluteString().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, URLSession::maxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The path goes out as built: libcurl would otherwise fold "." and ".."
    // segments and send the request to another endpoint.
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    // A transfer that ends while its name is still being looked up leaves the
    // lookup to finish on its own, instead of waiting for it here.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, openSocket);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // An extra bundle: the system's roots stay trusted through the CA path.
    if (auto caFile = settings::Settings::shared().string("ca_file"); !caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, writeHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);

    const auto& method = request.method();
    const auto& body = request.body();
    if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (method == "GET" && body.empty()) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        if (method != "POST")
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        // The task outlives the transfer, so its body needs no copy.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
    }

    for (const auto& field : request.headers())
        transfer.headers = curl_slist_append(transfer.headers, headerLine(field).c_str());
    // Headers libcurl would invent for a body are left out unless asked for.
    if (!hasHeader(request, "Content-Type"))
        transfer.headers = curl_slist_append(transfer.headers, "Content-Type:");
    if (!hasHeader(request, "Expect"))
        transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);

    if (HeaderBlockCapture::isActive()) {
        curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, recordHeaderBlock);
        curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    }
}

TransferResult resultOf(Transfer& transfer, CURLcode code)
{
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
        long osErrno = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_OS_ERRNO, &osErrno);
        return { .data = {}, .response = {}, .error = errorFor(code, status, osErrno, transfer.errorText) };
    }
    char* effectiveURL = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &effectiveURL);
    return {
        .data = std::move(transfer.body),
        .response = URLResponse(effectiveURL ? effectiveURL : "", static_cast<int>(status), std::move(transfer.responseHeaders)),
        .error = {},
    };
}

} // namespace

struct URLSession::Worker {
    CURLM* multi = nullptr;
    dispatch::Thread thread;

    // Guards the commands and `multi` itself, which closeConnections()
    // replaces while other threads wake the worker through it.
    std::mutex mutex;
    std::vector<std::shared_ptr<URLSessionDataTask>> toStart;
    std::vector<std::shared_ptr<URLSessionDataTask>> toCancel;
    // Callers of closeIdleConnections() waiting for the connections to close.
    std::vector<std::shared_ptr<std::promise<void>>> toClose;
    // Set as the process ends: requests are refused from then on.
    bool refusing = false;
    // Set as the process ends: the transfers set off before may complete
    // until then; the thread then ends, and abandons what is still on its way.
    std::optional<SteadyClock::time_point> endBy;

    // Touched by the worker thread only, and read once it has been joined.
    std::optional<SteadyClock::time_point> ending;
    std::size_t abandoned = 0;
    std::unordered_map<URLSessionDataTask*, std::unique_ptr<Transfer>> transfers;
    // Per host: the transfers waiting for a connection, in order, and how
    // many run.
    std::unordered_map<std::string, std::deque<Transfer*>> waiting;
    std::unordered_map<std::string, long> running;
    // The transfers that run, apart from the many that may wait: the worker
    // looks at these on every turn.
    std::unordered_set<URLSessionDataTask*> active;
    // Handles of ended transfers, reset and handed to the next ones: setting
    // one up afresh costs a request more than its options do.
    std::vector<CURL*> spareHandles;
    static constexpr std::size_t maxSpareHandles = 2 * maxConnectionsPerHost;

    void run();
    static CURLM* newMulti();
    void wake();
    void closeConnections();
    CURL* takeHandle();
    void spareHandle(CURL* easy);
    bool takeCommands();
    void add(const std::shared_ptr<URLSessionDataTask>& task);
    void startWaiting(const std::string& host);
    void endIdleTransfers();
    int pollMilliseconds() const;
    void finish(URLSessionDataTask* task, TransferResult result);
};

void URLSession::Worker::run()
{
    while (takeCommands()) {
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            CURLcode code = message->data.result;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            finish(transfer->task.get(), resultOf(*transfer, code));
        }
        endIdleTransfers();
        closeConnections();
        curl_multi_poll(multi, nullptr, 0, pollMilliseconds(), nullptr);
    }
}

CURLM* URLSession::Worker::newMulti()
{
    CURLM* handle = curl_multi_init();
    curl_multi_setopt(handle, CURLMOPT_MAX_HOST_CONNECTIONS, maxConnectionsPerHost);
    return handle;
}

void URLSession::Worker::wake()
{
    std::lock_guard lock(mutex);
    curl_multi_wakeup(multi);
}

// The multi handle keeps the connections: a new one starts without any.
// Waits while transfers run; the worker is woken when each ends.
void URLSession::Worker::closeConnections()
{
    if (!transfers.empty())
        return;
    std::vector<std::shared_ptr<std::promise<void>>> waiting;
    {
        std::lock_guard lock(mutex);
        if (toClose.empty())
            return;
        waiting.swap(toClose);
        curl_multi_cleanup(multi);
        multi = newMulti();
    }
    for (const auto& caller : waiting)
        caller->set_value();
}

// False once the process's end has let the transfers on their way complete,
// or its time for that is up: those still on their way are then abandoned.
bool URLSession::Worker::takeCommands()
{
    std::vector<std::shared_ptr<URLSessionDataTask>> starting, cancelling;
    {
        std::lock_guard lock(mutex);
        starting.swap(toStart);
        cancelling.swap(toCancel);
        ending = endBy;
    }
    for (const auto& task : starting)
        add(task);
    for (const auto& task : cancelling) {
        if (transfers.contains(task.get()))
            finish(task.get(), { .data = {}, .response = {}, .error = URLError(URLError::cancelled, "cancelled") });
    }
    if (!ending || (!transfers.empty() && SteadyClock::now() < *ending))
        return true;
    abandoned = transfers.size();
    while (!transfers.empty())
        finish(transfers.begin()->first, { .data = {}, .response = {}, .error = URLError(URLError::cancelled, endReason()) });
    return false;
}

void URLSession::Worker::add(const std::shared_ptr<URLSessionDataTask>& task)
{
    // Cancelled as it was resumed on another thread: the cancel may have come
    // before the start and found nothing to end.
    if (task->isCancelling()) {
        task->complete({ .data = {}, .response = {}, .error = URLError(URLError::cancelled, "cancelled") });
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->task = task;
    transfer->easy = takeHandle();
    if (!transfer->easy) {
        task->complete({ .data = {}, .response = {}, .error = URLError(URLError::unknown, "cannot create a transfer") });
        return;
    }
    configure(*transfer);
    transfer->host = hostOf(task->request().url());
    transfer->idleLimit = idleLimitOf(task->request().timeoutInterval());
    waiting[transfer->host].push_back(transfer.get());
    const auto host = transfer->host;
    transfers.emplace(task.get(), std::move(transfer));
    startWaiting(host);
}

void URLSession::Worker::startWaiting(const std::string& host)
{
    auto queue = waiting.find(host);
    if (queue == waiting.end())
        return;
    while (!queue->second.empty() && running[host] < maxConnectionsPerHost) {
        Transfer& transfer = *queue->second.front();
        queue->second.pop_front();
        active.insert(transfer.task.get());
        transfer.restartIdleClock();
        ++running[host];
        curl_multi_add_handle(multi, transfer.easy);
    }
    if (queue->second.empty())
        waiting.erase(queue);
}

void URLSession::Worker::endIdleTransfers()
{
    const auto now = SteadyClock::now();
    std::vector<URLSessionDataTask*> idle;
    for (auto* task : active) {
        if (transfers.at(task)->idleDeadline <= now)
            idle.push_back(task);
    }
    for (auto* task : idle)
        finish(task, { .data = {}, .response = {}, .error = URLError(URLError::timedOut, "The request timed out.") });
}

CURL* URLSession::Worker::takeHandle()
{
    if (spareHandles.empty())
        return curl_easy_init();
    CURL* easy = spareHandles.back();
    spareHandles.pop_back();
    // Options back to their defaults; the multi handle keeps the connections.
    curl_easy_reset(easy);
    return easy;
}

void URLSession::Worker::spareHandle(CURL* easy)
{
    if (spareHandles.size() < maxSpareHandles)
        spareHandles.push_back(easy);
    else
        curl_easy_cleanup(easy);
}

// Until the first idle deadline or the end's, at most a second.
int URLSession::Worker::pollMilliseconds() const
{
    auto wait = std::chrono::milliseconds(1000);
    const auto now = SteadyClock::now();
    if (ending)
        wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(*ending - now));
    for (auto* task : active)
        wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(transfers.at(task)->idleDeadline - now));
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
}

void URLSession::Worker::finish(URLSessionDataTask* task, TransferResult result)
{
    auto entry = transfers.extract(task);
    Transfer& transfer = *entry.mapped();
    if (active.erase(task)) {
        curl_multi_remove_handle(multi, transfer.easy);
        if (--running[transfer.host] == 0)
            running.erase(transfer.host);
        startWaiting(transfer.host);
    } else if (auto queue = waiting.find(transfer.host); queue != waiting.end()) {
        std::erase(queue->second, &transfer);
        if (queue->second.empty())
            waiting.erase(queue);
    }
    spareHandle(std::exchange(transfer.easy, nullptr));
    auto owner = std::move(transfer.task);
    entry.mapped().reset();
    owner->complete(std::move(result));
}

URLSession& URLSession::shared()
{
    dispatch::processEnd::markStarted();
    // A refused child's session starts nothing and refuses every task.
    if (dispatch::processEnd::isForkedChild())
        return dispatch::processEnd::childsOwn<URLSession>([] { return new URLSession; });
    static auto* session = new URLSession;
    return *session;
}

// First asked for as the process ends, or in a refused child, the session
// starts nothing: no thread that would run SDK or host code while the statics
// go, no library set up. It refuses every request.
URLSession::URLSession()
    : m_worker(std::make_unique<Worker>())
{
    if (dispatch::processEnd::hasBegun() || dispatch::processEnd::isForkedChild()) {
        m_worker->refusing = true;
        return;
    }
    m_completionQueue.emplace("ruvo.net.session");
    crypto::openSslSupport::initialise();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_worker->multi = Worker::newMulti();
    m_worker->thread = dispatch::Thread([worker = m_worker.get()] { worker->run(); });
    dispatch::processEnd::setHandler(stopAtExit);
    // Where the process ends from another thread than the main one: the end
    // begins here at the latest, before the statics made before the session.
    std::atexit(dispatch::processEnd::begin);
}

// Runs as the process begins to end: from the main thread, before any
// static's destructor; from another, at the latest before the destructors of
// the statics made before the session; where the main thread ends alone
// (pthread_exit), as it ends. The library's own statics that its threads
// read are never destroyed. From its start every request is refused (see
// start()), and no completion is called: a host's code run once main has
// returned would find its locals and statics gone, as an I/O library's
// handlers still queued when its context goes are never called. The one
// that runs may return, and the requests on their way, and those set off
// before that wait for a connection, may complete, within one bound
// (kEndWait); what is still on its way then is abandoned, said in one line.
// Every request counts as settled from the start. Nothing waits past the
// bound: a completion that has not returned by then (it waits for the main
// thread, or a lock the exiting thread holds) is left running, said in a
// line, and so is the worker, should it not end in a moment more. Never in a
// refused child, which has none of these threads.
void URLSession::stopAtExit()
{
    auto& session = shared();
    auto& worker = *session.m_worker;
    auto& completions = *session.m_completionQueue;
    const auto deadline = SteadyClock::now() + kEndWait;
    completions.halt();
    session.m_settledByEnd = true;
    {
        std::lock_guard lock(worker.mutex);
        worker.refusing = true;
        worker.endBy = deadline;
        curl_multi_wakeup(worker.multi);
    }
    const auto reason = endReason();
    if (!worker.thread.joinBy(deadline + kWorkerExitWait)) {
        worker.thread.leave();
        log::debug("URL session: " + reason + ": its transfers are still being ended; the process goes on without waiting for them");
    } else if (worker.abandoned > 0) {
        log::debug("URL session: " + reason + ": "
            + (worker.abandoned == 1 ? "1 request still on its way is" : std::to_string(worker.abandoned) + " requests still on their way are")
            + " abandoned, and none is sent from now on");
    } else if (dispatch::processEnd::hasMainThreadEnded()) {
        // Said whatever it caught: the process goes on.
        log::debug("URL session: " + reason + ": none is sent from now on");
    }
    // Ended from a completion (exit() called there), the end waits for no
    // completion: that one is the caller, and no other runs.
    if (!completions.isCurrent() && !completions.joinBy(deadline)) {
        completions.leave();
        log::debug("URL session: " + reason + ": a completion still runs; the process goes on without waiting for it");
    }
}

std::size_t URLSession::unsettled() const
{
    // A forked child has none of the threads that would complete its
    // parent's requests, and completes its own at once.
    if (m_settledByEnd || dispatch::processEnd::isForkedChild())
        return 0;
    return m_unsettled.load();
}

std::shared_ptr<URLSessionDataTask> URLSession::dataTask(URLRequest request, URLSessionDataTask::Completion completion)
{
    return std::shared_ptr<URLSessionDataTask>(new URLSessionDataTask(*this, std::move(request), std::move(completion), false));
}

TransferResult URLSession::synchronousGET(const URL& url, double timeoutSeconds)
{
    struct Waiter {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<TransferResult> result;
    };
    auto waiter = std::make_shared<Waiter>();
    std::shared_ptr<URLSessionDataTask> task(new URLSessionDataTask(*this, URLRequest(url, timeoutSeconds),
        [waiter](std::optional<std::string> data, std::optional<URLResponse> response, std::optional<URLError> error) {
            std::lock_guard lock(waiter->mutex);
            waiter->result = TransferResult { std::move(data), std::move(response), std::move(error) };
            waiter->done.notify_all();
        },
        true));
    task->resume();
    std::unique_lock lock(waiter->mutex);
    // The request's time-out is an idle one; the caller's wait has a hard limit.
    if (!waiter->done.wait_for(lock, idleLimitOf(timeoutSeconds), [&] { return waiter->result.has_value(); })) {
        lock.unlock();
        task->cancel();
        return { .data = {}, .response = {}, .error = URLError(URLError::timedOut, "The request timed out.") };
    }
    return std::move(*waiter->result);
}

void URLSession::start(const std::shared_ptr<URLSessionDataTask>& task)
{
    ++m_unsettled;
    // A forked child has none of the parent's threads, and takes none of the
    // locks they may have held at the fork, the console's among them.
    if (dispatch::processEnd::isForkedChild()) {
        task->complete({ .data = {}, .response = {}, .error = URLError(URLError::cancelled, "a forked child sends nothing") }, true);
        return;
    }
    auto error = preflightError(task->request());
    bool ending;
    {
        std::lock_guard lock(m_worker->mutex);
        ending = m_worker->refusing || dispatch::processEnd::hasBegun();
        if (!ending && !error) {
            m_worker->toStart.push_back(task);
            curl_multi_wakeup(m_worker->multi);
            return;
        }
    }
    if (ending) {
        sayRefused(task->request());
        error = URLError(URLError::cancelled, endReason());
    }
    task->complete({ .data = {}, .response = {}, .error = std::move(error) }, ending);
}

void URLSession::cancel(const std::shared_ptr<URLSessionDataTask>& task)
{
    if (dispatch::processEnd::isForkedChild()) {
        task->complete({ .data = {}, .response = {}, .error = URLError(URLError::cancelled, "cancelled") }, true);
        return;
    }
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->toCancel.push_back(task);
    }
    m_worker->wake();
}

bool URLSession::closeIdleConnections(double limitSeconds)
{
    if (dispatch::processEnd::isForkedChild())
        return false;
    auto closed = std::make_shared<std::promise<void>>();
    auto done = closed->get_future();
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->toClose.push_back(closed);
    }
    m_worker->wake();
    return done.wait_for(std::chrono::duration<double>(limitSeconds)) == std::future_status::ready;
}

void URLSession::deliver(URLSessionDataTask& task, URLSessionDataTask::Completion completion, TransferResult result, bool started,
    bool here)
{
    auto settle = [this, started] {
        if (started)
            --m_unsettled;
    };
    if (!completion) {
        settle();
        return;
    }
    if (here || task.m_deliverOnWorker) {
        completion(std::move(result.data), std::move(result.response), std::move(result.error));
        settle();
        return;
    }
    // A session first asked for as the process ends runs nothing later.
    if (!m_completionQueue)
        return;
    m_completionQueue->async([completion = std::move(completion), result = std::move(result), settle]() mutable {
        completion(std::move(result.data), std::move(result.response), std::move(result.error));
        settle();
    });
}

} // namespace ruvo::net
