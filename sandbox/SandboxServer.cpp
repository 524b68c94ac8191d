#include "sandbox/SandboxServer.h"

#include "ReplyPlaceholders.h"
#include "SampleData.h"

#include <ruvo/platform/crypto/Aes256Cbc.h>
#include <ruvo/platform/crypto/Base64.h>
#include <ruvo/platform/crypto/CryptoError.h>
#include <ruvo/platform/net/Ascii.h>
#include <ruvo/platform/settings/Settings.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace ruvo::sandbox {

namespace {

// Enough workers for a burst of parallel clients; each keep-alive connection
// holds one while it is open.
constexpr size_t workerCount = 64;
// The library also applies the keep-alive time-out to a connection's first
// request, so it cannot be shorter than a loaded client may take to send it.
// stop() waits for idle connections to time out: up to this long.
constexpr time_t keepAliveSeconds = 1;
constexpr size_t requestsPerConnection = 10000;

std::string errorBody(const std::string& message)
{
    return nlohmann::json { { "success", false }, { "message", message } }.dump();
}

} // namespace

struct SandboxServer::Impl {
    Options options;
    std::optional<SampleData> sampleData;
    std::optional<crypto::Aes256Cbc> appDataCipher;

    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    int port = 0;
    // Set before the listener starts, read by its workers.
    std::optional<ReplyPlaceholders> placeholders;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool stopping = false;
    std::map<std::string, std::deque<ScriptedReply>> scripts;
    std::set<std::string> released;
    // Counts clearScripts(): a reply taken before the latest clearing is not
    // held, also one that reaches hold() only after it.
    std::uint64_t scriptRound = 0;
    // Per sample route, how many of its requests were answered since the last rewind.
    std::map<std::string, std::size_t> sampleServed;
    std::vector<RecordedRequest> log;

    void handle(const httplib::Request& request, httplib::Response& response);
    // The next step of the request's script, or of its sample route. Mutex held.
    std::optional<ScriptedReply> scriptedReply(const httplib::Request& request);
    const std::string* sampleReply(const httplib::Request& request);
    // The decrypted header, or nothing when it does not decrypt to a JSON object.
    std::optional<std::string> decryptAppData(const std::string& value) const;
    void wait(double seconds);
    // Until `name` is released, or the scripts of `round` are cleared.
    void hold(const std::string& name, std::uint64_t round);
};

void SandboxServer::Impl::handle(const httplib::Request& request, httplib::Response& response)
{
    RecordedRequest recorded {
        .method = request.method,
        .path = request.path,
        .target = request.target,
        .headers = net::HeaderFields(request.headers.begin(), request.headers.end()),
        .body = request.body,
        .arrival = std::chrono::steady_clock::now(),
        .appData = std::nullopt,
    };
    bool appDataRejected = false;
    if (auto value = request.get_header_value("X-App-Data"); appDataCipher && !value.empty()) {
        recorded.appData = decryptAppData(value);
        appDataRejected = !recorded.appData;
    }
    // A request takes its step of a sequence as it enters the log: a test that
    // waits for one request before sending the next knows which reply each gets.
    std::optional<ScriptedReply> scripted;
    std::uint64_t round = 0;
    const std::string* sample = nullptr;
    {
        std::lock_guard lock(mutex);
        log.push_back(recorded);
        round = scriptRound;
        if (!appDataRejected) {
            scripted = scriptedReply(request);
            if (!scripted)
                sample = sampleReply(request);
        }
    }
    changed.notify_all();

    if (appDataRejected) {
        response.status = 400;
        response.set_content(errorBody("X-App-Data does not decrypt to a JSON object"), "application/json");
        return;
    }

    if (const auto& reply = scripted) {
        wait(reply->delaySeconds);
        hold(reply->heldUntil, round);
        response.status = reply->status;
        std::string contentType = "application/json";
        for (const auto& [name, value] : reply->headers) {
            if (net::equalsIgnoringCase(name, "Content-Type"))
                contentType = value;
            else
                response.headers.emplace(name, value);
        }
        const bool picture = contentType.starts_with("image/");
        response.set_content(picture ? reply->body : placeholders->fill(reply->body), contentType.c_str());
        return;
    }

    if (request.method == "GET" && request.path == "/ip") {
        response.set_content(request.remote_addr + "\n", "text/plain");
        return;
    }

    if (sample) {
        // Written from the kept reply, not a copy of it: a long list's reply
        // is megabytes, asked for again on every appearance of its screen.
        response.set_content_provider(sample->size(), "application/json",
            [sample](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                return sink.write(sample->data() + offset, length);
            });
        return;
    }

    if (const auto* picture = request.method == "GET" && sampleData ? sampleData->picture(request.path) : nullptr) {
        response.set_content(*picture, "image/png");
        return;
    }

    response.status = 404;
    response.set_content(errorBody("No endpoint " + request.method + " " + request.path), "application/json");
}

