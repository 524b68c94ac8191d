#pragma once

#include <atomic>

// The process's edges, for the library's sources; not for other headers:
// forked children and the process's end.

namespace ruvo::dispatch::processEnd {

// The SDK is in use from here on: a child forked later has none of the
// SDK's threads, and a lock a thread held at the fork, or a static it was
// making, stays so in it for ever. Called first by every public entry that
// may make a thread of the SDK's, take one of its locks or make one of its
// statics: the facade's gate, the settings, reachability, the shared run
// loop and URL session. A child forked before that starts the SDK as a new
// process would.
void markStarted();

// True in a child forked while the SDK was in use (markStarted), and in
// that child's own children: such a child is refused every call.
bool isForkedChild();

// True once the process has begun to end: from the destruction of the main
// thread's thread_locals made before the library was loaded, which exit()
// (main's return among its callers) runs on the main thread after the
// thread_locals made since and before any static's destructor; from the
// first exit handler that calls begin(); or once the main thread has ended
// alone (hasMainThreadEnded). Known without building anything that would
// run as the process ends, such as the URL session's threads. Any thread.
bool hasBegun();

// True once the main thread has ended by pthread_exit() while the process
// goes on with its other threads: the end has begun then, though no exit
// handler runs until the last of them ends.
bool hasMainThreadEnded();

// In a refused child, a process-wide object of the child's own in place of
// the one `make` made in the parent: a thread of the parent may have been
// making that one as the process forked, and the child would wait for ever
// on its static's guard. Made on first use without a lock (one made by a
// racing thread of the child is left), never destroyed.
template <typename T, typename Make>
T& childsOwn(Make make)
{
    static constinit std::atomic<T*> own = nullptr;
    if (T* made = own.load())
        return *made;
    T* expected = nullptr;
    T* made = make();
    return own.compare_exchange_strong(expected, made) ? *made : *expected;
}

// Run once as the process begins to end, before any static's destructor
// when it ends from the main thread; never in a refused child. Set once, by
// the one owner of threads that must stop then; null for none.
void setHandler(void (*handler)());

// Begins the end, where that has not happened yet, and runs the handler.
// For an exit handler of a source's own, registered when it is first used:
// the end then begins before the statics made since, should the process end
// from another thread.
void begin();

} // namespace ruvo::dispatch::processEnd
