#include "platform/dispatch/ProcessEnd.h"

#include <atomic>
#include <cstdlib>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

// The leak checker's, where the process has one: what is allocated between
// the two is never reported.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace ruvo::dispatch::processEnd {

namespace {

constinit std::atomic<bool> started = false;
constinit std::atomic<bool> forked = false;
constinit std::atomic<bool> begun = false;
constinit std::atomic<bool> mainThreadEnded = false;
constinit std::atomic<void (*)()> endHandler = nullptr;

// In the child, as fork() returns there: what was in use at the fork is
// what the child inherits.
void markChild()
{
    forked = started.load();
}

// Destroyed with the main thread's thread_locals, after those made since the
// library was loaded and before any static's destructor: exit() called on the
// main thread destroys them first.
struct MainThreadEnd {
    ~MainThreadEnd() { begin(); }
};

// A value's destructor of the main thread's alone, which pthread_exit() runs
// as that thread ends and exit() never does: the rest of the process goes on
// without the main thread.
void endMainThread(void*)
{
    mainThreadEnded = true;
    begin();
}

bool watchMainThread()
{
    // Only the process's initial thread: the end of any other would begin
    // the process's end too early.
    if (static_cast<pid_t>(syscall(SYS_gettid)) != getpid())
        return false;
    // The C library keeps a node for a thread_local's destructor until the
    // thread ends; the main thread's end by pthread_exit() never frees it,
    // for the main thread's thread_locals are then never destroyed.
    if (__lsan_disable)
        __lsan_disable();
    thread_local MainThreadEnd end;
    static_cast<void>(end);
    if (__lsan_enable)
        __lsan_enable();
    static pthread_key_t key;
    return pthread_key_create(&key, endMainThread) == 0 && pthread_setspecific(key, &key) == 0;
}

// Registered as the library is loaded: exit handlers run in the reverse
// order of registration, so this one runs before the destructors of the
// statics constructed earlier, where the process ends from another thread.
[[maybe_unused]] const bool registered = std::atexit(begin) == 0 && pthread_atfork(nullptr, nullptr, markChild) == 0
    && watchMainThread();

} // namespace

void markStarted()
{
    // Read first: once set, every caller after that only reads.
    if (!started.load())
        started = true;
}

bool isForkedChild()
{
    return forked.load();
}

bool hasBegun()
{
    return begun.load();
}

bool hasMainThreadEnded()
{
    return mainThreadEnded.load();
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
