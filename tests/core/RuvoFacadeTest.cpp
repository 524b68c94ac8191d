/*
 * Gives the facade tests a known starting state and turns asynchronous completions and requests
 * into values a test can compare. The completion helpers run the call, record what the callback
 * sees in shared state, then settle the session queue so that a repeated call is counted too. The
 * request helpers read the sandbox's log, either waiting for a match or counting what is there.
 */
#include "RuvoFacadeTest.h"

#include "support/Fetch.h"
#include "support/MainLoop.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/net/NetworkReachability.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace ruvo::test {

void RuvoFacadeTest::SetUp()
{
    net::NetworkReachability::setOverride(std::nullopt);
    RuvoRequestTest::SetUp();
    // The settings and the shared instance outlive a single test, so values left by an earlier one
    // are reset here.
    Ruvo::RUVO_REFERRAL_CODE.set("");
    Ruvo::RUVO_USER_NAME.set(std::nullopt);
    Ruvo::sharedInstance().publicIp.set("");
}

void RuvoFacadeTest::TearDown()
{
    net::NetworkReachability::setOverride(std::nullopt);
    RuvoRequestTest::TearDown();
}

void RuvoFacadeTest::goOffline()
{
    // Stays in force until SetUp or TearDown sets the override back to nullopt.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { .ok = true, .value = 0 });
}

namespace {

// Held by shared_ptr from both the waiting helper and the callback, so a completion that arrives
// after the wait timed out still writes to live memory. The mutex guards returned and outcome.
struct Watch {
    std::mutex mutex;
    std::condition_variable called;
    bool returned = false;
    std::thread::id caller = std::this_thread::get_id();
    RuvoFacadeTest::Outcome outcome;
};

} // namespace

RuvoFacadeTest::Outcome RuvoFacadeTest::completeWithText(const std::function<void(TextCompletion)>& call)
{
    auto watch = std::make_shared<Watch>();
    // The mutex is not held while call runs, so a completion invoked synchronously on this thread
    // can lock it.
    call([watch](bool success, std::string text) {
        std::lock_guard lock(watch->mutex);
        // Only the first call fills in the details; later ones just raise the count.
        if (++watch->outcome.calls == 1) {
            watch->outcome.success = success;
            watch->outcome.text = std::move(text);
            watch->outcome.beforeReturn = !watch->returned;
            watch->outcome.onCallingThread = std::this_thread::get_id() == watch->caller;
            watch->outcome.onSessionQueue = net::URLSession::shared().isCompletionQueueCurrent();
        }
        watch->called.notify_all();
    });
    {
        // This scope must end before settling: a second completion on the session queue needs the
        // mutex, and settling waits for that queue.
        std::unique_lock lock(watch->mutex);
        watch->returned = true;
        // The predicate makes a completion that already ran end the wait at once. A timeout
        // records a failure but still returns, with calls at 0.
        if (!watch->called.wait_for(lock, std::chrono::seconds(15), [&] { return watch->outcome.calls > 0; }))
            ADD_FAILURE() << "no completion within 15 s";
    }
    settleSessionQueue();
    std::lock_guard lock(watch->mutex);
    return watch->outcome;
}

RuvoFacadeTest::Outcome RuvoFacadeTest::complete(const std::function<void(Completion)>& call)
{
    return completeWithText([&](TextCompletion onComplete) {
        call([onComplete](bool success) { onComplete(success, ""); });
    });
}

int RuvoFacadeTest::callsOfText(const std::function<void(TextCompletion)>& call)
{
    // Atomic because the completion may run on another thread, and shared so that a late call
    // finds the counter alive.
    auto calls = std::make_shared<std::atomic<int>>(0);
    call([calls](bool, std::string) { ++*calls; });
    settleSessionQueue();
    return *calls;
}

int RuvoFacadeTest::callsOf(const std::function<void(Completion)>& call)
{
    return callsOfText([&](TextCompletion onComplete) {
        call([onComplete](bool success) { onComplete(success, ""); });
    });
}

// The order matters: replies are handled first, so the completions they queue stand ahead of the
// fetch's own.
void RuvoFacadeTest::settleSessionQueue()
{
    // Every request set off has its reply handled, however long it takes.
    settleRequests();
    // A refused connection: answered at once, and not in the sandbox's log.
    fetch(requestFor("http://127.0.0.1:" + std::to_string(closedPort()) + "/"));
}

std::optional<RuvoFacadeTest::Received> RuvoFacadeTest::received(const std::string& method, const std::string& path,
    double limitSeconds)
{
    auto request = sandbox().waitForRequest(method, path, limitSeconds);
    if (!request)
        return std::nullopt;
    // With exceptions turned off, text that isn't JSON, or missing app data read as "", gives a
    // discarded value instead of throwing.
    Received result { *request, nlohmann::json::parse(request->body, nullptr, false),
        nlohmann::json::parse(request->appData.value_or(""), nullptr, false) };
    return result;
}

std::optional<RuvoFacadeTest::Received> RuvoFacadeTest::receivedEvent(double limitSeconds)
{
    return received("POST", "/api/v1/track_ruvo_event", limitSeconds);
}

std::size_t RuvoFacadeTest::countOf(const std::string& method, const std::string& path)
{
    // Counts the log as it stands without waiting, so settle first when requests may still be
    // under way.
    auto requests = sandbox().requests();
    return static_cast<std::size_t>(std::ranges::count_if(requests,
        [&](const sandbox::RecordedRequest& request) { return request.method == method && request.path == path; }));
}

void RuvoFacadeTest::scriptEventReply(int status, const std::string& body)
{
    sandbox().script("POST", "/api/v1/track_ruvo_event", { .status = status, .body = body });
}

} // namespace ruvo::test
