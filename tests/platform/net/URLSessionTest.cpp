/*
 * Exercises URLSession from the caller's side: what a completion receives for replies, failures,
 * redirects and cancellation, and what really leaves for the server. A typical test scripts a
 * reply on the sandbox server, runs a request through fetch, and compares the result with the
 * server's list of requests or with the captured header blocks. The session is shared, so the test
 * of idleness first waits for earlier work to end. Tests that need control over timing create
 * tasks themselves and hold their completions with promises.
 */
#include "support/Fetch.h"

#include "support/MainLoop.h"
#include "support/RawServer.h"
#include "support/SandboxTest.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/HeaderBlockCapture.h>
#include <ruvo/platform/net/NetworkReachability.h>

#include <atomic>
#include <thread>

using namespace ruvo;
using net::URLError;
using net::URLRequest;
using ruvo::test::closedPort;
using ruvo::test::fetch;
using ruvo::test::pumpUntil;
using ruvo::test::requestFor;
using sandbox::ScriptedReply;

class URLSessionTest : public test::SandboxTest {
protected:
    // The override is set through a static call and outlives the test that sets it; left in place,
    // offline flags would fail the requests of later tests.
    void TearDown() override { net::NetworkReachability::setOverride(std::nullopt); }
};

TEST_F(URLSessionTest, GetCompletesOnTheSessionQueueWithStatusHeadersAndBody)
{
    sandbox().script("GET", "/api/thing", { .status = 200, .body = R"({"ok":true})", .headers = { { "X-Reply", "yes" } } });
    auto outcome = fetch(requestFor(url("/api/thing")));

    // Completions run on the session's queue and not on the main thread, so code in them that
    // needs the main thread has to go there itself.
    EXPECT_TRUE(outcome.onSessionQueue);
    EXPECT_FALSE(outcome.onMainThread);
    const auto& result = outcome.result;
    ASSERT_FALSE(result.error) << result.error->text();
    EXPECT_EQ(result.data, R"({"ok":true})");
    ASSERT_TRUE(result.response);
    EXPECT_EQ(result.response->statusCode(), 200);
    // Looked up in lower case although it was sent as X-Reply: the case of a header name does not
    // matter.
    EXPECT_EQ(result.response->value("x-reply"), "yes");
    EXPECT_EQ(result.response->value("Content-Type"), "application/json");
    EXPECT_EQ(result.response->url(), url("/api/thing"));
}

