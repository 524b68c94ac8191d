/*
 * Lets a test make a network call as if it were synchronous: requestFor turns a URL's text into a
 * request, and fetch starts it and blocks the calling thread until the completion has handed over
 * its outcome. The main run loop is not pumped meanwhile. closedPort supplies a port for
 * connections that should be refused.
 */
#pragma once

#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/net/URLSession.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace ruvo::test {

// What a data task's completion saw.
struct FetchOutcome {
    net::TransferResult result;
    bool onSessionQueue = false;
    bool onMainThread = false;
};

// Runs one data task on the shared session and waits for its completion;
// fails the test when it does not come within the limit.
inline FetchOutcome fetch(net::URLRequest request, double limitSeconds = 15)
{
    // Shared with the completion, since a lambda owning the move-only promise could not be copied.
    auto promise = std::make_shared<std::promise<FetchOutcome>>();
    auto future = promise->get_future();
    auto task = net::URLSession::shared().dataTask(std::move(request),
        [promise](std::optional<std::string> data, std::optional<net::URLResponse> response, std::optional<net::URLError> error) {
            // Both flags are read inside the completion because they describe the thread running
            // it; after the wait they would describe the waiting one.
            promise->set_value({
                .result = { std::move(data), std::move(response), std::move(error) },
                .onSessionQueue = net::URLSession::shared().isCompletionQueueCurrent(),
                .onMainThread = dispatch::MainQueue::isCurrent(),
            });
        });
    task->resume();
    if (future.wait_for(std::chrono::duration<double>(limitSeconds)) != std::future_status::ready) {
        ADD_FAILURE() << "no completion within " << limitSeconds << " s";
        task->cancel();
        // This get has no limit: it relies on the cancelled task still running its completion.
        return future.get();
    }
    return future.get();
}

// A loopback port nobody listens on.
inline int closedPort()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port is still zero, so bind picks a free port, which getsockname must read before the
    // close.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

inline net::URLRequest requestFor(const std::string& text)
{
    auto url = net::URL::parse(text);
    EXPECT_TRUE(url) << text;
    return net::URLRequest(*url);
}

} // namespace ruvo::test
