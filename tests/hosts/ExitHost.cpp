// ruvo-exit-host: a host whose process ends while the SDK is at work, run by
// the tests of the process's end (tests/core/ProcessEndConcurrencyTest.cpp). The settings
// file named by RUVO_SETTINGS points it at the test's sandbox.
//   ruvo-exit-host reply-after-exit   opens the offers page, asks for the
//                                     offers count and returns from main while
//                                     both requests are on their way; as the
//                                     process ends it prints "ending" and
//                                     takes a moment, in which the test lets
//                                     the replies land
//   ruvo-exit-host event-at-exit      sends an event, and as the process ends
//                                     sends the event "app_closed"
//   ruvo-exit-host first-request-at-exit
//                                     starts the SDK, which sends nothing, and
//                                     as the process ends sends "app_closed",
//                                     the process's first request
//   ruvo-exit-host completion-waits-for-main
//                                     returns from main while an event's
//                                     completion waits for work it posted to
//                                     the main queue
//   ruvo-exit-host exit-in-logger     calls exit(1) from its logger while an
//                                     event's completion waits for the
//                                     logger's lock
//   ruvo-exit-host request-from-completion
//                                     returns from main while an event's
//                                     completion runs; once the process has
//                                     begun to end, it sends "app_closed"
//   ruvo-exit-host fork-children      forks helpers whose exec fails, each
//                                     ending with exit(127), while a host
//                                     thread keeps the SDK busy; says how
//                                     long the slowest took to end
//   ruvo-exit-host settle-at-exit     returns from main with three requests
//                                     on their way; a host global's
//                                     destructor pumps the main loop until
//                                     the session is idle, as the README's
//                                     settle loop does
//   ruvo-exit-host singleton-at-exit  sends an event, then first uses a
//                                     function-local static whose
//                                     destructor sends "app_closed" and
//                                     goes on working for a moment
//   ruvo-exit-host flood-at-exit      returns from main while a host thread
//                                     sends events in a loop, and takes a
//                                     moment to end
// Everything goes to standard output, the SDK's console lines and any
// sanitizer report included.

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/ui/Window.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Made before atProcessEnd, so destroyed after its destructor.
const std::string hostName = "exit-host";

// A host global, made before main: its destructor runs as the process ends,
// after the destructors of the statics made since.
struct AtProcessEnd {
    std::function<void()> work;
    ~AtProcessEnd()
    {
        if (work)
            work();
    }
} atProcessEnd;

bool pumpUntil(const std::function<bool()>& done)
{
    return ruvo::dispatch::RunLoop::main().runUntil(done, 20);
}

// Waits without pumping the main loop.
bool waitUntil(const std::atomic<bool>& flag)
{
    for (int turn = 0; turn < 20000 && !flag; ++turn)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return flag;
}

void say(const std::string& line)
{
    std::puts(line.c_str());
    std::fflush(stdout);
}

// The host's logger, whose lock its threads share.
std::mutex logLock;

void hostLog(const std::string& line)
{
    std::lock_guard lock(logLock);
    say(line);
}

// Set by an event's completion as it runs, and by main as it returns; never
// destroyed before the SDK's threads end.
constinit std::atomic<bool> completionRuns = false;
constinit std::atomic<bool> mainReturns = false;

void startSDK()
{
    auto& sdk = ruvo::Ruvo::sharedInstance();
    sdk.initSDK("exit-host", sdk.staging());
}

// Sends "app_closed"; its completion says how it went, and where it ran,
// reading a host global.
void sendAppClosed()
{
    const auto caller = std::this_thread::get_id();
    ruvo::Ruvo::sharedInstance().sendEvent("app_closed", "", [caller](bool ok) {
        const bool here = std::this_thread::get_id() == caller;
        say(hostName + ": app_closed " + (ok ? "sent " : "not sent ") + (here ? "on the calling thread" : "on another thread"));
    });
}

int replyAfterExit()
{
    auto& sdk = ruvo::Ruvo::sharedInstance();
    sdk.initSDK("exit-host", sdk.staging());
    auto window = std::make_shared<ruvo::ui::Window>();
    auto navigation = ruvo::ui::NavigationController::withRoot(std::make_shared<ruvo::ui::ViewController>());
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    sdk.openRuvoOffersPage(navigation);
    sdk.getOffersCount([](bool, std::vector<std::int64_t>) {
        std::puts("the host's completion ran");
        std::fflush(stdout);
    });
    auto& session = ruvo::net::URLSession::shared();
    if (!pumpUntil([&] { return session.unsettled() >= 2; }))
        return 1;
    // An exit that takes a moment: files flushed, a log closed.
    atProcessEnd.work = [] {
        std::puts("ending");
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    };
    return 0;
}

int eventAtExit()
{
    auto& sdk = ruvo::Ruvo::sharedInstance();
    sdk.initSDK("exit-host", sdk.staging());
    std::atomic<bool> sent { false };
    sdk.sendEvent("app_opened", "", [&](bool) { sent = true; });
    if (!pumpUntil([&] { return sent.load(); }))
        return 1;
    atProcessEnd.work = sendAppClosed;
    return 0;
}

int firstRequestAtExit()
{
    startSDK();
    atProcessEnd.work = sendAppClosed;
    return 0;
}

