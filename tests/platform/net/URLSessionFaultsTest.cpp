#include "support/Fetch.h"

#include "support/RawServer.h"

#include "support/ThreadTime.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

using namespace ruvo;
using net::URL;
using net::URLError;
using test::RawServer;
using test::fetch;
using test::requestFor;

namespace {

// A name whose lookup stalls, as with a resolver that does not answer, and
// then fails. It stalls while a test holds the lookups, not for a time: a
// transfer that waited for one would not end before the test lets it go.
constexpr std::string_view slowName = "slow-lookup.test";
// A name looked up as the loopback address at once.
constexpr std::string_view quickName = "quick-lookup.test";
std::mutex lookupMutex;
std::condition_variable lookupsLetGo;
bool lookupsHeld = false;

void holdLookups(bool held)
{
    {
        std::lock_guard lock(lookupMutex);
        lookupsHeld = held;
    }
    lookupsLetGo.notify_all();
}

// Holds the slow name's lookups for its life.
struct HeldLookups {
    HeldLookups() { holdLookups(true); }
    ~HeldLookups() { holdLookups(false); }
    HeldLookups(const HeldLookups&) = delete;
    HeldLookups& operator=(const HeldLookups&) = delete;
};

// Whether `ended` is ready while the lookups are held. Nothing that should
// end waits for them: the limit only stops a test that would wait for ever.
// When it passes, the lookups are let go, so that what waits for them ends
// with the test.
template <typename T>
bool endsWhileTheLookupsAreHeld(std::future<T>& ended)
{
    if (ended.wait_for(std::chrono::seconds(30)) == std::future_status::ready)
        return true;
    holdLookups(false);
    return false;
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
// instead of the C library's: the slow name stalls, the quick one is the
// loopback address, every other name is looked up as usual.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result)
{
    if (node && node == slowName) {
        std::unique_lock lock(lookupMutex);
        lookupsLetGo.wait(lock, [] { return !lookupsHeld; });
        return EAI_NONAME;
    }
    static auto* system = reinterpret_cast<int (*)(const char*, const char*, const addrinfo*, addrinfo**)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return system(node && node == quickName ? "127.0.0.1" : node, service, hints, result);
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

// The time-out counts time without data, not the whole transfer: a trickle
// outlasts it, its pauses a fraction of it, with a second to spare for a
// busy machine. A stall lasts well past fetch's limit: a time-out that did
// not fire fails there.
TEST(URLSessionFaults, TimeOutIsAnIdleLimit)
{
    std::vector<RawServer::Piece> trickle { { 0, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n" } };
    for (int i = 0; i < 10; ++i)
        trickle.push_back({ 0.2, "x" });
    const std::vector<RawServer::Piece> stall {
        { 0, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nxyz" },
        { 60, "" },
    };
    struct Case {
        const char* name;
        std::vector<RawServer::Piece> reply;
        double timeout;
        std::optional<std::string> data;
    };
    const Case cases[] = {
        { "trickle outlasts the time-out", trickle, 1.2, "xxxxxxxxxx" },
        { "stall after three bytes", stall, 0.5, std::nullopt },
        { "a time-out below a millisecond is one", stall, 1e-4, std::nullopt },
        { "zero is the default", { { 0.3, okReply } }, 0, "ok" },
        { "negative is the default", { { 0.3, okReply } }, -1, "ok" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawServer server(c.reply);
        auto result = fetch(requestFor(server.url("/api/x"), c.timeout)).result;
        EXPECT_EQ(result.data, c.data);
        EXPECT_EQ(result.error ? result.error->code() : 0, c.data ? 0 : URLError::timedOut);
    }
}

TEST(URLSessionFaults, TimeWaitingForAConnectionIsNotCounted)
{
    // Eight times as many requests as the host has connections, each answered
    // after a pause well within the time-out (over a second to spare for a
    // busy machine), so the last ones wait longer than the time-out for a
    // connection.
    RawServer server({ { 0.3, okReply } });
    constexpr size_t count = 8 * net::URLSession::maxConnectionsPerHost;
    std::mutex mutex;
    std::condition_variable allDone;
    std::vector<int> errors;
    std::vector<std::shared_ptr<net::URLSessionDataTask>> tasks;
    for (size_t i = 0; i < count; ++i) {
        tasks.push_back(net::URLSession::shared().dataTask(requestFor(server.url("/api/" + std::to_string(i)), 1.5),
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
    auto start = [&](const std::string& url, double timeout) {
        auto ended = std::make_shared<std::promise<net::TransferResult>>();
        auto task = session.dataTask(requestFor(url, timeout), [ended](auto data, auto response, auto error) {
            ended->set_value({ std::move(data), std::move(response), std::move(error) });
        });
        task->resume();
        return std::pair { task, ended->get_future() };
    };

    HeldLookups held;
    auto [timingOut, timedOut] = start(slowURL, 0.4);
    auto [cancelled, cancelEnded] = start(slowURL, 60);

    ASSERT_TRUE(endsWhileTheLookupsAreHeld(timedOut));
    auto timeoutError = timedOut.get().error;
    ASSERT_TRUE(timeoutError);
    EXPECT_EQ(timeoutError->code(), URLError::timedOut);

    // Other transfers go on, also once the first has timed out.
    auto [quickTask, quick] = start(server.url("/api/quick"), 60);
    ASSERT_TRUE(endsWhileTheLookupsAreHeld(quick));
    EXPECT_FALSE(quick.get().error);

    cancelled->cancel();
    ASSERT_TRUE(endsWhileTheLookupsAreHeld(cancelEnded));
    auto cancelError = cancelEnded.get().error;
    ASSERT_TRUE(cancelError);
    EXPECT_EQ(cancelError->code(), URLError::cancelled);

    auto synchronous = std::async(std::launch::async, [&] { return session.synchronousGET(*URL::parse(slowURL), 0.4); });
    ASSERT_TRUE(endsWhileTheLookupsAreHeld(synchronous));
    auto synchronousError = synchronous.get().error;
    ASSERT_TRUE(synchronousError);
    EXPECT_EQ(synchronousError->code(), URLError::timedOut);
}

namespace {

// The address of the server's path under the name looked up at once: a
// request to it asks libcurl's resolver, as one to a host's server does.
std::string lookedUpURL(const RawServer& server, std::string_view path)
{
    return "http://" + std::string(quickName) + ":" + std::to_string(server.port()) + std::string(path);
}

// A request on a connection of its own, its name looked up afresh: the
// connections kept, and the names they know, go first.
void renewAndFetch(const RawServer& server)
{
    ASSERT_TRUE(net::URLSession::shared().closeIdleConnections(15));
    EXPECT_FALSE(fetch(requestFor(lookedUpURL(server, "/api/x"), 60)).result.error);
}

} // namespace

// The session reads and changes only the descriptors it opened: the pairs
// of sockets a host's thread opens and closes while the session renews its
// connections and looks names up keep the flags the host gave them.
TEST(URLSessionFaults, TheHostsDescriptorsKeepTheirFlagsWhileTheSessionConnects)
{
    RawServer server({ { 0, okReply } });
    std::atomic<bool> done = false;
    std::atomic<int> pairs = 0;
    std::atomic<int> changed = 0;
    std::thread host([&] {
        while (!done) {
            int pair[2];
            if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
                continue;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            for (int end : pair) {
                if (fcntl(end, F_GETFD) & FD_CLOEXEC)
                    ++changed;
                close(end);
            }
            ++pairs;
        }
    });
    for (int renewal = 0; renewal < 1000 && !HasFailure(); ++renewal)
        renewAndFetch(server);
    done = true;
    host.join();
    EXPECT_GT(pairs, 0);
    EXPECT_EQ(changed, 0);
}

// Nor does a request cost more beside a host's many descriptors: counted in
// the process's time on a core (the session's threads', mostly) for requests
// that each renew the connection and look the name up, beside 10,000 host
// descriptors and beside none, taking turns.
TEST(URLSessionFaults, ARequestCostsTheSameBesideManyHostDescriptors)
{
    constexpr int held = 10000;
    rlimit limit {};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < held + 1000 && limit.rlim_max >= held + 1000) {
        limit.rlim_cur = held + 1000;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur < held + 1000)
        GTEST_SKIP() << "the process may not open " << held << " descriptors";
    RawServer server({ { 0, okReply } });
    auto cost = [&] {
        const double start = test::processSeconds();
        for (int request = 0; request < 20; ++request)
            renewAndFetch(server);
        return test::processSeconds() - start;
    };
    double beside = 0;
    double alone = 0;
    for (int round = 0; round < 3; ++round) {
        alone += cost();
        std::vector<int> descriptors;
        for (int each = 0; each < held; ++each)
            descriptors.push_back(open("/dev/null", O_RDONLY | O_CLOEXEC));
        beside += cost();
        for (int descriptor : descriptors)
            close(descriptor);
    }
    EXPECT_LT(beside, 2 * alone) << "beside " << held << " descriptors " << beside << " s, beside none " << alone << " s";
}
