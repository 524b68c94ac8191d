#include "platform/dispatch/ProcessEnd.h"

#include <atomic>
#include <cstdlib>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ruvo::dispatch::processEnd {

namespace {

constinit std::atomic<bool> begun = false;
constinit std::atomic<bool> forked = false;
constinit std::atomic<void (*)()> endHandler = nullptr;

void markForked()
{
    forked = true;
}

// Destroyed with the main thread's thread_locals: the first step of exit()
// called on the main thread, before any static's destructor, however late
// that static was made.
struct MainThreadEnd {
    ~MainThreadEnd() { begin(); }
};

bool armMainThread()
{
    // Only the process's initial thread: the end of any other would begin
    // the process's end too early.
    if (static_cast<pid_t>(syscall(SYS_gettid)) != getpid())
        return false;
    thread_local MainThreadEnd end;
    static_cast<void>(end);
    return true;
}

// Registered as the library is loaded: exit handlers run in the reverse
// order of registration, so this one runs before the destructors of the
// statics constructed earlier, where the process ends from another thread.
[[maybe_unused]] const bool registered = std::atexit(begin) == 0 && pthread_atfork(nullptr, nullptr, markForked) == 0
    && armMainThread();

} // namespace

bool hasBegun()
{
    return begun.load();
}

bool isForkedChild()
{
    return forked.load();
}

void setHandler(void (*handler)())
{
    endHandler = handler;
}

void begin()
{
    if (begun.exchange(true) || forked)
        return;
    if (auto* handler = endHandler.load())
        handler();
}

} // namespace ruvo::dispatch::processEnd
