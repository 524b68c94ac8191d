// ruvo-child-host: a host that starts child processes while the SDK is at
// work, run by the tests of forked and spawned children
// (tests/core/ProcessEndConcurrencyTest.cpp). The settings file named by
// RUVO_SETTINGS points it at the test's sandbox.
//   ruvo-child-host operations        names every public operation of the
//                                     facade, one a line
//   ruvo-child-host fork-while-calling
//                                     for each operation in turn, the main
//                                     thread calls it flat out while another
//                                     thread forks children, each of which
//                                     calls every operation
//   ruvo-child-host fork-while-locked a thread holds every lock of the
//                                     facade's configuration and the
//                                     console's while a child is forked that
//                                     calls every operation
//   ruvo-child-host fork-while-configuring
//                                     a thread sets the settings flat out,
//                                     the SDK not otherwise used, while main
//                                     forks children, each of which starts the
//                                     SDK; says how many hung
//   ruvo-child-host fork-during-first-request
//                                     a thread makes the process's first
//                                     request while main forks children, each
//                                     of which runs the settle loop; says how
//                                     many hung
//   ruvo-child-host daemon            forks; the child starts a session of its
//                                     own and forks again, and the grandchild
//                                     starts the SDK and sends an event
//   ruvo-child-host spawn             spawns a program that lists the
//                                     descriptors it was handed, before the
//                                     SDK is used and again while it works,
//                                     and says what the second was handed more
//                                     than local sockets
// Everything goes to standard output, the SDK's console lines and any
// sanitizer report included.

#include "hosts/FacadeOperations.h"
#include "hosts/HostSupport.h"

#include <ruvo/Ruvo.h>
#include <ruvo/Settings.h>
#include <ruvo/platform/dispatch/RunLoop.h>
#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/net/URLSession.h>
#include <ruvo/platform/store/DefaultsStore.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ViewController.h>
#include <ruvo/platform/ui/Window.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace ruvo::test::host;

const std::string hostName = "child-host";

// The key window, made on first use, whose root is the navigation
// controller the screens are pushed on.
ruvo::ui::Window& keyWindow()
{
    static auto* window = [] {
        auto* made = new std::shared_ptr<ruvo::ui::Window>(std::make_shared<ruvo::ui::Window>());
        (*made)->setRootViewController(
            ruvo::ui::NavigationController::withRoot(std::make_shared<ruvo::ui::ViewController>()));
        (*made)->makeKeyAndVisible();
        return made;
    }();
    return **window;
}

std::shared_ptr<ruvo::ui::NavigationController> showWindow()
{
    return std::static_pointer_cast<ruvo::ui::NavigationController>(keyWindow().rootViewController());
}

// Written by each child as it goes, read by the parent once it has ended or
// hung: shared memory, which no lock guards.
struct ChildReport {
    std::atomic<int> calling = -1;
    std::atomic<int> notRefused = -1;
    std::atomic<bool> done = false;
};

