#include "platform/net/URLSession.h"

#include "platform/net/Ascii.h"
#include "platform/net/HeaderBlockCapture.h"
#include "platform/net/NetworkReachability.h"
#include "platform/settings/Settings.h"

#include <curl/curl.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <thread>
#include <unordered_map>

namespace ruvo::net {

namespace {

// State of one transfer on the worker thread.
struct Transfer {
    std::shared_ptr<URLSessionDataTask> task;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    HeaderFields responseHeaders;
    char errorText[CURL_ERROR_SIZE] {};

    ~Transfer()
    {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    static_cast<Transfer*>(user)->body.append(data, size * count);
    return size * count;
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
    std::string_view line(data, size * count);
    // Each reply of a redirect chain (and an interim 100) starts afresh.
    if (line.starts_with("HTTP/"))
        transfer.responseHeaders.clear();
    else if (auto colon = line.find(':'); colon != std::string_view::npos)
        transfer.responseHeaders.emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    return size * count;
}

int recordHeaderBlock(CURL*, curl_infotype type, char* data, size_t size, void*)
{
    if (type == CURLINFO_HEADER_OUT)
        HeaderBlockCapture::record(std::string_view(data, size));
    return 0;
}

URLError errorFor(CURLcode code, long osErrno, const char* detail)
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
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutInterval() * 1000));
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
    if (code != CURLE_OK) {
        long osErrno = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_OS_ERRNO, &osErrno);
        return { .data = {}, .response = {}, .error = errorFor(code, osErrno, transfer.errorText) };
    }
    long status = 0;
    char* effectiveURL = nullptr;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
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
    std::thread thread;

    std::mutex mutex;
    std::vector<std::shared_ptr<URLSessionDataTask>> toStart;
    std::vector<std::shared_ptr<URLSessionDataTask>> toCancel;

    // Touched by the worker thread only.
    std::unordered_map<URLSessionDataTask*, std::unique_ptr<Transfer>> transfers;

    void run();
    void takeCommands();
    void add(const std::shared_ptr<URLSessionDataTask>& task);
    void finish(URLSessionDataTask* task, TransferResult result);
};

void URLSession::Worker::run()
{
    while (true) {
        takeCommands();
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            CURLcode code = message->data.result;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            finish(transfer->task.get(), resultOf(*transfer, code));
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

void URLSession::Worker::takeCommands()
{
    std::vector<std::shared_ptr<URLSessionDataTask>> starting, cancelling;
    {
        std::lock_guard lock(mutex);
        starting.swap(toStart);
        cancelling.swap(toCancel);
    }
    for (const auto& task : starting)
        add(task);
    for (const auto& task : cancelling) {
        if (transfers.contains(task.get()))
            finish(task.get(), { .data = {}, .response = {}, .error = URLError(URLError::cancelled, "cancelled") });
    }
}

void URLSession::Worker::add(const std::shared_ptr<URLSessionDataTask>& task)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->task = task;
    transfer->easy = curl_easy_init();
    if (!transfer->easy) {
        task->complete({ .data = {}, .response = {}, .error = URLError(URLError::unknown, "cannot create a transfer") });
        return;
    }
    configure(*transfer);
    curl_multi_add_handle(multi, transfer->easy);
    transfers.emplace(task.get(), std::move(transfer));
}

void URLSession::Worker::finish(URLSessionDataTask* task, TransferResult result)
{
    auto entry = transfers.extract(task);
    curl_multi_remove_handle(multi, entry.mapped()->easy);
    auto owner = std::move(entry.mapped()->task);
    entry.mapped().reset();
    owner->complete(std::move(result));
}

URLSession& URLSession::shared()
{
    static auto* session = new URLSession;
    return *session;
}

URLSession::URLSession()
    : m_completionQueue("ruvo.net.session")
    , m_worker(std::make_unique<Worker>())
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_worker->multi = curl_multi_init();
    curl_multi_setopt(m_worker->multi, CURLMOPT_MAX_HOST_CONNECTIONS, maxConnectionsPerHost);
    m_worker->thread = std::thread([worker = m_worker.get()] { worker->run(); });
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
    waiter->done.wait(lock, [&] { return waiter->result.has_value(); });
    return std::move(*waiter->result);
}

void URLSession::start(const std::shared_ptr<URLSessionDataTask>& task)
{
    if (auto error = preflightError(task->request())) {
        task->complete({ .data = {}, .response = {}, .error = std::move(error) });
        return;
    }
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->toStart.push_back(task);
    }
    curl_multi_wakeup(m_worker->multi);
}

void URLSession::cancel(const std::shared_ptr<URLSessionDataTask>& task)
{
    {
        std::lock_guard lock(m_worker->mutex);
        m_worker->toCancel.push_back(task);
    }
    curl_multi_wakeup(m_worker->multi);
}

void URLSession::deliver(URLSessionDataTask& task, URLSessionDataTask::Completion completion, TransferResult result)
{
    if (!completion)
        return;
    if (task.m_deliverOnWorker) {
        completion(std::move(result.data), std::move(result.response), std::move(result.error));
        return;
    }
    m_completionQueue.async([completion = std::move(completion), result = std::move(result)]() mutable {
        completion(std::move(result.data), std::move(result.response), std::move(result.error));
    });
}

} // namespace ruvo::net
