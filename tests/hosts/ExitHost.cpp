// ruvo-exit-host: a host whose process ends while the SDK is at work, run by
// the tests of the process's end (tests/core/ProcessEndConcurrencyTest.cpp). The settings
// file named by RUVO_SETTINGS points it at the test's sandbox.
//   ruvo-exit-host send-then-return   sends an event, a profile update and a
//                                     login, each with a completion that says
//                                     how it was answered, and returns from
//                                     main
//   ruvo-exit-host send-then-exit     the same, then exit(0)
//   ruvo-exit-host send-then-return-from-follow-up
//                                     an event's completion posts to the main
//                                     queue the same three, after which main
//                                     returns
//   ruvo-exit-host send-then-exit-from-follow-up
//                                     the same, the posted work calling exit(0)
//   ruvo-exit-host reply-after-exit   opens the offers page, asks for the
//                                     offers count and returns from main while
//                                     both requests are on their way; late in
//                                     the process's end it prints "ending"
//                                     and takes a moment, in which the test
//                                     lets the replies land
//   ruvo-exit-host completions-queued-at-return
//                                     returns from main while the first of
//                                     three events' completions runs, the
//                                     others queued; each takes 0.9 s, then
//                                     reads a host global
//   ruvo-exit-host completions-count-in-locals
//                                     returns from main while three events
//                                     are on their way, whose completions
//                                     count in a local of the returning
//                                     function
//   ruvo-exit-host exit-in-completion an event's completion sends another
//                                     and calls exit(0) once that one's reply
//                                     has landed, its completion queued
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
//                                     thread keeps the SDK busy; each child
//                                     says how often it waited in exit()
//   ruvo-exit-host settle-at-exit     returns from main with three requests
//                                     on their way; a host global's
//                                     destructor pumps the main loop until
//                                     the session is idle, as the README's
//                                     settle loop does
//   ruvo-exit-host settle-in-forked-child
//                                     forks a helper whose exec fails while
//                                     a request is on its way; as the child
//                                     ends, a host global's destructor runs
//                                     the settle loop
//   ruvo-exit-host completion-outlives-end
//                                     returns from main while an event's
//                                     completion runs on; the completion
//                                     asks whether it is on the session's
//                                     queue until the end has left it, and
//                                     says how often it was told no
//   ruvo-exit-host thread-local-at-exit
//                                     sends an event, then makes a
//                                     thread_local on the main thread whose
//                                     destructor sends "app_closed"
//   ruvo-exit-host thread-destructor-at-exit
//                                     the same with a destructor registered
//                                     with the C library alone, as other
//                                     languages' runtimes do
//   ruvo-exit-host atexit-before-first-use
//                                     registers an exit handler that sends
//                                     "app_closed", then starts the SDK and
//                                     sends an event
//   ruvo-exit-host atexit-after-first-use
//                                     sends an event, then registers that
//                                     exit handler
//   ruvo-exit-host pthread-exit-main  two host threads send events while
//                                     main calls pthread_exit; each waits
//                                     until the session has settled and says
//                                     how they went; the last says how a request
//                                     on the session failed, whether the
//                                     network is reachable and how many
//                                     threads are left as it ends
//   ruvo-exit-host exit-while-drawing a host thread calls exit() while the
//                                     main thread shows and draws a pop-up
//   ruvo-exit-host singleton-at-exit  sends an event, then first uses a
//                                     function-local static whose
//                                     destructor sends "app_closed" and
//                                     goes on working for a moment
//   ruvo-exit-host flood-at-exit      returns from main while a host thread
//                                     sends events in a loop, and takes a
//                                     moment to end
// Everything goes to standard output, the SDK's console lines and any
// sanitizer report included.

#include "hosts/HostSupport.h"

#include <ruvo/Reachability.h>
#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/MainQueue.h>
#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <string>
#include <string_view>
#include <thread>
#include <vector>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// glibc's registration of a thread's destructor, which the C++ runtime's
// own calls.
extern "C" int __cxa_thread_atexit_impl(void (*destructor)(void*), void* object, void* dso) noexcept;
extern "C" void* __dso_handle;

