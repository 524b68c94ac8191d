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
// Everything goes to standard output, the SDK's console lines and any
// sanitizer report included.

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/ui/Window.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

namespace {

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
    atProcessEnd.work = [] { ruvo::Ruvo::sharedInstance().sendEvent("app_closed", ""); };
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
    else
        std::fputs("usage: ruvo-exit-host reply-after-exit | event-at-exit\n", stderr);
    return status;
}