ChildReport& childReport()
{
    static auto* report = new (mmap(nullptr, sizeof(ChildReport), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
        ChildReport;
    return *report;
}

// In a forked child: calls every operation, each of which must be refused
// at once; says how far it got in the shared report, then ends without
// running anything of the parent's at exit.
[[noreturn]] void callEveryOperation(const std::shared_ptr<ruvo::ui::NavigationController>& navigation)
{
    auto& report = childReport();
    const auto& operations = facadeOperations();
    for (int index = 0; index < static_cast<int>(operations.size()); ++index) {
        report.calling = index;
        Answers answers;
        OperationCall call { ruvo::Ruvo::sharedInstance(), answers, navigation };
        operations[static_cast<std::size_t>(index)].call(call);
        if (!answers.refusedAtOnce() && report.notRefused < 0)
            report.notRefused = index;
    }
    report.done = true;
    _exit(0);
}

// Forks a child that calls every operation and waits for it; a line when it
// was not refused everything at once, or hung. Whether it was.
bool forkOneChild(const std::shared_ptr<ruvo::ui::NavigationController>& navigation)
{
    auto& report = childReport();
    report.calling = -1;
    report.notRefused = -1;
    report.done = false;
    const pid_t pid = fork();
    if (pid == 0)
        callEveryOperation(navigation);
    const auto status = reap(pid);
    const auto& operations = facadeOperations();
    auto nameOf = [&](int index) { return index < 0 ? std::string("none") : operations[static_cast<std::size_t>(index)].name; };
    if (!status) {
        say(hostName + ": a child hung in " + nameOf(report.calling));
        return false;
    }
    if (*status != 0 || !report.done) {
        say(hostName + ": a child ended with " + std::to_string(*status) + " in " + nameOf(report.calling));
        return false;
    }
    if (report.notRefused >= 0) {
        say(hostName + ": a child's call was not refused at once: " + nameOf(report.notRefused));
        return false;
    }
    return true;
}

int listOperations()
{
    for (const auto& operation : facadeOperations())
        say(hostName + ": operation " + operation.name);
    return 0;
}

// Each operation flat out on the main thread, which pumps the loop between
// two calls, while another thread forks children one after the other.
int forkWhileCalling()
{
    startSDK();
    const auto navigation = showWindow();
    constexpr int childrenEach = 3;
    int refused = 0;
    int children = 0;
    for (const auto& operation : facadeOperations()) {
        std::atomic<bool> forked = false;
        std::atomic<int> refusedHere = 0;
        std::thread forking([&] {
            for (int child = 0; child < childrenEach; ++child) {
                // A moment for the calls to get going, which differs a child.
                std::this_thread::sleep_for(std::chrono::microseconds(300 * child));
                if (forkOneChild(navigation))
                    ++refusedHere;
            }
            forked = true;
        });
        while (!forked) {
            Answers answers;
            OperationCall call { ruvo::Ruvo::sharedInstance(), answers, navigation };
            operation.call(call);
            ruvo::dispatch::RunLoop::main().runUntilIdle();
        }
        forking.join();
        children += childrenEach;
        refused += refusedHere;
        if (refusedHere != childrenEach)
            break;
        // The pages pushed so far go: the next operation starts on one screen.
        navigation->popToRootViewController(false);
    }
    say(hostName + ": children " + std::to_string(children) + ", refused every call at once " + std::to_string(refused));
    return 0;
}

// The locks a thread may hold as the process forks: every value of the
// facade's configuration and its instance's, and the console's.
std::vector<std::function<void(const std::function<void()>&)>> facadeLocks()
{
    using Ruvo = ruvo::Ruvo;
    auto hold = [](auto& guarded) {
        return [&guarded](const std::function<void()>& inside) {
            guarded.modify([&](auto&) {
                inside();
                return 0;
            });
        };
    };
    auto& sdk = Ruvo::sharedInstance();
    return {
        hold(Ruvo::RUVO_PARTNER_TOKEN), hold(Ruvo::RUVO_EXTERNAL_USER_ID), hold(Ruvo::RUVO_USER_TOKEN),
        hold(Ruvo::ENVIRONMENT), hold(Ruvo::PACKAGE_NAME), hold(Ruvo::SEGMENT_ID), hold(Ruvo::RUVO_COLOR_PRIMARY),
        hold(Ruvo::RUVO_COLOR_PRIMARY_DARK), hold(Ruvo::RUVO_REFERRAL_CODE), hold(Ruvo::RUVO_USER_NAME),
        hold(Ruvo::PAGE_TO_OPEN), hold(Ruvo::LABEL_TEXT), hold(Ruvo::CHECK_BACK_CLICK), hold(Ruvo::MAIN_URL),
        hold(Ruvo::RUVO_CLIENT_BASE_URL), hold(Ruvo::RUVO_CLIENT_BASE_STAGE_URL), hold(Ruvo::scratchCardImage),
        hold(Ruvo::navigationController), hold(Ruvo::RUVO_CHECK_ROOT_VIEW), hold(Ruvo::acctnumber), hold(Ruvo::ifscNum),
        hold(Ruvo::acctname), hold(Ruvo::upiIdNum), hold(Ruvo::scratchCardCount), hold(Ruvo::RUVO_NOTIFICATION_STATE),
        hold(sdk.publicIp), hold(sdk.jsonData), hold(sdk.window), hold(sdk.delegate),
        // The console's lock is held while its sink writes a line.
        [](const std::function<void()>& inside) {
            ruvo::log::setSink([&](std::string_view) { inside(); });
            ruvo::log::debug("held");
            ruvo::log::setSink({});
        },
    };
}

// Takes each of `locks` from `next` on, then runs `inside` with them all held.
void holdAll(const std::vector<std::function<void(const std::function<void()>&)>>& locks, std::size_t next,
    const std::function<void()>& inside)
{
    if (next == locks.size()) {
        inside();
        return;
    }
    locks[next]([&] { holdAll(locks, next + 1, inside); });
}

int forkWhileLocked()
{
    startSDK();
    const auto navigation = showWindow();
    std::atomic<bool> held = false;
    std::atomic<bool> forked = false;
    std::thread holder([&] {
        holdAll(facadeLocks(), 0, [&] {
            held = true;
            waitUntil(forked);
        });
    });
    bool refused = waitUntil(held) && forkOneChild(navigation);
    forked = true;
    holder.join();
    say(hostName + ": a child forked with every lock held refused every call at once: " + (refused ? "yes" : "no"));
    return 0;
}

// Forks children one after the other until `enough`, each running `child`
// (which ends it); stops at the first that hangs. Says how many were forked
// and how many hung.
void forkUntil(const std::function<bool()>& enough, void (*child)())
{
    int children = 0;
    int hung = 0;
    while (!enough() && hung == 0) {
        const pid_t pid = fork();
        if (pid == 0) {
            child();
            _exit(0);
        }
        ++children;
        if (!reap(pid))
            ++hung;
    }
    say(hostName + ": children " + std::to_string(children) + ", hung " + std::to_string(hung));
}

// The settings are the SDK's: a thread that sets them holds their lock now
// and then, which a child forked then inherits held.
int forkWhileConfiguring()
{
    std::atomic<bool> done = false;
    std::atomic<int> set = 0;
    std::thread configuring([&] {
        while (!done) {
            ruvo::Settings::set("ip_lookup_timeout", 5.0);
            ++set;
        }
    });
    if (!waitUntil([&] { return set > 0; }))
        return 1;
    int forked = 0;
    forkUntil([&] { return forked++ == 20; }, [] { startSDK(); });
    done = true;
    configuring.join();
    return 0;
}

// The process's first request makes the URL session, which a child forked
// meanwhile finds half made.
int forkDuringFirstRequest()
{
    std::atomic<bool> requested = false;
    std::thread requesting([&] {
        ruvo::Ruvo::sharedInstance().sendEvent("first", "");
        requested = true;
    });
    forkUntil([&] { return requested.load(); }, settleRequests);
    requesting.join();
    return 0;
}

// A daemon: fork, setsid, fork; the grandchild, which its parent never
// used the SDK in, starts it and sends an event, which must be answered. It
// says so through a pipe, for nobody waits for it.
int daemonSendsAnEvent()
{
    int result[2];
    if (pipe(result) != 0)
        return 1;
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        if (fork() == 0) {
            close(result[0]);
            startSDK();
            std::atomic<bool> answered = false;
            std::atomic<bool> sent = false;
            ruvo::Ruvo::sharedInstance().sendEvent("from_daemon", "", [&](bool ok) {
                sent = ok;
                answered = true;
            });
            const std::string line = !waitUntil(answered) ? "no answer" : sent ? "sent" : "not sent";
            if (write(result[1], line.data(), line.size()) < 0)
                std::exit(1);
            std::exit(0);
        }
        _exit(0);
    }
    close(result[1]);
    reap(child);
    std::string line;
    char buffer[64];
    for (ssize_t got; (got = read(result[0], buffer, sizeof buffer)) > 0;)
        line.append(buffer, static_cast<std::size_t>(got));
    say(hostName + ": the daemon's event: " + (line.empty() ? "nothing said" : line));
    return 0;
}

// What a program started now is handed: /bin/ls, spawned, lists its own
// descriptors; each but the three standard ones and the folder it reads, as
// "number -> what". Nothing when it cannot be run.
std::optional<std::vector<std::string>> handedToAProgram()
{
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const char* argv[] = { "/bin/ls", "-l", "/proc/self/fd/", nullptr };
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string listing;
    char buffer[4096];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        listing.append(buffer, static_cast<std::size_t>(got));
    close(output[0]);
    if (spawned != 0 || reap(pid) != 0)
        return std::nullopt;
    std::vector<std::string> handed;
    std::size_t start = 0;
    for (auto end = listing.find('\n'); end != std::string::npos; start = end + 1, end = listing.find('\n', start)) {
        const auto line = listing.substr(start, end - start);
        const auto arrow = line.find(" -> ");
        if (arrow == std::string::npos)
            continue;
        const auto entry = line.substr(line.rfind(' ', arrow - 1) + 1);
        if (entry.starts_with("0 ") || entry.starts_with("1 ") || entry.starts_with("2 ") || entry.find("/proc/") != std::string::npos)
            continue;
        handed.push_back(entry);
    }
    return handed;
}

// Whether a descriptor of the listing ("5 -> socket:[1234]") is a local
// (AF_UNIX) socket: one whose inode /proc/net/unix lists.
bool isLocalSocket(const std::string& entry)
{
    const auto open = entry.find("socket:[");
    if (open == std::string::npos)
        return false;
    const auto inode = entry.substr(open + 8, entry.find(']', open) - open - 8);
    std::ifstream sockets("/proc/net/unix");
    std::string line;
    while (std::getline(sockets, line)) {
        std::istringstream fields(line);
        std::string field;
        for (int column = 0; column < 7 && fields >> field; ++column) { }
        if (field == inode)
            return true;
    }
    return false;
}

// The SDK at work: events whose connections are kept, a screen drawn, the
// store written; the program starts while more events are on their way.
// Says what it was handed that one started before the SDK was used was not,
// but the local sockets libcurl makes for itself without closing them on
// exec (to wake its transfers, to wait for a name lookup), which the SDK
// leaves as they are.
int spawnWhileWorking()
{
    const auto before = handedToAProgram();
    startSDK();
    std::atomic<int> answered = 0;
    for (int event = 0; event < 20; ++event)
        ruvo::Ruvo::sharedInstance().sendEvent("opened", std::to_string(event), [&](bool) { ++answered; });
    ruvo::Ruvo::sharedInstance().openRuvoOffersPage(showWindow());
    auto& session = ruvo::net::URLSession::shared();
    pumpUntil([&] { return answered == 20 && session.isIdle(); });
    ruvo::store::DefaultsStore::standard().setString("child-host", "written");
    draw(keyWindow());
    for (int event = 0; event < 5; ++event)
        ruvo::Ruvo::sharedInstance().sendEvent("opened", "again", [](bool) { });
    const auto during = handedToAProgram();
    if (!before || !during) {
        say(hostName + ": cannot start a program");
        return 1;
    }
    std::string more;
    int count = 0;
    for (const auto& each : *during) {
        if (std::ranges::find(*before, each) == before->end() && !isLocalSocket(each)) {
            more += ", " + each;
            ++count;
        }
    }
    say(hostName + ": a program started while the SDK works is handed " + std::to_string(count) + " more but local sockets"
        + more);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return runHost(argc, argv, "ruvo-child-host",
        {
            { "operations", listOperations },
            { "fork-while-calling", forkWhileCalling },
            { "fork-while-locked", forkWhileLocked },
            { "fork-while-configuring", forkWhileConfiguring },
            { "fork-during-first-request", forkDuringFirstRequest },
            { "daemon", daemonSendsAnEvent },
            { "spawn", spawnWhileWorking },
        });
}
