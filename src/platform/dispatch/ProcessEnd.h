#pragma once

// The process's end and forked children, for the library's sources; not for
// other headers.

namespace ruvo::dispatch::processEnd {

// True once the process has begun to end: from the destruction of the main
// thread's thread_locals, which exit() (main's return among its callers)
// runs on the main thread before any static's destructor, the host's own
// thread_locals of that thread included however late they were made; from
// the first exit handler that calls begin(); or once the main thread has
// ended alone (hasMainThreadEnded). Known without building anything that
// would run as the process ends, such as the URL session's threads. Any
// thread.
bool hasBegun();

// True in a child forked from this process: it has none of its parent's
// threads, and a lock one of them held at the fork stays held for ever.
bool isForkedChild();

// True once the main thread has ended by pthread_exit() while the process
// goes on with its other threads: the end has begun then, though no exit
// handler runs until the last of them ends.
bool hasMainThreadEnded();

// Run once as the process begins to end, before any static's destructor
// when it ends from the main thread; never in a forked child. Set once, by
// the one owner of threads that must stop then; null for none.
void setHandler(void (*handler)());

// Begins the end, where that has not happened yet, and runs the handler.
// For an exit handler of a source's own, registered when it is first used:
// the end then begins before the statics made since, should the process end
// from another thread.
void begin();

} // namespace ruvo::dispatch::processEnd