std::optional<ScriptedReply> SandboxServer::Impl::scriptedReply(const httplib::Request& request)
{
    auto it = scripts.find(request.method + " " + request.target);
    if (it == scripts.end())
        it = scripts.find(request.method + " " + request.path);
    if (it == scripts.end())
        return std::nullopt;
    auto& sequence = it->second;
    ScriptedReply reply = sequence.front();
    if (sequence.size() > 1)
        sequence.pop_front();
    return reply;
}

const std::string* SandboxServer::Impl::sampleReply(const httplib::Request& request)
{
    const auto* route = sampleData ? sampleData->route(request.method, request.path, request.params) : nullptr;
    if (!route)
        return nullptr;
    auto& served = sampleServed[route->key];
    const auto step = std::min(served++, route->replies.size() - 1);
    return &route->replies[step];
}

std::optional<std::string> SandboxServer::Impl::decryptAppData(const std::string& value) const
{
    auto cipherText = crypto::Base64::decode(value);
    if (!cipherText)
        return std::nullopt;
    try {
        auto plain = crypto::asText(appDataCipher->decrypt(*cipherText));
        if (nlohmann::json::parse(plain, nullptr, false).is_object())
            return plain;
    } catch (const crypto::CryptoError&) {
    }
    return std::nullopt;
}

void SandboxServer::Impl::wait(double seconds)
{
    if (seconds <= 0)
        return;
    std::unique_lock lock(mutex);
    changed.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
}

void SandboxServer::Impl::hold(const std::string& name, std::uint64_t round)
{
    if (name.empty())
        return;
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return stopping || round != scriptRound || released.contains(name); });
}

SandboxServer::SandboxServer(Options options)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->options = std::move(options);
}

SandboxServer::~SandboxServer()
{
    stop();
}

bool SandboxServer::start(std::string* error)
{
    auto fail = [error](std::string text) {
        if (error)
            *error = std::move(text);
        return false;
    };
    auto& impl = *m_impl;
    if (impl.server)
        return fail("already started");

    if (!impl.options.dataFolder.empty()) {
        std::string dataError;
        impl.sampleData = SampleData::load(impl.options.dataFolder, &dataError);
        if (!impl.sampleData)
            return fail(dataError);
    }

    auto& settings = settings::Settings::shared();
    auto key = impl.options.appDataKey.value_or(settings.string("app_data_key"));
    auto iv = impl.options.appDataIv.value_or(settings.string("app_data_iv"));
    if (!key.empty() && !iv.empty()) {
        try {
            impl.appDataCipher.emplace(crypto::asBytes(key), crypto::asBytes(iv));
        } catch (const crypto::CryptoError& cryptoError) {
            return fail(std::string("app-data key or IV: ") + cryptoError.what());
        }
    }

    const auto& options = impl.options;
    if (!options.certificateFile.empty() && !options.privateKeyFile.empty())
        impl.server = std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.privateKeyFile.c_str());
    else
        impl.server = std::make_unique<httplib::Server>();
    auto& server = *impl.server;
    if (!server.is_valid()) {
        impl.server.reset();
        return fail("cannot load the certificate or the private key");
    }
    server.new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    server.set_keep_alive_timeout(keepAliveSeconds);
    server.set_keep_alive_max_count(requestsPerConnection);
    // The reply's head and body go out in separate writes: without this, Nagle's
    // algorithm holds the body until the client's delayed ACK, some 40 ms.
    server.set_tcp_nodelay(true);

    auto handler = [&impl](const httplib::Request& request, httplib::Response& response) { impl.handle(request, response); };
    const std::string anyPath = R"([\s\S]*)";
    server.Get(anyPath, handler);
    server.Post(anyPath, handler);
    server.Put(anyPath, handler);
    server.Patch(anyPath, handler);
    server.Delete(anyPath, handler);
    server.Options(anyPath, handler);

    {
        std::lock_guard lock(impl.mutex);
        impl.stopping = false;
    }
    if (options.port == 0)
        impl.port = server.bind_to_any_port("127.0.0.1");
    else
        impl.port = server.bind_to_port("127.0.0.1", options.port) ? options.port : -1;
    if (impl.port < 0) {
        impl.server.reset();
        return fail("cannot listen on 127.0.0.1:" + std::to_string(options.port));
    }
    impl.placeholders.emplace(baseURL(), options.datesFrom.value_or(std::chrono::system_clock::now()));
    // Each sample reply is filled once: its dates count from the start, not from each request.
    if (impl.sampleData)
        impl.sampleData->rewriteReplies([&impl](const std::string& reply) { return impl.placeholders->fill(reply); });
    impl.listener = std::thread([&server] { server.listen_after_bind(); });
    // The library's stop() only ends a loop that already runs: a stop() right
    // after start() would otherwise leave the listener running for ever.
    while (!server.is_running())
        std::this_thread::yield();
    return true;
}

