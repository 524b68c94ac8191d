#include "support/Fetch.h"

#include "support/RawServer.h"

#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>

using namespace ruvo;
using net::URL;
using net::URLError;
using test::RawServer;
using test::fetch;
using test::requestFor;

namespace {

// A name whose lookup takes long and then fails, as with a resolver that
// does not answer.
constexpr std::string_view slowName = "slow-lookup.test";
constexpr auto slowLookup = std::chrono::seconds(3);

double secondsSinceFaultStart(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

net::URLRequest requestFor(const std::string& text, double timeoutSeconds)
{
    auto request = test::requestFor(text);
    request.setTimeoutInterval(timeoutSeconds);
    return request;
}

const std::string okReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";

} // namespace

// The session looks names up on libcurl's resolver threads, which call this
// instead of the C library's: the slow name stalls, every other name is looked
// up as usual.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result)
{
    if (node && node == slowName) {
        std::this_thread::sleep_for(slowLookup);
        return EAI_NONAME;
    }
    static auto* system = reinterpret_cast<int (*)(const char*, const char*, const addrinfo*, addrinfo**)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return system(node, service, hints, result);
}

TEST(URLSessionFaults, PathGoesOutAsBuilt)
{
    RawServer server({ { 0, okReply } });
    const std::string paths[] = {
        "/api/v2/../x",
        "/api/v2/./user_offers/",
        "/api/v2/" + URL::encodeComponent(".."),
        "/api/v2/" + URL::encodeComponent("."),
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        auto result = fetch(requestFor(server.url(path))).result;
        ASSERT_FALSE(result.error) << result.error->text();
        auto lines = server.requestLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "GET " + path + " HTTP/1.1");
    }
}

TEST(URLSessionFaults, ReplyThatIsNotHTTPIsABadServerResponse)
{
    const std::string replies[] = {
        "<html><body>Sign in to this network</body></html>",
        "junk\r\n\r\n",
        "HTTP/1.1 abc\r\n\r\n",
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply);
        RawServer server({ { 0, reply } });
        auto result = fetch(requestFor(server.url("/api/x"))).result;
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->code(), URLError::badServerResponse) << result.error->text();
        EXPECT_FALSE(result.data);
        EXPECT_FALSE(result.response);
    }
}

// The time-out counts time without data, not the whole transfer.
TEST(URLSessionFaults, TimeOutIsAnIdleLimit)
{
    std::vector<RawServer::Piece> trickle { { 0, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n" } };
    for (int i = 0; i < 10; ++i)
        trickle.push_back({ 0.15, "x" });
    const std::vector<RawServer::Piece> stall {
        { 0, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nxyz" },
        { 10, "" },
    };
    struct Case {
        const char* name;
        std::vector<RawServer::Piece> reply;
        double timeout;
        std::optional<std::string> data;
        double maxSeconds;
    };
    const Case cases[] = {
        { "trickle outlasts the time-out", trickle, 0.75, "xxxxxxxxxx", 5 },
        { "stall after three bytes", stall, 0.5, std::nullopt, 2.5 },
        { "a time-out below a millisecond is one", stall, 1e-4, std::nullopt, 2.5 },
        { "zero is the default", { { 0.3, okReply } }, 0, "ok", 5 },
        { "negative is the default", { { 0.3, okReply } }, -1, "ok", 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer server(c.reply);
        auto start = std::chrono::steady_clock::now();
        auto result = fetch(requestFor(server.url("/api/x"), c.timeout), 6).result;
        EXPECT_LT(secondsSinceFaultStart(start), c.maxSeconds);
        EXPECT_EQ(result.data, c.data);
        EXPECT_EQ(result.error ? result.error->code() : 0, c.data ? 0 : URLError::timedOut);
    }
}

TEST(URLSessionFaults, TimeWaitingForAConnectionIsNotCounted)
{
    // Four times as many requests as the host has connections, each answered
    // after a pause well within the time-out, so the last ones wait longer
    // than the time-out for a connection.
    RawServer server({ { 0.3, okReply } });
    constexpr size_t count = 4 * net::URLSession::maxConnectionsPerHost;
    std::mutex mutex;
    std::condition_variable allDone;
    std::vector<int> errors;
    std::vector<std::shared_ptr<net::URLSessionDataTask>> tasks;
    for (size_t i = 0; i < count; ++i) {
        tasks.push_back(net::URLSession::shared().dataTask(requestFor(server.url("/api/" + std::to_string(i)), 0.9),
            [&](auto, auto, std::optional<URLError> error) {
                std::lock_guard lock(mutex);
                errors.push_back(error ? error->code() : 0);
                allDone.notify_all();
            }));
    }
    for (auto& task : tasks)
        task->resume();
    std::unique_lock lock(mutex);
    ASSERT_TRUE(allDone.wait_for(lock, std::chrono::seconds(20), [&] { return errors.size() == count; }));
    EXPECT_EQ(errors, std::vector<int>(count, 0));
    EXPECT_EQ(server.requestLines().size(), count);
}

// A lookup that outlasts a transfer's end, by time-out or cancel, is left to
// finish on its own: the transfer ends on time and nothing else waits for it.
TEST(URLSessionFaults, SlowNameLookupHoldsUpNothing)
{
    RawServer server({ { 0, okReply } });
    const std::string slowURL = "http://" + std::string(slowName) + "/api/x";
    auto& session = net::URLSession::shared();

    struct Ended {
        std::promise<std::optional<URLError>> error;
        std::chrono::steady_clock::time_point at;
    };
    auto run = [&](double timeout) {
        auto ended = std::make_shared<Ended>();
        auto task = session.dataTask(requestFor(slowURL, timeout), [ended](auto, auto, std::optional<URLError> error) {
            ended->at = std::chrono::steady_clock::now();
            ended->error.set_value(error);
        });
        task->resume();
        return std::pair { task, ended };
    };

    auto start = std::chrono::steady_clock::now();
    auto [timingOut, timedOut] = run(0.4);
    auto [cancelled, cancelEnded] = run(60);

    // Other transfers go on, also once the first has timed out.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    auto quickStart = std::chrono::steady_clock::now();
    auto quick = fetch(requestFor(server.url("/api/quick")), 5).result;
    EXPECT_FALSE(quick.error);
    EXPECT_LT(secondsSinceFaultStart(quickStart), 1.0);

    auto timeoutError = timedOut->error.get_future().get();
    ASSERT_TRUE(timeoutError);
    EXPECT_EQ(timeoutError->code(), URLError::timedOut);
    EXPECT_LT(std::chrono::duration<double>(timedOut->at - start).count(), 1.5);

    auto cancelAt = std::chrono::steady_clock::now();
    cancelled->cancel();
    auto cancelError = cancelEnded->error.get_future().get();
    ASSERT_TRUE(cancelError);
    EXPECT_EQ(cancelError->code(), URLError::cancelled);
    EXPECT_LT(std::chrono::duration<double>(cancelEnded->at - cancelAt).count(), 1.0);

    start = std::chrono::steady_clock::now();
    auto synchronous = session.synchronousGET(*URL::parse(slowURL), 0.4);
    EXPECT_LT(secondsSinceFaultStart(start), 1.5);
    ASSERT_TRUE(synchronous.error);
    EXPECT_EQ(synchronous.error->code(), URLError::timedOut);
}
