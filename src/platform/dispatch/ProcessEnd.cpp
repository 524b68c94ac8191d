#include "platform/dispatch/ProcessEnd.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

// glibc's registration of a thread_local's destructor, which the C++
// runtime's own calls.
extern "C" int __cxa_thread_atexit_impl(void (*destructor)(void*), void* object, void* dso) noexcept;
extern "C" void* __dso_handle;

namespace ruvo::dispatch::processEnd {

namespace {

constinit std::atomic<bool> begun = false;
constinit std::atomic<bool> forked = false;
constinit std::atomic<bool> mainThreadEnded = false;
constinit std::atomic<void (*)()> endHandler = nullptr;

// Set once the main thread's end is watched; the main thread itself then.
constinit std::atomic<bool> armed = false;
pthread_t mainThread {};
pthread_key_t mainThreadKey {};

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

void beginFromThreadEnd(void*)
{
    begin();
}

// A value's destructor of the main thread's alone, which pthread_exit() runs
// as that thread ends and exit() never does: the rest of the process goes on
// without the main thread.
void endMainThread(void*)
{
    mainThreadEnded = true;
    begin();
}

bool armMainThread()
{
    // Only the process's initial thread: the end of any other would begin
    // the process's end too early.
    if (static_cast<pid_t>(syscall(SYS_gettid)) != getpid())
        return false;
    thread_local MainThreadEnd end;
    static_cast<void>(end);
    if (pthread_key_create(&mainThreadKey, endMainThread) != 0 || pthread_setspecific(mainThreadKey, &mainThreadKey) != 0)
        return false;
    mainThread = pthread_self();
    armed = true;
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

// Every thread_local with a destructor is registered here, the host's as
// well as the SDK's. The main thread's are destroyed in the reverse order of
// registration as exit() begins: one the host makes on the main thread after
// the library is loaded would go before MainThreadEnd, and a request its
// destructor sends would leave as though the process went on. Each is
// followed by another registration of the end's beginning, which then runs
// before it; one node more for each thread_local the main thread makes.
namespace __cxxabiv1 {

extern "C" int __cxa_thread_atexit(void (*destructor)(void*), void* object, void* dso) noexcept
{
    using namespace ruvo::dispatch::processEnd;
    const int status = __cxa_thread_atexit_impl(destructor, object, dso);
    if (status == 0 && armed && !begun && pthread_equal(pthread_self(), mainThread))
        __cxa_thread_atexit_impl(beginFromThreadEnd, nullptr, &__dso_handle);
    return status;
}

} // namespace __cxxabiv1
