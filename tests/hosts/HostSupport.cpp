/*
 * Runs one named mode of a host process and gives the modes their tools: line output, waits with
 * and without the main loop, SDK start and settling, event traffic and collecting a forked child.
 * pumpUntil and settleRequests turn the main loop while they wait; waitUntil, sendEventsUntil and
 * reap only sleep between checks.
 */
#include "hosts/HostSupport.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/graphics/ImageRenderer.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/ui/Window.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace ruvo::test::host {

int runHost(int argc, char** argv, const char* host, std::initializer_list<Mode> modes)
{
    dup2(STDOUT_FILENO, STDERR_FILENO);
    // No argument, or more than one, leaves this empty, so no named mode matches and the usage
    // line is printed.
    const std::string mode = argc == 2 ? argv[1] : "";
    std::string usage = std::string("usage: ") + host;
    for (const auto& each : modes) {
        if (mode == each.name)
            return each.run();
        // `each` must stay a reference: its address tells the first mode from the rest, giving
        // "usage: host a | b".
        usage += std::string(&each == modes.begin() ? " " : " | ") + each.name;
    }
    std::fputs((usage + "\n").c_str(), stderr);
    return 2;
}

void say(const std::string& line)
{
    const std::string text = line + "\n";
    if (write(STDOUT_FILENO, text.data(), text.size()) < 0)
        std::abort();
}

bool waitUntil(const std::function<bool()>& done)
{
    for (int turn = 0; turn < 20000 && !done(); ++turn)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asked once more, so a condition met during the last sleep still counts; `done` must
    // therefore stay true once it is.
    return done();
}

bool waitUntil(const std::atomic<bool>& flag)
{
    return waitUntil([&] { return flag.load(); });
}

bool pumpUntil(const std::function<bool()>& done)
{
    return dispatch::RunLoop::main().runUntil(done, 20);
}

void draw(const ui::Window& window)
{
    graphics::ImageRenderer(window.bounds().size).image([&](graphics::GraphicsContext& context) { window.render(context); });
}

void startSDK()
{
    auto& sdk = Ruvo::sharedInstance();
    sdk.initSDK("test-host", sdk.staging());
}

void settleRequests()
{
    auto& loop = dispatch::RunLoop::main();
    auto& session = net::URLSession::shared();
    // Work run by the last pump may start a new request, so both conditions are checked again each
    // round.
    do
        loop.runUntil([&] { return session.isIdle(); }, 65);
    while (!session.isIdle() || loop.runUntilIdle());
}

void sendEventsUntil(const std::atomic<bool>& done, std::chrono::milliseconds pause)
{
    while (!done) {
        Ruvo::sharedInstance().sendEvent("busy", "", [](bool) { });
        std::this_thread::sleep_for(pause);
    }
}

std::optional<int> reap(pid_t pid)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > limit) {
            kill(pid, SIGKILL);
            // Without this second, blocking wait the killed child would stay a zombie.
            waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace ruvo::test::host