// A synchronous hop to the UI thread, as the process ends: the main queue is
// never pumped again.
int completionWaitsForMain()
{
    startSDK();
    ruvo::Ruvo::sharedInstance().sendEvent("app_opened", "", [](bool) {
        std::promise<void> done;
        ruvo::dispatch::MainQueue::async([&done] { done.set_value(); });
        completionRuns = true;
        done.get_future().wait();
        say("the main thread's work ran");
    });
    return waitUntil(completionRuns) ? 0 : 1;
}

// A fatal error logged while a completion waits to log: exit() is called
// with the logger's lock held.
int exitInLogger()
{
    startSDK();
    ruvo::Ruvo::sharedInstance().sendEvent("app_opened", "", [](bool) {
        completionRuns = true;
        hostLog("the completion logged");
    });
    std::unique_lock lock(logLock);
    if (!waitUntil(completionRuns))
        return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    say("fatal: ending");
    std::exit(1);
}

int requestFromCompletion()
{
    startSDK();
    ruvo::Ruvo::sharedInstance().sendEvent("app_opened", "", [](bool) {
        completionRuns = true;
        waitUntil(mainReturns);
        // The exit handlers have begun by now.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sendAppClosed();
        say("the completion finished");
    });
    if (!waitUntil(completionRuns))
        return 1;
    mainReturns = true;
    return 0;
}

// Keeps the SDK's worker and completion queue busy from a host thread of its
// own until `done`.
void sendEventsUntil(const std::atomic<bool>& done, std::chrono::milliseconds pause)
{
    while (!done) {
        ruvo::Ruvo::sharedInstance().sendEvent("busy", "", [](bool) { });
        std::this_thread::sleep_for(pause);
    }
}

int forkChildren()
{
    startSDK();
    std::atomic<bool> done { false };
    std::thread busy([&] { sendEventsUntil(done, std::chrono::milliseconds(1)); });
    auto slowest = std::chrono::steady_clock::duration::zero();
    int hung = 0;
    for (int child = 0; child < 20; ++child) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto forked = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execl("/nonexistent/ruvo-helper", "ruvo-helper", static_cast<char*>(nullptr));
            std::exit(127);
        }
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() - forked > std::chrono::seconds(5)) {
                ++hung;
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        slowest = std::max(slowest, std::chrono::steady_clock::now() - forked);
    }
    done = true;
    busy.join();
    say(hostName + ": children hung " + std::to_string(hung) + ", slowest ended in "
        + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count()) + " ms");
    return 0;
}

int settleAtExit()
{
    startSDK();
    for (int event = 0; event < 3; ++event)
        ruvo::Ruvo::sharedInstance().sendEvent("held", "", [](bool) { });
    auto& session = ruvo::net::URLSession::shared();
    if (!pumpUntil([&] { return session.unsettled() >= 3; }))
        return 1;
    atProcessEnd.work = [] {
        auto& loop = ruvo::dispatch::RunLoop::main();
        auto& each = ruvo::net::URLSession::shared();
        do
            loop.runUntil([&] { return each.isIdle(); }, 65);
        while (!each.isIdle() || loop.runUntilIdle());
        say(hostName + ": settled");
    };
    return 0;
}

// The usual C++ singleton: made on first use, destroyed as the process ends.
struct Analytics {
    static Analytics& shared()
    {
        static Analytics analytics;
        return analytics;
    }
    ~Analytics()
    {
        sendAppClosed();
        // Files flushed, a log closed: time enough for a request to go out.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
};

int singletonAtExit()
{
    startSDK();
    std::atomic<bool> sent { false };
    ruvo::Ruvo::sharedInstance().sendEvent("app_opened", "", [&](bool) { sent = true; });
    if (!pumpUntil([&] { return sent.load(); }))
        return 1;
    Analytics::shared();
    return 0;
}

// Never joined: it sends until the process is gone.
int floodAtExit()
{
    startSDK();
    static constinit std::atomic<bool> never = false;
    std::thread([] { sendEventsUntil(never, std::chrono::milliseconds(0)); }).detach();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // An exit that takes a moment, while the thread goes on sending.
    atProcessEnd.work = [] { std::this_thread::sleep_for(std::chrono::milliseconds(500)); };
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    dup2(STDOUT_FILENO, STDERR_FILENO);
    const std::string mode = argc == 2 ? argv[1] : "";
    int status = 2;
    if (mode == "reply-after-exit")
        status = replyAfterExit();
    else if (mode == "event-at-exit")
        status = eventAtExit();
    else if (mode == "first-request-at-exit")
        status = firstRequestAtExit();
    else if (mode == "completion-waits-for-main")
        status = completionWaitsForMain();
    else if (mode == "exit-in-logger")
        status = exitInLogger();
    else if (mode == "request-from-completion")
        status = requestFromCompletion();
    else if (mode == "fork-children")
        status = forkChildren();
    else if (mode == "settle-at-exit")
        status = settleAtExit();
    else if (mode == "singleton-at-exit")
        status = singletonAtExit();
    else if (mode == "flood-at-exit")
        status = floodAtExit();
    else
        std::fputs("usage: ruvo-exit-host reply-after-exit | event-at-exit | first-request-at-exit | completion-waits-for-main"
                   " | exit-in-logger | request-from-completion | fork-children | settle-at-exit | singleton-at-exit"
                   " | flood-at-exit\n",
            stderr);
    return status;
}