TEST_F(URLSessionTest, StatusIsNotAnErrorAndAnEmptyBodyIsPresentData)
{
    struct Case {
        int status;
        std::string body;
    };
    // A reply with status 500 is still a completed transfer, so error stays empty and callers have
    // to look at statusCode themselves. The last two cases have no body, one with a status that
    // forbids it and one without.
    const Case cases[] = {
        { 500, R"({"success":false,"message":"server error"})" },
        { 404, "not here" },
        { 204, "" },
        { 200, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        sandbox().script("GET", "/api/status", { .status = c.status, .body = c.body });
        auto result = fetch(requestFor(url("/api/status"))).result;
        EXPECT_FALSE(result.error);
        // Presence is checked apart from content: an empty body gives an optional that holds an
        // empty string, while a failed request gives an optional that holds nothing.
        ASSERT_TRUE(result.data) << "data must be present, even when empty";
        EXPECT_EQ(*result.data, c.body);
        ASSERT_TRUE(result.response);
        EXPECT_EQ(result.response->statusCode(), c.status);
    }
}

TEST_F(URLSessionTest, FailuresCarryTheirCodeAndNoDataOrResponse)
{
    // The slow reply comes long after the time-out: only the time-out ends
    // the request before it, however loaded the machine. The others fail
    // without waiting for their minute-long time-out, which fetch's limit
    // is well short of.
    sandbox().script("GET", "/api/slow", { .status = 200, .body = "{}", .headers = {}, .delaySeconds = 30 });
    sandbox().script("GET", "/api/to-file", { .status = 302, .body = "", .headers = { { "Location", "file:///etc/hosts" } } });

    struct Case {
        std::string url;
        double timeout;
        int code;
    };
    // The ftp address is well formed and refused for its scheme, as is the file address that the
    // redirect leads to. The last two are badURL instead: one has neither scheme nor host, the
    // other a scheme with an empty host.
    const Case cases[] = {
        { "http://127.0.0.1:" + std::to_string(closedPort()) + "/api/x", 60, URLError::cannotConnectToHost },
        { url("/api/slow"), 1, URLError::timedOut },
        { url("/api/to-file"), 60, URLError::unsupportedURL },
        { "ftp://127.0.0.1:" + std::to_string(sandbox().port()) + "/x", 60, URLError::unsupportedURL },
        { "v1/track_ruvo_event", 60, URLError::badURL },
        { "http:///v1/x", 60, URLError::badURL },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = requestFor(c.url);
        request.setTimeoutInterval(c.timeout);
        auto outcome = fetch(request);
        EXPECT_TRUE(outcome.onSessionQueue);
        ASSERT_TRUE(outcome.result.error);
        EXPECT_EQ(outcome.result.error->code(), c.code) << outcome.result.error->text();
        EXPECT_FALSE(outcome.result.data);
        // This holds for the redirect too: the 302 did arrive, but its response is not handed out
        // beside the error.
        EXPECT_FALSE(outcome.result.response);
    }
}

TEST_F(URLSessionTest, OtherSchemesNeverReachTheWire)
{
    net::HeaderBlockCapture capture;
    sandbox().script("GET", "/api/to-file", { .status = 302, .body = "", .headers = { { "Location", "file:///etc/hosts" } } });
    // The address uses the sandbox's own listening port, so a refused connection cannot be what
    // keeps this request from the server.
    fetch(requestFor("ftp://127.0.0.1:" + std::to_string(sandbox().port()) + "/x"));
    fetch(requestFor(url("/api/to-file")));
    auto blocks = capture.blocks();
    ASSERT_EQ(blocks.size(), 1u) << "only the request that was redirected goes out";
    EXPECT_TRUE(blocks[0].starts_with("GET /api/to-file HTTP/1.1\r\n"));
    // The server's own list has to agree with the capture, which sees only the sending side.
    EXPECT_EQ(sandbox().requests().size(), 1u);
}

TEST_F(URLSessionTest, RedirectsBetweenWebAddressesAreFollowed)
{
    // The Location is relative and is resolved against the address of the request. The target is
    // scripted for GET alone, since a POST answered with 302 is followed by a GET.
    sandbox().script("POST", "/api/old", { .status = 302, .body = "", .headers = { { "Location", "/api/new" } } });
    sandbox().script("GET", "/api/new", { .status = 200, .body = "moved" });
    auto request = requestFor(url("/api/old"));
    request.setMethod("POST");
    auto result = fetch(request).result;
    ASSERT_FALSE(result.error);
    EXPECT_EQ(result.data, "moved");
    // The response carries the address that finally answered, not the one that was asked for.
    EXPECT_EQ(result.response->url(), url("/api/new"));
}

TEST_F(URLSessionTest, HeaderBlockKeepsOrderDuplicatesAndEmptyValues)
{
    net::HeaderBlockCapture capture;
    // Collects the log while the request runs, so that the value of X-App-Data can be searched for
    // in it afterwards.
    log::Capture console;
    auto request = requestFor(url("/api/headers"));
    request.addValue("Content-Type", "application/json");
    request.addValue("Accept", "application/json");
    request.addValue("X-Key", "");
    // The two X-Dup values have another header between them, which shows that addValue appends and
    // does not replace, join or group values of the same name.
    request.addValue("X-Dup", "1");
    request.addValue("X-App-Data", "c2VjcmV0+/w==");
    request.addValue("X-Dup", "2");
    request.addValue("environment", "");
    fetch(request);

    auto block = capture.find("/api/headers");
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->starts_with("GET /api/headers HTTP/1.1\r\n"));
    EXPECT_TRUE(block->ends_with("\r\n\r\n"));
    auto lines = net::HeaderBlockCapture::headerLines(*block);
    // The whole list is compared, so a header added by the session itself would fail the test just
    // as a missing one would. Host is the one line here that the request did not add. An empty
    // value still goes out, as a name and a colon.
    std::vector<std::string> expected {
        "Host: 127.0.0.1:" + std::to_string(sandbox().port()),
        "Content-Type: application/json",
        "Accept: application/json",
        "X-Key:",
        "X-Dup: 1",
        "X-App-Data: c2VjcmV0+/w==",
        "X-Dup: 2",
        "environment:",
    };
    EXPECT_EQ(lines, expected);
    // Only the start of the value is searched for, so a shortened copy in the log would be found
    // as well.
    for (const auto& line : console.lines())
        EXPECT_EQ(line.find("c2VjcmV0"), std::string::npos) << "a header reached the console: " << line;
}

