// ruvo-exit-host: a host whose process ends while the SDK is at work, run by
// the tests of the process's end (tests/core/ProcessEndTest.cpp). The settings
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
    else
        std::fputs("usage: ruvo-exit-host reply-after-exit | event-at-exit | first-request-at-exit | completion-waits-for-main"
                   " | exit-in-logger | request-from-completion\n",
            stderr);
    return status;
}
