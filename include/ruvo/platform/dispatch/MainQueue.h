#pragma once

#include <ruvo/platform/dispatch/Task.h>

namespace ruvo::dispatch {

// The main queue: tasks run in order on the main thread, by the main run loop.
class MainQueue {
public:
    // Always runs on a later turn, also when called on the main thread.
    static void async(Task fn);
    static void asyncAfter(double delaySeconds, Task fn);
    static bool isCurrent();
};

} // namespace ruvo::dispatch