TEST_F(URLSessionTest, HeaderWithALineBreakOrNulNeverReachesTheWire)
{
    net::HeaderBlockCapture capture;
    // The length of 8 counts three characters of u-1, the NUL and four of tail; without it the
    // string would end at the NUL and the case would test nothing. The last case puts the line
    // break into the name instead of the value.
    const std::pair<std::string, std::string> headers[] = {
        { "X-EXT-UID", "u-1\r\nX-Injected: yes" },
        { "X-EXT-UID", "u-1\nX-Injected: yes" },
        { "X-EXT-UID", std::string("u-1\0tail", 8) },
        { "X-A\r\nX-Injected", "yes" },
    };
    for (const auto& [name, value] : headers) {
        SCOPED_TRACE(name);
        auto request = requestFor(url("/api/injected"));
        request.addValue(name, value);
        auto outcome = fetch(request);
        // A refused header is reported through the completion on the session queue, like a failure
        // on the network, and not by addValue or resume.
        EXPECT_TRUE(outcome.onSessionQueue);
        ASSERT_TRUE(outcome.result.error);
        EXPECT_EQ(outcome.result.error->code(), URLError::unknown);
        EXPECT_FALSE(outcome.result.data);
    }
    // Checked after the loop, so one look covers all four headers.
    EXPECT_TRUE(capture.blocks().empty());
    EXPECT_TRUE(sandbox().requests().empty());
}

TEST_F(URLSessionTest, MethodAndBodyReachTheServerWithoutInventedHeaders)
{
    net::HeaderBlockCapture capture;
    struct Case {
        std::string method;
        std::string body;
    };
    // The line breaks and spaces in the first body matter: the server has to receive them byte for
    // byte. The empty bodies show that a POST or DELETE without content still completes.
    const Case cases[] = {
        { "PUT", "{\n  \"user_name\" : \"Asha\"\n}" },
        { "POST", R"({"key":"install","value":"x"})" },
        { "POST", "" },
        { "DELETE", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method + " " + c.body);
        // Both records are emptied for each case, so the single entry expected in each belongs to
        // this request.
        sandbox().clearRequests();
        capture.clear();
        auto request = requestFor(url("/api/v1/echo"));
        request.setMethod(c.method);
        request.setBody(c.body);
        auto result = fetch(request).result;
        ASSERT_FALSE(result.error);
        auto received = sandbox().requests();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, c.method);
        EXPECT_EQ(received[0].body, c.body);
        ASSERT_EQ(capture.blocks().size(), 1u);
        auto block = capture.blocks()[0];
        // Setting a body brings no Content-Type with it; a caller that needs one adds it. An
        // Expect header would ask the server for an interim answer before the body is sent.
        EXPECT_EQ(block.find("Content-Type"), std::string::npos) << block;
        EXPECT_EQ(block.find("Expect"), std::string::npos) << block;
    }
}

TEST_F(URLSessionTest, CancelCompletesOnceWithCancelled)
{
    sandbox().script("GET", "/api/slow", { .status = 200, .body = "late", .headers = {}, .delaySeconds = 3 });
    std::atomic<int> calls = 0;
    std::promise<std::optional<URLError>> running;
    auto task = net::URLSession::shared().dataTask(requestFor(url("/api/slow")), [&](auto, auto, std::optional<URLError> error) {
        // Setting a promise twice throws, so a second call would only be counted here and then
        // show up in the final check of calls.
        if (++calls == 1)
            running.set_value(error);
    });
    task->resume();
    // Once the server has the request, the cancel is sure to meet a running task and not one that
    // is still waiting to be sent.
    ASSERT_TRUE(sandbox().waitForRequest("GET", "/api/slow", 5));
    task->cancel();
    auto error = running.get_future().get();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), URLError::cancelled);
    // Read as soon as the completion has fulfilled the promise, so a task has to be marked
    // completed before its completion is called.
    EXPECT_EQ(task->state(), net::URLSessionDataTask::State::completed);

    // Not yet started: cancelled at once, and a later resume sends nothing.
    std::promise<std::optional<URLError>> suspended;
    auto idle = net::URLSession::shared().dataTask(requestFor(url("/api/never")), [&](auto, auto, std::optional<URLError> error) {
        ++calls;
        suspended.set_value(error);
    });
    idle->cancel();
    idle->resume();
    auto idleError = suspended.get_future().get();
    ASSERT_TRUE(idleError);
    EXPECT_EQ(idleError->code(), URLError::cancelled);

    // Past the scripted delay nothing more arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(3300));
    // One call for each task: the one cancelled while running and the one cancelled before its
    // start.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(sandbox().waitForRequest("GET", "/api/never", 0.1));
}

