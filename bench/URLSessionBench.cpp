// Sequential GETs to an in-process sandbox: through the URL session (worker
// thread, multi interface, completion queue) against a plain curl_easy_perform
// loop on one reused connection. The ratio of the two rates is the session's
// overhead per request.

#include "sandbox/SandboxServer.h"

#include <ruvo/platform/net/URLSession.h>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <condition_variable>
#include <mutex>

using namespace ruvo;

namespace {

sandbox::SandboxServer& server()
{
    // The static initialiser runs once, on the first call, so both benchmarks share one server.
    // Nothing deletes it, which keeps it alive until the process ends.
    static auto* sandbox = [] {
        auto* started = new sandbox::SandboxServer({ .dataFolder = RUVO_SANDBOX_DATA_DIR });
        if (!started->start())
            std::abort();
        return started;
    }();
    return *sandbox;
}

std::string endpoint()
{
    return server().apiURL() + "offer_counts";
}

void sessionSequentialGet(benchmark::State& state)
{
    // Building the endpoint starts the server if needed, before the timed loop.
    auto url = *net::URL::parse(endpoint());
    std::mutex mutex;
    std::condition_variable finished;
    for (auto _ : state) {
        bool done = false;
        bool ok = false;
        // The callback holds references to this iteration's locals, so the iteration must not end
        // before it has run.
        auto task = net::URLSession::shared().dataTask(net::URLRequest(url), [&](std::optional<std::string> data, auto, auto) {
            std::lock_guard lock(mutex);
            ok = data.has_value();
            done = true;
            // Notifying under the lock keeps the waiter from going on, and leaving the scope of
            // these locals, while the callback is still using them.
            finished.notify_one();
        });
        task->resume();
        std::unique_lock lock(mutex);
        // The predicate covers a reply that lands before the wait begins: done is already true and
        // no wake-up is needed.
        finished.wait(lock, [&] { return done; });
        if (!ok)
            state.SkipWithError("request failed");
        server().clearRequests();
    }
    state.SetItemsProcessed(state.iterations());
}

// libcurl takes a return value other than the size handed in as a write error, so the full size is
// reported though the bytes are dropped.
size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

void curlEasySequentialGet(benchmark::State& state)
{
    auto url = endpoint();
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    for (auto _ : state) {
        if (curl_easy_perform(easy) != CURLE_OK)
            state.SkipWithError("request failed");
        server().clearRequests();
    }
    curl_easy_cleanup(easy);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

// Wall-clock time is used because the requests are served, and in the session's case sent, on
// other threads, which this thread's CPU time would miss.
BENCHMARK(curlEasySequentialGet)->UseRealTime()->MinTime(2);
BENCHMARK(sessionSequentialGet)->UseRealTime()->MinTime(2);