void SandboxServer::stop()
{
    auto& impl = *m_impl;
    if (!impl.server)
        return;
    {
        std::lock_guard lock(impl.mutex);
        impl.stopping = true;
    }
    impl.changed.notify_all();
    impl.server->stop();
    impl.listener.join();
    impl.server.reset();
}

int SandboxServer::port() const
{
    return m_impl->port;
}

std::string SandboxServer::baseURL() const
{
    bool tls = !m_impl->options.certificateFile.empty() && !m_impl->options.privateKeyFile.empty();
    return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_impl->port);
}

std::string SandboxServer::apiURL() const
{
    return baseURL() + "/api/";
}

void SandboxServer::script(const std::string& method, const std::string& target, ScriptedReply reply)
{
    scriptSequence(method, target, { std::move(reply) });
}

void SandboxServer::scriptSequence(const std::string& method, const std::string& target, std::vector<ScriptedReply> replies)
{
    std::lock_guard lock(m_impl->mutex);
    auto& sequence = m_impl->scripts[method + " " + target];
    sequence.assign(replies.begin(), replies.end());
    if (sequence.empty())
        m_impl->scripts.erase(method + " " + target);
}

void SandboxServer::clearScripts()
{
    {
        std::lock_guard lock(m_impl->mutex);
        m_impl->scripts.clear();
        m_impl->released.clear();
        ++m_impl->scriptRound;
    }
    m_impl->changed.notify_all();
}

void SandboxServer::release(const std::string& name)
{
    {
        std::lock_guard lock(m_impl->mutex);
        m_impl->released.insert(name);
    }
    m_impl->changed.notify_all();
}

void SandboxServer::rewindSamples()
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->sampleServed.clear();
}

std::vector<RecordedRequest> SandboxServer::requests() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->log;
}

void SandboxServer::clearRequests()
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->log.clear();
}

std::optional<RecordedRequest> SandboxServer::waitForRequest(const std::function<bool(const RecordedRequest&)>& match, double limitSeconds) const
{
    std::unique_lock lock(m_impl->mutex);
    std::optional<RecordedRequest> found;
    m_impl->changed.wait_for(lock, std::chrono::duration<double>(limitSeconds), [&] {
        for (const auto& request : m_impl->log) {
            if (match(request)) {
                found = request;
                return true;
            }
        }
        return false;
    });
    return found;
}

std::optional<RecordedRequest> SandboxServer::waitForRequest(const std::string& method, const std::string& path, double limitSeconds) const
{
    return waitForRequest([&](const RecordedRequest& request) { return request.method == method && request.path == path; }, limitSeconds);
}

} // namespace ruvo::sandbox