TEST_F(URLSessionTest, IdleOnlyOnceEveryResumedTaskHasRunItsCompletion)
{
    auto& session = net::URLSession::shared();
    // Requests left over from earlier tests would keep the shared session busy and spoil the
    // checks below.
    ASSERT_TRUE(pumpUntil([&] { return session.isIdle(); }, 5));
    sandbox().script("GET", "/api/slow", { .status = 200, .body = "late", .headers = {}, .delaySeconds = 0.3 });
    std::promise<void> release;
    // A shared future, since several completions wait for the same release. Until then none of
    // them can finish, so the check that the session is not idle does not depend on timing.
    auto released = release.get_future().share();
    std::atomic<int> ran = 0;
    auto completion = [&](auto, auto, auto) {
        released.wait();
        ++ran;
    };
    std::vector<std::shared_ptr<net::URLSessionDataTask>> tasks {
        session.dataTask(requestFor(url("/api/slow")), completion),
        session.dataTask(requestFor(url("/api/cancelled")), completion),
        session.dataTask(requestFor("ftp://example.invalid/file"), completion), // refused before the wire
    };
    // Its completion waits for the release as well, so cancel must not run it on this thread: the
    // release comes further down and would never be reached.
    session.dataTask(requestFor(url("/api/never")), completion)->cancel(); // never resumed: never counted
    for (const auto& task : tasks)
        task->resume();
    // Cancelled after resume, so this one does count towards the session being busy until its
    // completion has returned.
    tasks[1]->cancel();
    EXPECT_FALSE(session.isIdle());
    release.set_value();
    EXPECT_TRUE(pumpUntil([&] { return session.isIdle(); }, 5));
    // Three resumed tasks and the one that was never resumed: cancelling the latter still runs its
    // completion, though the session does not count it.
    EXPECT_EQ(ran, 4);
}

// A connection kept alive holds a stopping server until it times out: the
// session closes its own when asked, which the server sees as the client's end.
TEST_F(URLSessionTest, ClosingIdleConnectionsEndsTheKeptAliveOnes)
{
    auto& session = net::URLSession::shared();
    test::RawServer server({ { 0, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok" } },
        test::RawServer::AfterReply::waitForTheClientToClose);
    ASSERT_FALSE(fetch(requestFor(server.url("/kept"))).result.error);
    // Without this check the wait below could succeed merely because no connection had been kept.
    ASSERT_EQ(server.openConnections(), 1u) << "kept alive for the next request";
    EXPECT_TRUE(session.closeIdleConnections(5));
    // A wait for the server's thread to read the end; left open, the
    // connection would be kept for two minutes.
    EXPECT_TRUE(server.waitUntilNoConnectionIsOpen(30));

    // Later requests open connections of their own.
    EXPECT_FALSE(fetch(requestFor(server.url("/later"))).result.error);
    EXPECT_EQ(server.requestLines().size(), 2u);
}

TEST_F(URLSessionTest, OfflineOverrideFailsRequestsWithNotConnected)
{
    // With no reachable flag the request fails before anything is sent, although the sandbox
    // server is running. The same request succeeds once the flag is set, so the override alone
    // decides.
    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, 0 });
    auto result = fetch(requestFor(url("/api/v1/web_wallet"))).result;
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code(), URLError::notConnectedToInternet);
    EXPECT_TRUE(sandbox().requests().empty());

    net::NetworkReachability::setOverride(net::NetworkReachability::Flags { true, net::NetworkReachability::reachable });
    result = fetch(requestFor(url("/api/v1/web_wallet"))).result;
    EXPECT_FALSE(result.error);
}

TEST_F(URLSessionTest, SynchronousGetHasItsOwnTimeout)
{
    auto& session = net::URLSession::shared();
    // With no reply scripted, the sandbox answers /ip with the caller's address and a line break.
    // The script further down takes the place of that answer.
    auto echo = session.synchronousGET(*net::URL::parse(url("/ip")), 5);
    ASSERT_FALSE(echo.error);
    EXPECT_EQ(echo.data, "127.0.0.1\n");

    // Long after the time-out: had the GET not ended at it, the reply would be its result.
    sandbox().script("GET", "/ip", { .status = 200, .body = "203.0.113.7", .headers = {}, .delaySeconds = 30 });
    // The limit belongs to the call, not the session: five seconds above, one second here.
    auto slow = session.synchronousGET(*net::URL::parse(url("/ip")), 1);
    ASSERT_TRUE(slow.error);
    EXPECT_EQ(slow.error->code(), URLError::timedOut);
    EXPECT_FALSE(slow.data);
}

// A completion occupies the session queue while it runs. A synchronous GET that needed this queue
// to finish would wait for itself, so it has to end without it.
TEST_F(URLSessionTest, SynchronousGetWorksFromACompletion)
{
    std::promise<std::optional<std::string>> inner;
    auto task = net::URLSession::shared().dataTask(requestFor(url("/api/offer_counts")), [&](auto, auto, auto) {
        inner.set_value(net::URLSession::shared().synchronousGET(*net::URL::parse(url("/ip")), 5).data);
    });
    task->resume();
    auto future = inner.get_future();
    // Ten seconds is longer than the GET's own five, so a GET that merely times out still gives a
    // result; only a blocked one fails here.
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(future.get(), "127.0.0.1\n");
}