namespace {

using namespace ruvo::test::host;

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

// The host's logger, whose lock its threads share.
std::mutex logLock;

void hostLog(const std::string& line)
{
    std::lock_guard lock(logLock);
    say(line);
}

// A host global with memory of its own, destroyed with the statics; its
// destructor notes that it is gone.
constinit std::atomic<bool> hostStateGone = false;
struct HostState {
    std::string text = "the host's state, longer than a short string";
    ~HostState() { hostStateGone = true; }
} hostState;

// Set by an event's completion as it runs, and by main as it returns; never
// destroyed before the SDK's threads end.
constinit std::atomic<bool> completionRuns = false;
constinit std::atomic<bool> mainReturns = false;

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

// An event, a profile update and a login, each with a completion that says
// how it was answered; a login of this process's own, which no earlier run
// stored as logged in.
void sendEventProfileAndLogin()
{
    auto told = [](const char* what) {
        return [what](bool ok) { say(hostName + ": " + what + (ok ? " told true" : " told false")); };
    };
    auto& sdk = ruvo::Ruvo::sharedInstance();
    sdk.sendEvent("level_up", "7", told("the event"));
    sdk.setUserName("Asha Rao", told("the profile update"));
    sdk.loginUser("u-" + std::to_string(getpid()), "Asha Rao", told("the login"));
}

int sendThenReturn()
{
    startSDK();
    sendEventProfileAndLogin();
    return 0;
}

int sendThenExit()
{
    startSDK();
    sendEventProfileAndLogin();
    std::exit(0);
}

// A completion does its follow-up on the main queue, which then ends the
// process: by exit(), or by stopping the loop main runs, which then returns.
int sendFromFollowUp(bool exits)
{
    startSDK();
    ruvo::Ruvo::sharedInstance().sendEvent("app_opened", "", [exits](bool) {
        ruvo::dispatch::MainQueue::async([exits] {
            sendEventProfileAndLogin();
            if (exits)
                std::exit(0);
            ruvo::dispatch::RunLoop::main().stop();
        });
    });
    ruvo::dispatch::RunLoop::main().run();
    return 0;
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
    sdk.getOffersCount([](bool ok, std::vector<std::int64_t>) {
        say(hostName + ": the host's completion ran, " + (ok ? "answered" : "not answered"));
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

// Starts the SDK and sends "app_opened"; whether it was answered.
bool sendAppOpened()
{
    startSDK();
    std::atomic<bool> sent { false };
    ruvo::Ruvo::sharedInstance().sendEvent("app_opened", "", [&](bool) { sent = true; });
    return pumpUntil([&] { return sent.load(); });
}

// Says that a completion ran, and whether the host's state was still there.
void sayCompletionRan()
{
    say(hostName + ": a completion ran, " + (hostStateGone ? "the host's state gone" : hostState.text));
}

int completionsQueuedAtReturn()
{
    startSDK();
    for (int each = 1; each <= 3; ++each) {
        ruvo::Ruvo::sharedInstance().sendEvent("slow_reader", std::to_string(each), [](bool) {
            completionRuns = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(900));
            sayCompletionRan();
        });
    }
    if (!waitUntil(completionRuns))
        return 1;
    // The others' replies land meanwhile and wait behind the first.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return 0;
}

int completionsCountInLocals()
{
    startSDK();
    std::vector<std::string> answers;
    for (int each = 1; each <= 3; ++each) {
        ruvo::Ruvo::sharedInstance().sendEvent("counted", std::to_string(each), [&answers](bool ok) {
            answers.push_back(ok ? "true" : "false");
            sayCompletionRan();
        });
    }
    auto& session = ruvo::net::URLSession::shared();
    return pumpUntil([&] { return session.unsettled() >= 3; }) ? 0 : 1;
}

// exit() on the URL session's queue: the end runs there, and the completion
// that calls it is the one that runs.
int exitInCompletion()
{
    startSDK();
    ruvo::Ruvo::sharedInstance().sendEvent("first", "", [](bool) {
        ruvo::Ruvo::sharedInstance().sendEvent("second", "", [](bool) { sayCompletionRan(); });
        // The second's reply lands meanwhile and waits behind this one.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        say(hostName + ": a completion calls exit");
        std::exit(0);
    });
    while (true)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

int eventAtExit()
{
    if (!sendAppOpened())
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

// How often this process has given up its core to wait (a lock, a
// condition, a sleep, a join): a child's count starts at zero at the fork.
// Other processes that take the core from it on a busy machine are not
// counted.
long voluntaryWaits()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

// A forked child's count as it calls exit().
constinit long waitsBeforeExit = 0;

void execHelperAndExit()
{
    execl("/nonexistent/ruvo-helper", "ruvo-helper", static_cast<char*>(nullptr));
    waitsBeforeExit = voluntaryWaits();
    std::exit(127);
}

// Forks `children` children one after the other while a host thread keeps
// the SDK busy, each running `child`, which ends it; stops at the first that
// hangs. The exit statuses of those that ended, and whether one hung.
struct Children {
    std::vector<int> statuses;
    bool hung = false;
};

Children forkWhileBusy(int children, std::chrono::milliseconds pause, std::chrono::milliseconds sendPause, void (*child)())
{
    startSDK();
    std::atomic<bool> done { false };
    std::thread busy([&] { sendEventsUntil(done, sendPause); });
    Children forked;
    while (static_cast<int>(forked.statuses.size()) < children && !forked.hung) {
        std::this_thread::sleep_for(pause);
        const pid_t pid = fork();
        if (pid == 0)
            child();
        if (const auto status = reap(pid))
            forked.statuses.push_back(*status);
        else
            forked.hung = true;
    }
    done = true;
    busy.join();
    return forked;
}

int forkChildren()
{
    // Run in each child last, after the SDK's own end.
    const pid_t parent = getpid();
    atProcessEnd.work = [parent] {
        if (getpid() != parent)
            say(hostName + " child: waits in exit " + std::to_string(voluntaryWaits() - waitsBeforeExit));
    };
    const auto forked = forkWhileBusy(20, std::chrono::milliseconds(20), std::chrono::milliseconds(1), execHelperAndExit);
    atProcessEnd.work = nullptr;
    say(hostName + ": children ended " + std::to_string(forked.statuses.size()) + (forked.hung ? ", one hung" : ""));
    return 0;
}

// The README's settle loop, said by `who`: whether the session was idle as
// it began, and that it ended.
void settle(const std::string& who)
{
    say(who + ": idle as the settle began: " + (ruvo::net::URLSession::shared().isIdle() ? "yes" : "no"));
    settleRequests();
    say(who + ": settled");
}

int settleAtExit()
{
    startSDK();
    for (int event = 0; event < 3; ++event)
        ruvo::Ruvo::sharedInstance().sendEvent("held", "", [](bool) { });
    auto& session = ruvo::net::URLSession::shared();
    if (!pumpUntil([&] { return session.unsettled() >= 3; }))
        return 1;
    atProcessEnd.work = [] { settle(hostName); };
    return 0;
}

// The child inherits the count of a request on its way, which no thread of
// its own will ever bring down.
int settleInForkedChild()
{
    startSDK();
    ruvo::Ruvo::sharedInstance().sendEvent("held", "", [](bool) { });
    auto& session = ruvo::net::URLSession::shared();
    if (!pumpUntil([&] { return session.unsettled() >= 1; }))
        return 1;
    const pid_t parent = getpid();
    atProcessEnd.work = [parent] {
        if (getpid() != parent)
            settle(hostName + " child");
    };
    const pid_t pid = fork();
    if (pid == 0)
        execHelperAndExit();
    const auto status = reap(pid);
    say(hostName + ": the child " + (status ? "ended with " + std::to_string(*status) : std::string("hung")));
    return 0;
}

// Set by the console's sink when the end leaves the completion that runs,
// and by that completion once it has said how it was answered.
constinit std::atomic<bool> completionLeft = false;
constinit std::atomic<bool> completionReported = false;

int completionOutlivesEnd()
{
    startSDK();
    ruvo::log::setSink([](std::string_view line) {
        say("[ruvo] " + std::string(line));
        if (line.find("a completion still runs") != std::string_view::npos)
            completionLeft = true;
    });
    ruvo::Ruvo::sharedInstance().sendEvent("app_opened", "", [](bool) {
        completionRuns = true;
        const auto& session = ruvo::net::URLSession::shared();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        long toldNo = 0;
        // While the end waits for it, and a million times more once it is left.
        for (long sinceLeft = 0; sinceLeft < 1000000 && std::chrono::steady_clock::now() < limit;) {
            const bool left = completionLeft;
            if (!session.isCompletionQueueCurrent())
                ++toldNo;
            if (left)
                ++sinceLeft;
        }
        say(hostName + ": the completion was told it is not on the session's queue " + std::to_string(toldNo) + " times");
        completionReported = true;
    });
    if (!waitUntil(completionRuns))
        return 1;
    atProcessEnd.work = [] { waitUntil(completionReported); };
    return 0;
}

// A host's per-thread logger: made on the main thread once the SDK is at
// work, destroyed as the process ends, where it says the app closed.
struct ThreadLogger {
    ~ThreadLogger() { sendAppClosed(); }
};

int threadLocalAtExit()
{
    if (!sendAppOpened())
        return 1;
    thread_local ThreadLogger logger;
    static_cast<void>(logger);
    return 0;
}

int threadDestructorAtExit()
{
    if (!sendAppOpened())
        return 1;
    return __cxa_thread_atexit_impl([](void*) { sendAppClosed(); }, nullptr, &__dso_handle) == 0 ? 0 : 1;
}

int atexitBeforeFirstUse()
{
    if (std::atexit(sendAppClosed) != 0)
        return 1;
    return sendAppOpened() ? 0 : 1;
}

int atexitAfterFirstUse()
{
    if (!sendAppOpened())
        return 1;
    return std::atexit(sendAppClosed) == 0 ? 0 : 1;
}

// Set by a host thread's first answer, and by main right before it ends its
// own thread.
constinit std::atomic<bool> firstAnswer = false;
constinit std::atomic<bool> mainEnds = false;

// Sends events from a host thread, some before the main thread ends, one at
// a time after that until one is refused, and more once one has been; waits
// until the session has settled (the completions of those on their way as
// the end began are never called) and says how they went.
void sendAroundMainsEnd()
{
    // Shared with the completions, which may come after a wait gave up.
    struct Tally {
        std::atomic<int> sent { 0 };
        std::atomic<int> answered { 0 };
        std::atomic<int> failed { 0 };
    };
    auto tally = std::make_shared<Tally>();
    auto send = [tally] {
        ++tally->sent;
        ruvo::Ruvo::sharedInstance().sendEvent("host_thread", "", [tally](bool ok) {
            if (!ok)
                ++tally->failed;
            ++tally->answered;
            firstAnswer = true;
        });
    };
    for (int event = 0; event < 30; ++event)
        send();
    waitUntil(mainEnds);
    const auto& session = ruvo::net::URLSession::shared();
    for (int event = 0; event < 2000 && tally->failed == 0; ++event) {
        const int before = tally->answered;
        send();
        waitUntil([&] { return tally->answered > before || session.isIdle(); });
    }
    for (int event = 0; event < 30; ++event)
        send();
    waitUntil([&] { return session.isIdle(); });
    say(hostName + ": a host thread sent " + std::to_string(tally->sent) + ", answered " + std::to_string(tally->answered)
        + ", failed " + std::to_string(tally->failed));
}

// The threads of this process that still run, but the caller and the
// sanitizer's own.
int otherThreadsRunning()
{
    int running = 0;
    const auto self = std::to_string(syscall(SYS_gettid));
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The state follows the name, which is in parentheses.
        const auto nameEnd = line.rfind(')');
        if (task.path().filename() != self && nameEnd != std::string::npos && line.substr(nameEnd + 2, 1) != "Z")
            ++running;
    }
#if defined(__SANITIZE_THREAD__)
    // The thread sanitizer's background thread.
    --running;
#endif
    return running;
}

// Two host threads, the second joined by the first, which then says how
// many threads are left, once the SDK's have ended, to keep the process from
// ending with it.
void sendFromTwoThreads()
{
    std::thread second(sendAroundMainsEnd);
    sendAroundMainsEnd();
    second.join();
    // The session's own error, which the facade's completions do not pass on.
    std::string failure = "nothing";
    ruvo::net::URLSession::shared()
        .dataTask(ruvo::net::URLRequest(*ruvo::net::URL::parse("http://127.0.0.1:9/")),
            [&](auto, auto, std::optional<ruvo::net::URLError> error) { failure = error ? error->text() : "no error"; })
        ->resume();
    say(hostName + ": a request on the session once the main thread has ended failed with: " + failure);
    // Read from the route tables as the calling thread sees them.
    say(hostName + ": the network reachable once the main thread has ended: "
        + (ruvo::Reachability::isConnectedToNetwork() ? "yes" : "no"));
    // The SDK's threads end on their own once what was on its way has
    // landed, within the end's bound.
    waitUntil([] { return otherThreadsRunning() == 0; });
    say(hostName + ": threads left as the host's last one ends: " + std::to_string(otherThreadsRunning()));
#if defined(__SANITIZE_THREAD__)
    // glibc counts the sanitizer's thread as one of the host's, which would
    // keep the process for ever.
    std::exit(0);
#endif
}

int pthreadExitMain()
{
    startSDK();
    std::thread(sendFromTwoThreads).detach();
    // With the SDK at work: some events answered, others on their way.
    if (!waitUntil(firstAnswer))
        return 1;
    mainEnds = true;
    pthread_exit(nullptr);
}

// Set by the exiting thread once the statics made since main began are
// gone, and by the main thread once it has drawn after that.
constinit std::atomic<bool> drawNow = false;
constinit std::atomic<bool> drawn = false;

// Shows the pop-up over the key window and draws the window.
void showAndDraw(const ruvo::ui::Window& window)
{
    ruvo::Ruvo::sharedInstance().displayNotificationPopupView("Well done", "A reward waits");
    while (ruvo::dispatch::RunLoop::main().runUntilIdle()) { }
    draw(window);
}

int exitWhileDrawing()
{
    startSDK();
    auto window = std::make_shared<ruvo::ui::Window>();
    window->setRootViewController(ruvo::ui::NavigationController::withRoot(std::make_shared<ruvo::ui::ViewController>()));
    window->makeKeyAndVisible();
    showAndDraw(*window);
    // Made before main: destroyed after every static the drawing made.
    atProcessEnd.work = [] {
        drawNow = true;
        waitUntil(drawn);
    };
    std::thread([] { std::exit(0); }).detach();
    waitUntil(drawNow);
    showAndDraw(*window);
    drawn = true;
    // The exiting thread ends the process.
    while (true)
        std::this_thread::sleep_for(std::chrono::seconds(1));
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
    if (!sendAppOpened())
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
    return runHost(argc, argv, "ruvo-exit-host",
        {
            { "send-then-return", sendThenReturn },
            { "send-then-exit", sendThenExit },
            { "send-then-return-from-follow-up", [] { return sendFromFollowUp(false); } },
            { "send-then-exit-from-follow-up", [] { return sendFromFollowUp(true); } },
            { "reply-after-exit", replyAfterExit },
            { "completions-queued-at-return", completionsQueuedAtReturn },
            { "completions-count-in-locals", completionsCountInLocals },
            { "exit-in-completion", exitInCompletion },
            { "event-at-exit", eventAtExit },
            { "first-request-at-exit", firstRequestAtExit },
            { "completion-waits-for-main", completionWaitsForMain },
            { "exit-in-logger", exitInLogger },
            { "request-from-completion", requestFromCompletion },
            { "fork-children", forkChildren },
            { "settle-at-exit", settleAtExit },
            { "settle-in-forked-child", settleInForkedChild },
            { "completion-outlives-end", completionOutlivesEnd },
            { "thread-local-at-exit", threadLocalAtExit },
            { "thread-destructor-at-exit", threadDestructorAtExit },
            { "atexit-before-first-use", atexitBeforeFirstUse },
            { "atexit-after-first-use", atexitAfterFirstUse },
            { "pthread-exit-main", pthreadExitMain },
            { "exit-while-drawing", exitWhileDrawing },
            { "singleton-at-exit", singletonAtExit },
            { "flood-at-exit", floodAtExit },
        });
}
