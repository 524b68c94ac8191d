#pragma once

// What the test hosts (ruvo-exit-host, ruvo-child-host) share: each is a
// host program against the test's sandbox, whose output the tests read.

#include <atomic>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <sys/types.h>

namespace ruvo::ui {
class Window;
}

namespace ruvo::test::host {

struct Mode {
    const char* name;
    int (*run)();
};

// A host's main: standard error joins standard output, and the mode named
// by the one argument runs; its status is the host's. A usage line, and 2,
// for any other argument.
int runHost(int argc, char** argv, const char* host, std::initializer_list<Mode> modes);

// One write a line to standard output: a forked child takes no lock of
// stdio's that a thread of its parent may have held at the fork.
void say(const std::string& line);

// Waits without pumping the main loop, for twenty seconds at most.
bool waitUntil(const std::function<bool()>& done);
bool waitUntil(const std::atomic<bool>& flag);

// Pumps the main loop until `done`, for twenty seconds at most.
bool pumpUntil(const std::function<bool()>& done);

// Draws the window into a picture, as a host that shows it would.
void draw(const ui::Window& window);

// initSDK on the staging address of the settings.
void startSDK();

// The README's settle loop: pumps the main loop until the SDK's requests
// have settled and a pump finds nothing more to run.
void settleRequests();

// Sends events from the calling thread, a pause between two, until `done`.
void sendEventsUntil(const std::atomic<bool>& done, std::chrono::milliseconds pause);

// The child's exit status once it has ended, -1 for a signal; nothing for a
// child still running after half a minute, then killed. Only a hang takes
// that long: a child's end takes milliseconds, a few seconds on a machine
// loaded many times over.
std::optional<int> reap(pid_t pid);

} // namespace ruvo::test::host
